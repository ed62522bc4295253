/*
 * Labels the two persons by number, which is also the position in the label list.
 */
#include "kit/enum/Person.h"

#include <QLocale>

namespace kit {

QString Person::getLabel(int person, bool capitalised)
{
    const QString label = QStringList{"You", "Partner"}.value(person, "");
    // QLocale lowers by the default locale's rules, which QString::toLower() ignores.
    return capitalised ? label : QLocale().toLower(label);
}

QVariantList Person::getProvider()
{
    QVariantList items;
    for (const int person : {You, Partner})
        items.append(QVariantMap{{"label", getLabel(person)}, {"data", person}});
    return items;
}

} // namespace kit
