#include "platform/ui/Stage.h"

#include "platform/core/Error.h"
#include "platform/event/EventDispatcher.h"
#include "platform/event/FocusEvent.h"
#include "platform/ui/AccessibleScope.h"
#include "platform/ui/Application.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Ostrel_PlatformPlugin)

namespace platform {

namespace {

constexpr QSize SMALLEST_WINDOW(320, 320);
/// Those of Theme.qml.
constexpr auto FONT_FAMILY = "Inter";
constexpr int BODY_PIXEL_SIZE = 16;
constexpr auto THEME = "Theme";

Stage* currentStage = nullptr;

} // namespace

Stage::Stage(const QSize& size)
{
    if (currentStage)
        throw Error("Only one stage can exist at a time.");

    // Finding the first font lists all that the system has, which can go on while QML is loaded.
    m_fontLister.start([] { QFontMetrics(QFont(FONT_FAMILY)).height(); });

    // Text measures itself in the application's font until its own is set. The body text's font
    // spares loading one more for that.
    QFont font(FONT_FAMILY);
    font.setPixelSize(BODY_PIXEL_SIZE);
    font.setStyleStrategy(QFont::PreferNoShaping);
    QGuiApplication::setFont(font);

    AccessibleScope::installInterface();
    m_engine.addImportPath("qrc:/qt/qml");
    addStyleSheet(QUrl("qrc:/qt/qml/Ostrel/Platform/ui/qml/PlatformStyles.qml"));

    m_window.setMinimumSize(SMALLEST_WINDOW);
    m_window.resize(size);
    m_window.installEventFilter(this);
    m_wasPortrait = isPortrait();
    connect(&m_window, &QWindow::activeChanged, this, [this] {
        const auto type = m_window.isActive() ? FocusEvent::FOCUS_IN : FocusEvent::FOCUS_OUT;
        if (m_application)
            dispatchEvent(m_application, Event(type, true));
    });
    currentStage = this;
}

Stage::~Stage()
{
    m_window.removeEventFilter(this);
    m_window.disconnect(this);
    qDeleteAll(m_components);
    currentStage = nullptr;
}

void Stage::addStyleSheet(const QUrl& url)
{
    QQmlComponent& component = componentFor(url);
    const std::unique_ptr<QObject> sheet(component.create());
    if (!sheet)
        throw Error(component.errorString());
    m_styles.addRules(sheet->property("rules").toMap(),
                      sheet->property("inheriting").toStringList());

    // The first sheet is the platform's own, which sees the theme as every skin does.
    if (!m_theme)
        m_theme = QQmlExpression(qmlContext(sheet.get()), sheet.get(), THEME)
                      .evaluate()
                      .value<QObject*>();
}

void Stage::show(Application& application)
{
    m_application = &application;
    application.setSize(size());
    application.setParentItem(m_window.contentItem());
    application.setFocus(true);
    application.initialize();
    application.addedToStage();
    application.applicationComplete();
    m_window.show();
}

void Stage::preload(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        QQmlComponent*& component = m_components[url];
        if (!component)
            component = new QQmlComponent(&m_engine, url, QQmlComponent::Asynchronous);
    }
}

void Stage::preloadFonts(const QStringList& textStyles)
{
    for (const QString& style : textStyles) {
        const QVariant font = m_theme ? m_theme->property(qUtf8Printable(style)) : QVariant();
        if (font.metaType() != QMetaType::fromType<QFont>())
            throw Error(QString("The theme has no text style %1.").arg(style));
        QFontMetricsF(font.value<QFont>()).height();
    }
}

QQuickItem* Stage::createItem(const QUrl& url, QQuickItem* parent, const QVariantMap& properties)
{
    // A component of its own, since making the item may need the same file again.
    QQmlComponent component(&m_engine, componentFor(url).url());
    return platform::createItem(component, parent, properties);
}

bool Stage::eventFilter(QObject*, QEvent* event)
{
    bool isConsumed = false;
    guarded([&] {
        if (event->type() == QEvent::Resize)
            followWindowSize();
        else if (m_application && event->isInputEvent())
            isConsumed = m_application->filterInput(*static_cast<QInputEvent*>(event));
    });
    return isConsumed;
}

/// Holding a component keeps its file compiled for the next use.
QQmlComponent& Stage::componentFor(const QUrl& url)
{
    QQmlComponent*& component = m_components[url];
    // A compilation in the background is finished at once by a component that asks for it now.
    if (component && component->isLoading())
        delete std::exchange(component, nullptr);
    if (!component)
        component = new QQmlComponent(&m_engine, url);
    if (component->isError())
        throw Error(component->errorString());
    return *component;
}

void Stage::followWindowSize()
{
    if (!m_application || m_application->size() == size())
        return;
    m_application->setSize(size());
    emit resized();
    if (std::exchange(m_wasPortrait, isPortrait()) != isPortrait())
        emit orientationChanged();
}

QQuickItem* createItem(QQmlComponent& factory, QQuickItem* parent, const QVariantMap& properties)
{
    // The item is put in the tree before it is completed, so that the components inside it can
    // inherit styles and raise bubbling events from the start.
    QQmlContext* context = factory.creationContext();
    std::unique_ptr<QObject> object(
        factory.beginCreate(context ? context : stage().engine().rootContext()));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        factory.setInitialProperties(item, properties);
        item->setParentItem(parent);
    }
    if (object)
        factory.completeCreate();
    if (!item || factory.isError())
        throw Error(
            QString("%1 makes no item. %2").arg(factory.url().toString(), factory.errorString()));

    object.release()->setParent(parent);
    return item;
}

Stage& stage()
{
    if (!currentStage)
        throw Error("A component was used while no platform::Stage exists.");
    return *currentStage;
}

} // namespace platform
