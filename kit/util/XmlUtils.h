#pragma once

#include <QDomElement>

namespace kit {

/// Between XML texts and trees.
struct XmlUtils {
    /// The text's root element, with the blanks at both ends of each text dropped. Throws an Error
    /// for a text that is not well-formed.
    static QDomElement parse(const QString& text);
    /// The element's XML text, without a declaration or any layout.
    static QString toText(const QDomElement& element);

    /// The children of that name which are in no namespace.
    static QList<QDomElement> children(const QDomElement& parent, const QString& name);
    /// The first of them; a null element, whose text is empty, where there is none.
    static QDomElement child(const QDomElement& parent, const QString& name);
};

} // namespace kit
