#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <optional>

namespace kit::templating {

class Budget;

/// The dynamic properties of the objects that a render reads, so that a name that an object lacks
/// is known at once, and a value once read is not searched for again. QObject finds a dynamic
/// property by going through all of them. What an object tells of a change to one, as it does for
/// every change, drops what was kept of that property; an object gone is forgotten.
class PropertyIndex : public QObject {
public:
    /// What it learns of an object is spent from `budget`.
    explicit PropertyIndex(Budget& budget);
    ~PropertyIndex() override;

    /// The object's property, declared or dynamic, or none where it has no such property. A
    /// declared property is read anew each time, as its getter may give another value.
    std::optional<QVariant> member(QObject* object, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Known {
        QPointer<QObject> object;
        /// Each dynamic property, with its value once read.
        QHash<QByteArray, std::optional<QVariant>> values;
    };

    Known& knownOf(QObject* object);

    Budget& m_budget;
    QHash<const QObject*, Known> m_objects;
};

} // namespace kit::templating
