#pragma once

#include "platform/ui/StyleManager.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThreadPool>

class QQmlComponent;

namespace platform {

class Application;

/// The window, with the QML engine and the stylesheet of what it shows. It outlives every
/// component, and stage() finds it.
class Stage : public QObject {
    Q_OBJECT

public:
    explicit Stage(const QSize& size);
    ~Stage() override;

    QQuickWindow& window() { return m_window; }
    QQmlEngine& engine() { return m_engine; }
    StyleManager& styles() { return m_styles; }
    /// Null until one is shown.
    Application* application() const { return m_application; }

    QSizeF size() const { return m_window.size(); }
    bool isPortrait() const { return m_window.height() >= m_window.width(); }

    /// Lays the rules of a StyleSheet file over those in force.
    void addStyleSheet(const QUrl& url);

    /// Makes the application fill the window, completes it, and shows the window.
    void show(Application& application);

    /// Starts compiling QML files in the background, in this order, while the caller goes on. An
    /// item made later from one of them waits only for what is left of its compilation. A file that
    /// cannot be compiled fails when it is first used.
    void preload(const QList<QUrl>& urls);
    /// Loads the fonts of the theme's text styles by those names, such as "body", so that the first
    /// texts find them ready. Meant for while the preloaded files compile, which the caller would
    /// otherwise wait for. Throws an Error for a name that the theme lacks.
    void preloadFonts(const QStringList& textStyles);

    /// Makes the item of a QML file inside `parent`, which owns it. Throws an Error on failure.
    QQuickItem* createItem(const QUrl& url, QQuickItem* parent, const QVariantMap& properties = {});

signals:
    /// The application has its new size by now.
    void resized();
    /// Follows resized() when the window turns from tall to wide or back.
    void orientationChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Application;

    QQmlComponent& componentFor(const QUrl& url);
    void followWindowSize();

    QThreadPool m_fontLister;
    QQmlEngine m_engine;
    StyleManager m_styles;
    QQuickWindow m_window;
    QHash<QUrl, QQmlComponent*> m_components;
    Application* m_application = nullptr;
    /// The Theme singleton of the skins.
    QPointer<QObject> m_theme;
    bool m_wasPortrait = true;
};

/// Makes an item from a factory, such as a skin part that is a QML Component, inside `parent`,
/// which owns it. Throws an Error on failure.
QQuickItem* createItem(QQmlComponent& factory, QQuickItem* parent,
                       const QVariantMap& properties = {});

/// The one living Stage. Throws when there is none.
Stage& stage();

} // namespace platform
