#pragma once

#include "kit/helper/templating/Budget.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <optional>

namespace kit::templating {

/// The properties of the objects that a render reads, so that a name that an object lacks is known
/// at once, and a dynamic property's value once read is not searched for again: QObject finds a
/// property by going through all of its class's, and then all of its dynamic ones. What an object
/// tells of a change to a dynamic property, as it does for every change, drops what was kept of
/// that property; an object gone is forgotten. What it keeps is spent from the render's budget and
/// held there until the render ends.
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
        QHash<QString, std::optional<QVariant>> values;
    };

    /// The declared properties of the class by name.
    const QHash<QString, int>& declared(const QMetaObject& type);
    Known& knownOf(QObject* object);
    /// Spends and holds what keeping so many names takes.
    void hold(qsizetype names);

    Budget& m_budget;
    Held m_held;
    QHash<const QMetaObject*, QHash<QString, int>> m_classes;
    QHash<const QObject*, Known> m_objects;
};

} // namespace kit::templating
