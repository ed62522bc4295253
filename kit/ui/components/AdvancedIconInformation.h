#pragma once

#include "kit/ui/components/AdvancedIconBase.h"
#include "kit/ui/popup/BubblePopUpInformation.h"

namespace kit {

/// The icon whose pop-up is an information bubble. It hands the bubble its texts, its size, its
/// style name and its tip position. A click on the button opens it, unless isMouseClickDependent
/// has been assigned false.
///
/// Where the window lacks the room, the bubble changes sides and then shrinks.
class AdvancedIconInformation : public kit::AdvancedIconBase, public BubbleTexts {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textDisplayValue READ textDisplayValue WRITE setTextDisplayValue NOTIFY
                   textDisplayValueChanged)
    Q_PROPERTY(QString titleDisplayValue READ titleDisplayValue WRITE setTitleDisplayValue)
    Q_PROPERTY(QString labelDisplay1Value READ labelDisplay1Value WRITE setLabelDisplay1Value)
    Q_PROPERTY(QString labelDisplay2Value READ labelDisplay2Value WRITE setLabelDisplay2Value)
    Q_PROPERTY(QString labelDisplay3Value READ labelDisplay3Value WRITE setLabelDisplay3Value)
    /// The text beside the icon.
    Q_PROPERTY(QString popUpImageLabelDisplayValue READ popUpImageLabelDisplayValue WRITE
                   setPopUpImageLabelDisplayValue)
    /// The bubble's style name.
    Q_PROPERTY(QString popUpDefaultStyle READ popUpDefaultStyle WRITE setPopUpDefaultStyle)

public:
    static constexpr auto TEXTDISPLAY_VALUE_CHANGED = "textDisplayValueChanged";

    explicit AdvancedIconInformation(QQuickItem* parent = nullptr);

    QString popUpImageLabelDisplayValue() const { return *m_label; }
    void setPopUpImageLabelDisplayValue(const QString& text);
    void setPopUpDefaultStyle(const QString& styleName);

    void openPopUp() override;

signals:
    /// Comes with the commit, when the bubble has the text.
    void textDisplayValueChanged();

protected:
    qreal getPopUpWidth() const override;
    qreal getPopUpHeight() const override;
    void refreshPopUpPosition(const QString& position) override;
    void callLaterMovePopUpToCorrectYOffset() override;

    void partAdded(const QString& name, QObject* part) override;
    void styleChanged(const QString& name) override;
    void commitProperties() override;
    void updateDisplayList(const QSizeF& size) override;

private:
    QString popUpDefaultStyle() const;
    /// The stored size of that style, or `otherwise` while it is not a number.
    qreal storedSize(const QString& style, qreal otherwise) const;
    void applySize(QQuickItem* part, const char* dimension, const QString& style);
    void placePopUp();
    void fitPopUpToWindow();

    WatchedStyles m_styles;
    platform::Tracked<QString> m_label;
    QPointer<BubblePopUpInformation> m_bubblePopup;
};

} // namespace kit
