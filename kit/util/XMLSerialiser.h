#pragma once

#include "kit/enum/PropertyType.h"

#include <QDomElement>

class QObject;

namespace kit {

class CalculatorVO;

/// Writes and reads the XML form of calculator records:
///
///     <v name="vo"><value id="-1"><vars>
///       <v name="age"><value id="-1">40</value></v>
///       <v name="rates"><value id="0">0.1</value><value id="1">0.2</value></v>
///     </vars></value></v>
struct XMLSerialiser {
    /// Without a name, the `vars` element is the root. A property without a value is left out.
    static QDomElement encodeXML(const CalculatorVO& record, const QString& name,
                                 const QString& kind = PropertyType::USER);
    /// Converts each text to the type of the value that it replaces. What is missing keeps its
    /// value, and no list changes its length.
    static void decodeXML(const QDomElement& element, QObject* target = nullptr,
                          bool isUserData = false);

    /// The first record's root below the element. Throws an Error where there is none.
    static QDomElement findRecord(const QDomElement& element);
};

} // namespace kit
