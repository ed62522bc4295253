#pragma once

#include "platform/core/Tracked.h"
#include "platform/ui/controls/ButtonBase.h"
#include "platform/ui/popup/PopUpContainer.h"

namespace kit {

/// Shows that work is going on: a spinner and, if the skin has them, texts, a bar and two buttons.
class ProgressPopUp : public platform::PopUpContainer {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PROGRESS_CONFIRM_CLICKED = "progressPopupConfirmClicked";
    static constexpr auto PROGRESS_CANCEL_CLICKED = "progressPopupCancelClicked";

    explicit ProgressPopUp(QObject* parent = nullptr);

    void open(bool modal = false) override;

    void setProgressTitle(const QString& title);
    void setProgressStatusMessage(const QString& message);
    /// A total of 0 shows no progress.
    void setProgress(double done, double total);

    bool isProgressStatusPopupCentered = true;
    /// Lets setProgress() show the style "progressImageDisplaySource".
    bool isProgressImageDisplayDynamic = false;

protected:
    void partAdded(const QString& name, QObject* part) override;
    void commitProperties() override;
    void updateDisplayList(const QSizeF& size) override;

private:
    void sizeProgressBar();

    platform::Tracked<QString> m_progressTitle;
    platform::Tracked<QString> m_progressStatusMessage;
    std::optional<double> m_percent;

    QPointer<QQuickItem> m_lblProgressTitle;
    QPointer<QQuickItem> m_lblProgressStatus;
    QPointer<QQuickItem> m_progressImage;
    QPointer<QQuickItem> m_progressBar;
    QPointer<QQuickItem> m_busyIndicator;
    QPointer<QQuickItem> m_background;
    QPointer<QQuickItem> m_contentGroup;
    QPointer<platform::ButtonBase> m_btnConfirm;
    QPointer<platform::ButtonBase> m_btnCancel;
};

} // namespace kit
