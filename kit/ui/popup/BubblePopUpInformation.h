#pragma once

#include "kit/ui/components/DynamicTextArea.h"
#include "kit/ui/popup/BubblePopUp.h"
#include "kit/ui/popup/BubbleTexts.h"

namespace kit {

/// A bubble with a title, three labels, HTML text and a warning icon, as far as its skin has them.
class BubblePopUpInformation : public kit::BubblePopUp, public BubbleTexts {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textDisplayValue READ textDisplayValue WRITE setTextDisplayValue NOTIFY
                   textDisplayValueChanged)
    Q_PROPERTY(QString titleDisplayValue READ titleDisplayValue WRITE setTitleDisplayValue)
    Q_PROPERTY(QString labelDisplay1Value READ labelDisplay1Value WRITE setLabelDisplay1Value)
    Q_PROPERTY(QString labelDisplay2Value READ labelDisplay2Value WRITE setLabelDisplay2Value)
    Q_PROPERTY(QString labelDisplay3Value READ labelDisplay3Value WRITE setLabelDisplay3Value)

public:
    /// Bubbles up each time the text area commits its value.
    static constexpr auto TEXTDISPLAY_VALUE_COMMIT = "textDisplayValueCommit";

    explicit BubblePopUpInformation(QQuickItem* parent = nullptr);

signals:
    /// Comes with the commit, when the text area has the text.
    void textDisplayValueChanged();

protected:
    virtual void textDisplay_valueCommitHandler();
    /// Hands the changed styles to the parts, at the end of every commit.
    virtual void updateStyle();

    void partAdded(const QString& name, QObject* part) override;
    void styleChanged(const QString& name) override;
    void commitProperties() override;

private:
    /// Passes over a size that is not a number.
    void sizeWarningIcon(const char* dimension, const QVariant& size);

    WatchedStyles m_styles;

    QPointer<QQuickItem> m_popUpWarningIcon;
    std::array<QPointer<QQuickItem>, CAPTIONS.size()> m_captionDisplays;
    QPointer<DynamicTextArea> m_textDisplay;
};

} // namespace kit
