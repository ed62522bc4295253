#pragma once

#include <QStringList>
#include <QVariant>

namespace kit {

/// Reads and writes properties by name, and along chains such as "items.2.label".
///
/// An object is a QObject, a gadget, a map, or a list, whose properties are its indexes. A missing
/// step reads as none and takes no write: no property is ever created, and nothing is reported.
struct ObjectUtils {
    /// An index other than -1 is put in as the chain's second segment.
    static void updateProperty(QObject* target, const QString& chain, const QVariant& value,
                               int index = -1);
    static void updateProperty(QVariant& target, const QString& chain, const QVariant& value,
                               int index = -1);
    /// Segments that read as numbers are made whole numbers first.
    static void updatePropertyAlphaNumericChain(QVariant& target, const QString& chain,
                                                const QVariant& value);
    static QVariant getPropertyFromPropertyChain(const QVariant& target, const QString& chain);

    /// Walks the segments after `position` and before `count`. Start with position -1.
    static QVariant getProperty(qsizetype position, qsizetype count, const QVariant& object,
                                const QVariantList& segments);
    /// Tells whether `object` is a value that has changed, and so must be stored where it is from.
    static bool setProperty(qsizetype position, qsizetype count, QVariant& object,
                            const QVariantList& segments, const QVariant& value);

    static bool hasProperty(const QVariant& object, const QString& name);
    static QVariant getObjectReference(const QVariant& object, const QString& name);

    static QVariantList getAlphaNumericArrayFromPropertyChain(const QString& chain);
    static QString getRoot(const QString& chain);

    /// The class of the value; of a QObject, its most derived one.
    static QMetaType getClass(const QVariant& value);
    /// Whether it is a truth value, a number or a text.
    static bool isPrimitive(const QVariant& value);
    static bool isMap(const QVariant& value);

    /// The `names` that are not among `defined`.
    static QStringList getUndefinedResultProperties(const QStringList& defined, QStringList names);
    /// The `names` that are no properties of the object.
    static QStringList getUndefinedVariableNames(const QVariant& object, QStringList names);

    /// The entries in the order of their keys. This is not quite JSON: texts stand without quotes.
    static QString toJSONSorted(const QVariantMap& object, bool numeric = false,
                                bool descending = false);
};

} // namespace kit
