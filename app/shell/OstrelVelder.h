#pragma once

#include "app/base/constants/ApplicationNotifs.h"
#include "app/base/utils/AppSettings.h"
#include "app/model/InboxStore.h"
#include "app/model/vo/TabItem.h"
#include "kit/event/AlertEvent.h"
#include "kit/interfaces/IBrenvickApplication.h"
#include "kit/vo/NameValuePairVO.h"
#include "platform/ui/Application.h"

#include <QEasingCurve>

#include <memory>

class QJSEngine;
class QQmlEngine;

namespace kit {
class FocusTracer;
class MobileAlert;
class ProgressPopUp;
} // namespace kit

namespace platform {
class Stage;
}

namespace app {

class ApplicationFacade;
class SlideViewTransitionActionBarNoAnimation;

/// The application object. It starts the facade once the stage shows it, changes the screens as the
/// state machine decides, and owns the alert and the busy indicator. Skins know it as a singleton.
class OstrelVelder : public platform::Application, public kit::IBrenvickApplication {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Whether to show the developer's controls.
    Q_PROPERTY(bool isDev READ isDev CONSTANT)
    Q_PROPERTY(qreal appStageWidth READ appStageWidth NOTIFY appStageSizeChanged)
    Q_PROPERTY(qreal appStageHeight READ appStageHeight NOTIFY appStageSizeChanged)

public:
    /// The actions of the ActionEvent that relays the alert's answer. Its value is the alert's own
    /// action.
    static constexpr auto CLOSE_ALERT = kit::AlertEvent::CLOSE_ALERT;
    static constexpr auto CANCEL_ALERT = kit::AlertEvent::CANCEL_ALERT;

    /// Raised a frame after a move that ends at home.
    static constexpr auto HOME_VIEW_SHOWN = ApplicationNotifs::HOME_VIEW_SHOWN;

    static constexpr auto NEW_MESSAGE_ALERT = ApplicationNotifs::NEW_MESSAGE_ALERT;
    static constexpr auto SHOW_REGISTRATION_WARNING = ApplicationNotifs::SHOW_REGISTRATION_WARNING;

    /// The app's name, as its window and its warnings show it.
    static constexpr auto TITLE = "Ostrel Velder";

    /// The styles that follow the application's size.
    static constexpr auto MOBILE_APPLICATION_WIDTH = "mobileApplicationWidth";
    static constexpr auto MOBILE_APPLICATION_HEIGHT = "mobileApplicationHeight";

    /// Gives the stage its title and stylesheets. Showing the application on it starts the app.
    explicit OstrelVelder(platform::Stage& stage);
    ~OstrelVelder() override;

    /// The one that the stage shows. Throws when there is none.
    static OstrelVelder& instance();
    static OstrelVelder* create(QQmlEngine*, QJSEngine*);

    const AppSettings& settings() const { return AppSettings::current(); }
    bool isDev() const { return settings().isDev(); }
    /// Both are empty until the application is complete.
    const QString& deviceType() const { return m_deviceType; }
    const QString& gcmProjectId() const { return m_gcmProjectId; }

    /// The stage's size when the application was added to it.
    qreal appStageWidth() const { return m_appStageSize.width(); }
    qreal appStageHeight() const { return m_appStageSize.height(); }

    /// Exists once the application is complete.
    const kit::FocusTracer& focusTracer() const { return *m_focusTracer; }

    platform::View* getActiveView() const override;
    void showMappedFSMView(const QString& state) override;

    /// There is one alert: a request replaces whatever it shows. Its close button is the one that
    /// agrees.
    void openAlert(const QString& action = {}, const QString& message = "",
                   const QString& title = "", bool hideCloseButton = true,
                   const QString& cancelLabel = "No", const QString& closeLabel = "Yes");
    /// Has a close button only for NEW_MESSAGE_ALERT.
    void openWarning(const QString& action = {}, const QString& message = "",
                     const QString& title = "", const QString& cancelLabel = "Ok",
                     const QString& closeLabel = "Yes");
    void showBusyIndicator(bool show, bool modal = false);

    /// Has the application mediator run the developer's test action that the pair names.
    void raiseTestActionEvent(const kit::NameValuePairVO& pair);
    Q_INVOKABLE void raiseTestActionEvent(const QString& name);
    /// Does nothing without a console.
    void traceToTestConsole(const QString& text = {}, bool append = true);

    const QList<TabItem> menuProviderComplete;
    /// For a device that is not registered.
    const QList<TabItem> menuProviderHomeOnly;

    /// How the screens slide. It is the old action bar's curve, so that the two move as one.
    const QEasingCurve powerEaser = QEasingCurve::InOutQuad;

    /// A control with a `text` property, which a developer may attach.
    QPointer<QObject> testConsole;

signals:
    void appStageSizeChanged();

protected:
    void addedToStage() override;
    void applicationComplete() override;

private:
    void followStageSize();
    void moveNavigator(const QString& kind, const QString& state);
    void relayAlertResult(kit::AlertEvent& event);

    /// The first screen shows the inbox, which is parsed while the screen's files load.
    const InboxStore::ReadAhead m_inboxReadAhead;
    const std::shared_ptr<ApplicationFacade> m_facade;
    QString m_deviceType;
    QString m_gcmProjectId;
    QSizeF m_appStageSize{0, 0};
    QString m_navigationState;

    std::unique_ptr<SlideViewTransitionActionBarNoAnimation> m_slideTrans;
    std::unique_ptr<kit::FocusTracer> m_focusTracer;
    std::unique_ptr<kit::ProgressPopUp> m_busyIndicator;
    std::unique_ptr<kit::MobileAlert> m_alert;
    /// One that was opened during start-up. It stays until it is dismissed, and reports nothing.
    std::unique_ptr<kit::MobileAlert> m_startupAlert;
};

} // namespace app
