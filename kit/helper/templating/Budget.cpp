#include "kit/helper/templating/Budget.h"

#include "kit/util/ObjectUtils.h"
#include "platform/core/Error.h"
#include "platform/core/Lists.h"
#include "platform/text/Conversions.h"

#include <QMetaProperty>

#include <vector>

namespace kit::templating {

namespace {

/// The floor alone allows a square table of 743 by 743 cells, each of which writes a value, which
/// renders in about 0.36 s in a release build on one core. Lambdas that render their text twice
/// are refused in about 0.3 s; a template that writes a list of numbers at each of its steps takes
/// some 2 s to fill the floor of characters, as numbers are slow to turn into text.
constexpr qsizetype FLOOR_STEPS = 1'600'000;
/// 32 MB of text: a render writes it in a few hundredths of a second, and its output and the texts
/// in progress within it take a few times that.
constexpr qsizetype FLOOR_CHARACTERS = 16'000'000;
/// How often a render may go through all of its view for each token of its templates, beyond the
/// floor, and write what that writes at most: its templates' characters for each value of the
/// view, and its view's characters for each token. With four, a table of many rows, each of which
/// holds its name alone and writes it and a value for each column, may have up to 16 columns; gone
/// through one column at a time, up to 10.
constexpr qsizetype PASSES = 4;

/// What several values share: a list, a map or a hash, which Qt shares when it is copied, or an
/// object.
const void* identityOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantList:
        return static_cast<const QVariantList*>(value.constData())->constData();
    case QMetaType::QStringList:
        return static_cast<const QStringList*>(value.constData())->constData();
    case QMetaType::QVariantMap: {
        const auto* map = static_cast<const QVariantMap*>(value.constData());
        return map->isEmpty() ? nullptr : &*map->cbegin();
    }
    case QMetaType::QVariantHash: {
        const auto* hash = static_cast<const QVariantHash*>(value.constData());
        return hash->isEmpty() ? nullptr : &*hash->cbegin();
    }
    default:
        return platform::objectIn(value);
    }
}

/// The values that a list, a map or a record holds. Callables are not called.
void appendMembers(const QVariant& value, std::vector<QVariant>& members)
{
    if (value.typeId() == QMetaType::QVariantMap) {
        const auto* map = static_cast<const QVariantMap*>(value.constData());
        members.insert(members.end(), map->cbegin(), map->cend());
    } else if (value.typeId() == QMetaType::QVariantHash) {
        const auto* hash = static_cast<const QVariantHash*>(value.constData());
        members.insert(members.end(), hash->cbegin(), hash->cend());
    } else if (const std::optional<QVariantList> items = platform::listItems(value)) {
        members.insert(members.end(), items->begin(), items->end());
    } else if (const QObject* object = platform::objectIn(value)) {
        const QMetaObject* meta = object->metaObject();
        for (int index = QObject::staticMetaObject.propertyCount(); index < meta->propertyCount();
             ++index)
            members.push_back(meta->property(index).read(object));
    } else if (value.metaType().flags().testFlag(QMetaType::IsGadget)) {
        const QMetaObject* meta = value.metaType().metaObject();
        for (int index = 0; index < meta->propertyCount(); ++index)
            members.push_back(meta->property(index).readOnGadget(value.constData()));
    } else if (value.canConvert<QVariantMap>()) {
        const QVariantMap map = value.toMap();
        members.insert(members.end(), map.cbegin(), map.cend());
    }
}

/// A list, a map or an object that several places hold counts once, which also ends the count of
/// an object that holds itself.
Budget::Size measure(const QVariant& view)
{
    Budget::Size size;
    QSet<const void*> seen;
    std::vector<QVariant> waiting{view};
    while (!waiting.empty()) {
        const QVariant value = std::move(waiting.back());
        waiting.pop_back();
        ++size.parts;
        ++size.characters;
        if (platform::isText(value)) {
            size.characters += static_cast<const QString*>(value.constData())->size();
            continue;
        }
        if (ObjectUtils::isPrimitive(value))
            continue;
        if (const void* identity = identityOf(value)) {
            if (seen.contains(identity))
                continue;
            seen.insert(identity);
        }
        appendMembers(value, waiting);
    }
    return size;
}

} // namespace

Budget::Budget(QVariant view)
    : m_view(std::move(view))
    , m_allowed{FLOOR_STEPS, FLOOR_CHARACTERS}
{
}

void Budget::goThrough(const void* identity, Size size)
{
    if (m_templates.contains(identity))
        return;
    m_templates.insert(identity);
    m_templatesSize.parts += size.parts;
    m_templatesSize.characters += size.characters;
    m_templatesSize.searches += size.searches;
}

void Budget::spend(qsizetype steps, qsizetype characters)
{
    m_spent.steps += steps;
    m_spent.characters += characters;
    if (m_spent.steps <= m_allowed.steps && m_spent.characters <= m_allowed.characters)
        return;

    // Most renders stay within the floor, and so never measure their view.
    if (!m_viewSize)
        m_viewSize = measure(m_view);
    m_allowed = {
        FLOOR_STEPS
            + PASSES * (m_templatesSize.parts * m_viewSize->parts + m_templatesSize.searches),
        FLOOR_CHARACTERS
            + PASSES
                * (m_templatesSize.characters * m_viewSize->parts
                   + m_templatesSize.parts * m_viewSize->characters),
    };
    if (m_spent.steps > m_allowed.steps)
        throw platform::Error("Sections, partials or lambdas repeat too often");
    if (m_spent.characters > m_allowed.characters)
        throw platform::Error("A render writes too much");
}

} // namespace kit::templating
