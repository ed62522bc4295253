/*
 * Builds QDom trees from a QXmlStreamReader, which bounds nesting and entity growth while the text
 * is being read, and turns trees back into text. An error met on the way is not thrown at once: it
 * stays in the reader and ends the loops, and parse throws after the recursion has unwound.
 */
#include "kit/util/XmlUtils.h"

#include "platform/core/Error.h"

#include <QTextStream>
#include <QXmlStreamReader>

namespace kit {

namespace {

/// Qt walks and destroys trees recursively, so a deeper one could overflow the stack.
constexpr int DEEPEST_NESTING = 256;
/// In characters. Qt's own limit lets a small text swell to gigabytes.
constexpr int LONGEST_ENTITY = 256;

QDomElement readElement(QXmlStreamReader& reader, QDomDocument& document, int depth)
{
    // The root has depth 1, so 256 levels pass and the 257th fails. The error puts the reader at
    // its end, which stops the loop below and those of the callers.
    if (depth > DEEPEST_NESTING)
        reader.raiseError("Its elements are nested too deeply.");

    const QString name = reader.qualifiedName().toString();
    // createElement leaves the namespace empty, which is what children() asks of a match.
    QDomElement element = reader.namespaceUri().isEmpty()
        ? document.createElement(name)
        : document.createElementNS(reader.namespaceUri().toString(), name);
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());

    // One text may arrive in several pieces.
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters() && !reader.isCDATA()) {
            text += reader.text();
            continue;
        }
        // Any token but plain characters ends the run of text, which is added first so that the
        // nodes keep their order. Blank runs vanish, while CDATA goes in untrimmed.
        if (const QString trimmed = std::exchange(text, {}).trimmed(); !trimmed.isEmpty())
            element.appendChild(document.createTextNode(trimmed));

        if (reader.isCDATA())
            element.appendChild(document.createCDATASection(reader.text().toString()));
        else if (reader.isStartElement())
            element.appendChild(readElement(reader, document, depth + 1));
        else if (reader.isEndElement())
            break;
    }
    return element;
}

} // namespace

QDomElement XmlUtils::parse(const QString& text)
{
    QXmlStreamReader reader(text);
    reader.setEntityExpansionLimit(LONGEST_ENTITY);
    QDomDocument document;
    // Reading on past the root's end lets the reader report stray content after it.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            document.appendChild(readElement(reader, document, 1));
    }
    if (reader.hasError())
        throw platform::Error("The text is not well-formed XML. " + reader.errorString());
    return document.documentElement();
}

QString XmlUtils::toText(const QDomElement& element)
{
    // An indent of 0 would still add line breaks.
    constexpr int NO_LAYOUT = -1;
    QString text;
    QTextStream stream(&text);
    element.save(stream, NO_LAYOUT);
    return text;
}

QList<QDomElement> XmlUtils::children(const QDomElement& parent, const QString& name)
{
    QList<QDomElement> found;
    // This lookup goes by tag name, so an element with a default namespace turns up too and has to
    // be dropped below.
    for (QDomElement element = parent.firstChildElement(name); !element.isNull();
         element = element.nextSiblingElement(name)) {
        if (element.namespaceURI().isEmpty())
            found.append(element);
    }
    return found;
}

QDomElement XmlUtils::child(const QDomElement& parent, const QString& name)
{
    return children(parent, name).value(0);
}

} // namespace kit
