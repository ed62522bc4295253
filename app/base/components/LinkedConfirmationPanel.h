#pragma once

#include "app/base/components/ConfirmationPanel.h"

namespace platform {
class ButtonBase;
}

namespace app {

/// A confirmation panel with a link that leads on: a text, a button and an arrow, in the look of
/// the styles "linkUpFontColor" and "linkUpArrowDisplay" or their "linkDown" twins.
class LinkedConfirmationPanel : public app::ConfirmationPanel {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// `linkEvent` is raised at each release over the link, wherever in the panel the press began.
    LinkedConfirmationPanel(QString linkEvent, QQuickItem* parent);

    void partAdded(const QString& name, QObject* part) override;
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;

private:
    void followPointer(const QMouseEvent& event);
    bool isOverLink(const QPointF& scenePosition) const;
    void pressLink();
    void releaseLink();
    void showLook(const QString& colorStyle, const QString& arrowStyle);

    const QString m_linkEvent;
    bool m_isPointerDown = false;
    QPointer<QQuickItem> m_grpConfirmLink;
    QPointer<QQuickItem> m_lblConfirmLink;
    QPointer<platform::ButtonBase> m_btnConfirmLink;
    QPointer<QQuickItem> m_imgConfirmArrow;
};

} // namespace app
