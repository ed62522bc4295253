#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <optional>

class QSettings;

namespace kit {

/// Loads the kit's XML configuration into one record for the whole process, and reports how that
/// goes with LoadEvents.
class ConfigUtils : public QObject {
    Q_OBJECT

public:
    /// The events reach this object's listeners and, when it is given, those of `eventTarget`.
    explicit ConfigUtils(QObject* eventTarget = nullptr);

    /// One entry for each child of the file's root: a number, a truth value or a text for a leaf,
    /// and the QDomElement itself for any other.
    static QVariantMap& data();
    /// The entry as text, or `fallback` where there is none.
    static QString text(const QString& key, const QString& fallback = {});
    /// The text of a child of an entry that is an element.
    static std::optional<QString> childText(const QString& key, const QString& childName);

    /// The persistent store named by the entry "id", as that is on first use.
    static QSettings& preferences();

    /// Returns at once. A failed read keeps the data; a malformed file empties it.
    void load(const QString& address = "config.xml");

private:
    void parse(const QByteArray& content);

    QPointer<QObject> m_eventTarget;
};

} // namespace kit
