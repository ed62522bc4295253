#pragma once

#include "kit/ui/popup/BaseSkinnablePopupContainer.h"

#include <optional>

namespace kit {

/// A message box with a cancel button and an optional close button. It reports the answer as an
/// AlertEvent that carries its `action`, so that one box can serve every question.
class MobileAlert : public kit::BaseSkinnablePopupContainer {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MobileAlert(QObject* parent = nullptr);

    /// An alert that is open stays open and takes the new texts. None leaves a text as it was, and
    /// an empty one takes no room.
    void show(const std::optional<QString>& message = QString(""),
              const std::optional<QString>& title = QString(""), bool modal = true,
              bool centered = true);

    /// These four stay as set from one showing to the next.
    const QString& action() const { return m_action; }
    void setAction(const QString& action) { m_action = action; }
    void setCancelLabel(const QString& label);
    void setCloseLabel(const QString& label);
    void setCloseButtonShown(bool shown);

protected:
    virtual void cancelButton_Clickhandler();
    void closeButton_clickHandler() override;

    void partAdded(const QString& name, QObject* part) override;
    void commitProperties() override;

private:
    void answer(const QString& type);

    QString m_action;
    int m_showings = 0;
    platform::Tracked<QString> m_cancelLabel;
    platform::Tracked<QString> m_closeLabel;
    platform::Tracked<bool> m_isCloseButtonShown{true};
    QPointer<platform::ButtonBase> m_cancelButton;
    QPointer<QQuickItem> m_messageDisplay;
    QPointer<QQuickItem> m_htmlTextMessageDisplay;
};

} // namespace kit
