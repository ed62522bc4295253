#pragma once

#include <QHash>
#include <QObject>

namespace platform {

/// The texts of one named bundle in one locale.
struct ResourceBundle {
    QString locale;
    QString name;
    QHash<QString, QString> content;

    /// Reads a JSON object of keys and texts. Throws an Error if the file is not one.
    static ResourceBundle load(const QString& locale, const QString& name, const QString& path);
};

/// Looks texts up by bundle and key, for the locale in force.
class ResourceManager : public QObject {
    Q_OBJECT

public:
    static constexpr auto DEFAULT_LOCALE = "en_US";

    /// Replaces a bundle of the same locale and name. Call update() once all are added.
    void addResourceBundle(ResourceBundle bundle);
    void update() { emit changed(); }

    const QString& locale() const { return m_locale; }
    void setLocale(const QString& locale);

    /// Falls back to the default locale. A missing key gives a null text.
    QString getString(const QString& bundle, const QString& key) const;

signals:
    /// Texts that are on display should be looked up again.
    void changed();

private:
    QString m_locale = DEFAULT_LOCALE;
    QHash<std::pair<QString, QString>, QHash<QString, QString>> m_bundles;
};

} // namespace platform
