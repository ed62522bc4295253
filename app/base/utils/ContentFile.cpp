/*
 * Parses a JSON content file when it is constructed and then hands out its entries. Each entry
 * holds its own value and a text for its place, so it can outlive the file. A record is filled by
 * walking the JSON fields, finding the property of the same name and converting the value to that
 * property's type. The place grows on the way down, as in app/content/x.json, entry 2, "title",
 * and begins every complaint.
 */
#include "app/base/utils/ContentFile.h"

#include "app/base/utils/AppSettings.h"
#include "platform/core/Error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace app {

namespace {

QString withBenefitsSite(QString text)
{
    // The open prefix matches both placeholders. A text with neither returns before the settings
    // of the running app are needed.
    if (!text.contains("{benefitsSite"))
        return text;
    const AppSettings& settings = AppSettings::current();
    return text.replace("{benefitsSiteName}", settings.benefitsSiteName)
        .replace("{benefitsSite}", settings.benefitsSite);
}

QStringList fieldNames(const QMetaObject& type)
{
    QStringList names;
    // Starting at the offset leaves out inherited properties, such as the objectName of a QObject.
    for (int index = type.propertyOffset(); index < type.propertyCount(); ++index)
        names.append(type.property(index).name());
    return names;
}

} // namespace

ContentEntry::ContentEntry(QJsonValue value, QString place)
    : m_value(std::move(value))
    , m_place(std::move(place))
{
}

QString ContentEntry::text() const
{
    // A single value is treated as a list of one. The pieces are joined without a separator, so
    // ["a ", "b"] gives "a b", and an empty list gives an empty text.
    const QJsonArray pieces = m_value.isArray() ? m_value.toArray() : QJsonArray{m_value};
    QString whole;
    for (const QJsonValue piece : pieces) {
        require(piece.isString(), "write a text in double quotes.");
        whole += piece.toString();
    }
    // Filled in after the joining, so a placeholder may even be split between two pieces.
    return withBenefitsSite(whole);
}

void ContentEntry::readInto(QObject& record) const
{
    // Fields are written one by one, so if a later one throws, the record keeps those already
    // written.
    readFields(*record.metaObject(), [&](const QMetaProperty& field, const QVariant& value) {
        field.write(&record, value);
    });
}

void ContentEntry::require(bool holds, const QString& complaint) const
{
    if (!holds)
        throw platform::Error(m_place + ": " + complaint);
}

void ContentEntry::readFields(const QMetaObject& type, const FieldWriter& write) const
{
    require(m_value.isObject(), "put the fields between { and }.");
    const QJsonObject fields = m_value.toObject();
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        const ContentEntry member(*field, QString("%1, \"%2\"").arg(m_place, field.key()));
        const int index = type.indexOfProperty(qPrintable(field.key()));
        // An unknown name has the index -1 and an inherited property one below the offset, so this
        // single test refuses both.
        if (index < type.propertyOffset())
            member.require(false, "use one of the fields " + fieldNames(type).join(", ") + ".");
        const QMetaProperty property = type.property(index);
        write(property, member.valueAs(property.metaType()));
    }
}

QVariant ContentEntry::valueAs(QMetaType type) const
{
    switch (type.id()) {
    case QMetaType::Bool:
        require(m_value.isBool(), "write true or false, without quotes.");
        return m_value.toBool();
    case QMetaType::Int:
        // toInt() gives 0 for anything but a whole number that fits an int. Thus 2.5 and "3" are
        // compared with 0 and refused, while a real 0 passes.
        require(m_value == m_value.toInt(), "write a whole number, without quotes.");
        return m_value.toInt();
    default:
        return text();
    }
}

// The name drops the ":/" of a built-in resource, so that complaints show a path like
// app/content/x.json.
ContentFile::ContentFile(const QString& path)
    : m_name(path.startsWith(":/") ? path.sliced(2) : path)
{
    QFile file(path);
    require(file.open(QFile::ReadOnly), "the file is missing or unreadable. Put it back.");

    const QByteArray json = file.readAll();
    QJsonParseError problem;
    const auto document = QJsonDocument::fromJson(json, &problem);
    require(problem.error == QJsonParseError::NoError,
            QString("check the commas, quotes and brackets at or just before line %1.")
                .arg(json.left(problem.offset).count('\n') + 1));
    m_root = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QList<ContentEntry> ContentFile::entries() const
{
    require(m_root.isArray(), "put the entries between [ and ].");
    QList<ContentEntry> result;
    // The size is read before the entry is added, so the places count from 1.
    for (const QJsonArray values = m_root.toArray(); const QJsonValue value : values)
        result.emplaceBack(value, QString("%1, entry %2").arg(m_name).arg(result.size() + 1));
    return result;
}

QStringList ContentFile::names() const
{
    return namedEntries().keys();
}

ContentEntry ContentFile::entry(const QString& name) const
{
    const QJsonValue value = namedEntries().value(name);
    // Only a missing name is undefined. An entry that is null passes here and is refused when it
    // is read as a text or a record.
    require(!value.isUndefined(), QString("add the entry \"%1\".").arg(name));
    return {value, QString("%1, entry \"%2\"").arg(m_name, name)};
}

void ContentFile::require(bool holds, const QString& complaint) const
{
    // Borrows an entry that stands for the whole file, so that both kinds of complaint have the
    // same form.
    ContentEntry(m_root, m_name).require(holds, complaint);
}

QJsonObject ContentFile::namedEntries() const
{
    require(m_root.isObject(), "put the entries between { and }.");
    return m_root.toObject();
}

} // namespace app
