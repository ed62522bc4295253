#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaProperty>

#include <functional>

namespace app {

/// One record or text of a content file. It knows where it stands, so that every complaint about
/// it tells the editor where to look.
class ContentEntry {
public:
    ContentEntry(QJsonValue value, QString place);

    /// A text, or a list of texts run together, with the benefits site filled in.
    QString text() const;

    /// The gadget whose properties the entry names. Those it leaves out keep their defaults.
    template <typename Record>
    Record record() const
    {
        Record result;
        readFields(Record::staticMetaObject,
                   [&](const QMetaProperty& field, const QVariant& value) {
                       field.writeOnGadget(&result, value);
                   });
        return result;
    }
    /// The same for an observable record.
    void readInto(QObject& record) const;

    /// Throws an Error made of the entry's place and the complaint, unless `holds`.
    void require(bool holds, const QString& complaint) const;

private:
    using FieldWriter = std::function<void(const QMetaProperty&, const QVariant&)>;

    void readFields(const QMetaObject& type, const FieldWriter& write) const;
    QVariant valueAs(QMetaType type) const;

    QJsonValue m_value;
    QString m_place;
};

/// A JSON file of the app's content. These files are edited by hand, so whatever is wrong with one
/// throws an Error that says where, and what to fix.
class ContentFile {
public:
    static constexpr auto BUILT_IN_FOLDER = ":/app/content";

    explicit ContentFile(const QString& path);

    /// The entries of a file that is a list.
    QList<ContentEntry> entries() const;
    /// The names in a file of named entries.
    QStringList names() const;
    ContentEntry entry(const QString& name) const;

    template <typename Record>
    QList<Record> records() const
    {
        QList<Record> result;
        for (const ContentEntry& each : entries())
            result.append(each.record<Record>());
        return result;
    }

private:
    void require(bool holds, const QString& complaint) const;
    QJsonObject namedEntries() const;

    QString m_name;
    QJsonValue m_root;
};

} // namespace app
