/*
 * Reads HTML in one pass over its tags and turns it into paragraphs of styled runs. read() sends
 * the text between tags through addSource(), addWords() and addRun(), while openTag() and
 * closeTag() keep a stack of open elements whose top gives the look of the next words. The end of
 * a block only sets flags; paragraph() makes the next paragraph once words or a line break need
 * it, so empty blocks leave nothing behind. Too many characters or pieces clear isComplete, after
 * which no more source is taken and read() adds an ellipsis.
 */
#include "platform/text/RichText.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

#include <algorithm>

namespace platform {

namespace {

using Marker = RichText::Marker;

constexpr qsizetype DEEPEST_NESTING = 64;
constexpr qsizetype MOST_ENTITY_KINDS = 2'000;
constexpr int LARGEST_SIZE = 72;

/// What a known tag does to the text inside it.
struct Rule {
    bool isBlock = false;
    bool isSpaced = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int sizeOffset = 0;
};

const QHash<QString, Rule>& rules()
{
    constexpr Rule BLOCK{.isBlock = true};
    constexpr Rule SPACED{.isBlock = true, .isSpaced = true};
    const auto heading = [](int offset) {
        return Rule{.isBlock = true, .isSpaced = true, .bold = true, .sizeOffset = offset};
    };
    // `a` and `font` have an empty rule because only names in this table get an Element, and
    // theirs is filled by applyAttributes().
    static const QHash<QString, Rule> table{
        {"a", {}},
        {"font", {}},
        {"b", {.bold = true}},
        {"strong", {.bold = true}},
        {"i", {.italic = true}},
        {"em", {.italic = true}},
        {"u", {.underline = true}},
        {"div", BLOCK},
        {"li", BLOCK},
        {"tr", BLOCK},
        {"p", SPACED},
        {"ul", SPACED},
        {"ol", SPACED},
        {"table", SPACED},
        {"blockquote", SPACED},
        {"pre", SPACED},
        {"h1", heading(8)},
        {"h2", heading(4)},
        {"h3", heading(2)},
        {"h4", heading(0)},
        {"h5", heading(0)},
        {"h6", heading(0)},
    };
    return table;
}

/// Turns the tags and the texts of a fragment, in their order, into a RichText.
class HtmlReader {
public:
    RichText read(const QString& html);

private:
    struct Element {
        QString name;
        // Holds the sum of this element and all that enclose it, so the innermost one alone tells
        // how words look.
        RichText::Look look;
        Qt::Alignment alignment = Qt::AlignLeft;
        Marker itemMarker = Marker::Bullet;
        Marker marker = Marker::None;
    };

    void openTag(const QString& name, const QString& attributes);
    void closeTag(const QString& name);
    void applyAttributes(Element& element, const QString& attributes);
    QString attribute(const QString& attributes, QStringView name);
    QString decoded(QStringView text);

    void addSource(QStringView source);
    void addWords(const QString& words);
    void addRun(QStringView words);
    void breakLine();
    void endBlock(bool isSpaced);
    RichText::Paragraph& paragraph();

    RichText m_text;
    // The first element stands for the text outside all tags and is never removed, so last() is
    // valid at any time.
    QList<Element> m_open{Element()};
    QHash<QString, QString> m_entities;
    QString m_hiddenUntil;
    qsizetype m_characters = 0;
    qsizetype m_paragraphLength = 0;
    qsizetype m_pieces = 0;
    bool m_isInParagraph = false;
    // Remembered until a paragraph begins, so the gap survives empty blocks between two texts.
    bool m_isGapDue = false;
    bool m_isAfterBreakingTag = true;
};

RichText HtmlReader::read(const QString& html)
{
    // No tag reaches past the next "<", which keeps the search linear.
    static const QRegularExpression markup(
        R"(<!--.*?(?:-->|\z)|<[!?][^<>]*+>|<(/?)([a-z][\w:-]*+)(?=[\s/>]))"
        R"(((?:[^<>"']++|"[^"<]*+"|'[^'<]*+'|["'])*+)>)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);

    // A regular expression finds nothing in a text with half a surrogate pair.
    const QString source =
        QString::fromUtf8(html.toUtf8()).replace("\r\n", "\n").replace('\r', '\n');

    qsizetype position = 0;
    for (auto tags = markup.globalMatch(source); tags.hasNext() && m_text.isComplete;) {
        const QRegularExpressionMatch tag = tags.next();
        addSource(QStringView(source).sliced(position, tag.capturedStart() - position));
        position = tag.capturedEnd();
        // Comments and declarations match without a name and reach openTag() with an empty one,
        // which has no rule. Inside hidden text only closing tags are looked at.
        if (tag.capturedLength(1) > 0)
            closeTag(tag.captured(2).toLower());
        else if (m_hiddenUntil.isEmpty())
            openTag(tag.captured(2).toLower(), tag.captured(3));
    }
    addSource(QStringView(source).sliced(position));

    // Line breaks at the end leave empty paragraphs, while those in the middle stay: two `br`
    // between "a" and "b" give "a", an empty paragraph and "b".
    while (!m_text.paragraphs.isEmpty() && m_text.paragraphs.last().runs.isEmpty())
        m_text.paragraphs.removeLast();
    if (!m_text.isComplete)
        m_text.paragraphs.append({.runs = {{"…", {}}}});
    return m_text;
}

void HtmlReader::openTag(const QString& name, const QString& attributes)
{
    static const QSet<QString> hidden{"script", "style", "title"};
    const bool isEmpty = attributes.endsWith('/');

    if (hidden.contains(name) && !isEmpty)
        m_hiddenUntil = name;
    else if (name == "br")
        breakLine();
    else if (name == "hr")
        endBlock(true);
    else if (name == "img")
        addWords(attribute(attributes, u"alt").simplified());
    else if ((name == "td" || name == "th") && m_isInParagraph)
        addWords(" ");

    const auto rule = rules().constFind(name);
    if (rule == rules().cend())
        return;
    // These are often left open, and end where the next of their kind begins.
    if (name == m_open.last().name && (name == "p" || name == "li" || name == "a"))
        closeTag(name);
    if (rule->isBlock)
        endBlock(rule->isSpaced);
    // A slash marks an element without content, but after an `a` it may belong to an unquoted
    // address, as in href=docs/, so the link is opened regardless.
    if (m_open.size() >= DEEPEST_NESTING || (isEmpty && name != "a"))
        return;

    // Starts from a copy of the enclosing element, so looks, alignment and markers are inherited:
    // an `ol` sets itemMarker to Number, and each `li` in it copies that into marker.
    Element element = m_open.last();
    element.name = name;
    element.look.bold |= rule->bold;
    element.look.italic |= rule->italic;
    element.look.underline |= rule->underline;
    element.look.sizeOffset += rule->sizeOffset;
    if (name == "ul" || name == "ol")
        element.itemMarker = name == "ol" ? Marker::Number : Marker::Bullet;
    else if (name == "li")
        element.marker = element.itemMarker;
    applyAttributes(element, attributes);
    m_open.append(element);
}

void HtmlReader::closeTag(const QString& name)
{
    if (!m_hiddenUntil.isEmpty()) {
        if (name == m_hiddenUntil)
            m_hiddenUntil.clear();
        return;
    }
    if (const Rule rule = rules().value(name); rule.isBlock)
        endBlock(rule.isSpaced);
    // Also drops whatever was left open inside: with `b` and then `i` open, closing `b` shrinks
    // the stack from 3 to 1. A name that is not open leaves the stack alone.
    for (qsizetype depth = m_open.size() - 1; depth > 0; --depth) {
        if (m_open[depth].name == name)
            return m_open.resize(depth);
    }
}

void HtmlReader::applyAttributes(Element& element, const QString& attributes)
{
    static const QHash<QString, Qt::Alignment> alignments{{"left", Qt::AlignLeft},
                                                          {"center", Qt::AlignHCenter},
                                                          {"right", Qt::AlignRight},
                                                          {"justify", Qt::AlignJustify}};
    element.alignment =
        alignments.value(attribute(attributes, u"align").toLower(), element.alignment);

    RichText::Look& look = element.look;
    if (element.name == "font") {
        if (const QColor color(attribute(attributes, u"color")); color.isValid())
            look.color = color;
        const QString size = attribute(attributes, u"size").remove("px");
        const int pixels = std::clamp(size.toInt(), -LARGEST_SIZE, LARGEST_SIZE);
        // A signed size adds to the offsets around it; a plain one replaces them, so size 20
        // inside an `h1` gives 20, not 28. Text that is not a number has become 0 and changes
        // nothing.
        if (size.startsWith('+') || size.startsWith('-')) {
            look.sizeOffset += pixels;
        } else if (pixels > 0) {
            look.pixelSize = pixels;
            look.sizeOffset = 0;
        }
    } else if (element.name == "a") {
        const QString href = attribute(attributes, u"href");
        const bool isLink = !href.isEmpty() && m_text.hrefs.size() < RichText::MOST_LINKS;
        // The index is taken before the address is appended. Without an address, or beyond
        // MOST_LINKS, -1 also lifts a link that encloses this one.
        look.link = isLink ? m_text.hrefs.size() : -1;
        if (isLink)
            m_text.hrefs.append(href);
    }
}

QString HtmlReader::attribute(const QString& attributes, QStringView name)
{
    // The branch reset group puts the value in group 2 however it is quoted. Values are consumed
    // along with their names, so title="align=left" is not taken for an alignment.
    static const QRegularExpression pair(
        R"re(([^\s=]++)(?:\s*+=\s*+(?|"([^"]*+)"|'([^']*+)'|(\S*+)))?)re");
    for (const QRegularExpressionMatch& match : pair.globalMatch(attributes)) {
        if (match.capturedView(1).compare(name, Qt::CaseInsensitive) == 0)
            return decoded(match.capturedView(2));
    }
    return {};
}

QString HtmlReader::decoded(QStringView text)
{
    static const QRegularExpression entity("&#?[a-zA-Z0-9]{1,10};");

    const QString source = text.toString();
    QString result;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : entity.globalMatch(source)) {
        // Qt knows the names, and is given nothing here but one of them.
        const QString name = match.captured();
        // The dots keep a blank such as that of &#32; from being trimmed at the edge, and are cut
        // off again.
        if (!m_entities.contains(name) && m_entities.size() < MOST_ENTITY_KINDS)
            m_entities[name] =
                QTextDocumentFragment::fromHtml('.' + name + '.').toRawText().mid(1).chopped(1);
        result += text.sliced(position, match.capturedStart() - position);
        result += m_entities.value(name, name);
        position = match.capturedEnd();
    }
    return result += text.sliced(position);
}

void HtmlReader::addSource(QStringView source)
{
    if (source.isEmpty() || !m_hiddenUntil.isEmpty() || !m_text.isComplete)
        return;

    // The newline after a tag that breaks the line only lays out the source.
    if (m_isAfterBreakingTag) {
        const auto words =
            std::ranges::find_if_not(source, [](QChar each) { return each.isSpace(); });
        if (source.first(words - source.begin()).contains('\n'))
            source = QStringView(words, source.end());
    }

    bool isFirst = true;
    for (const QStringView line : source.tokenize(u'\n')) {
        if (!std::exchange(isFirst, false)) {
            breakLine();
            // breakLine() has just set this as if for a tag. A written newline must not swallow
            // the next one.
            m_isAfterBreakingTag = false;
        }
        addWords(decoded(line));
        if (!m_text.isComplete)
            return;
    }
}

void HtmlReader::addWords(const QString& words)
{
    // A text document takes some of these for the ends of its paragraphs and frames.
    const auto isReserved = [](QChar each) {
        return (each.category() == QChar::Other_Control && each != '\t') || each.isNonCharacter()
            || each == QChar::ObjectReplacementCharacter || each == QChar::ParagraphSeparator;
    };
    const qsizetype room =
        m_pieces < RichText::MOST_PIECES ? RichText::MOST_CHARACTERS - m_characters : 0;
    if (words.size() > room)
        m_text.isComplete = false;
    const QString kept = words.left(room).removeIf(isReserved);

    for (QStringView rest = kept; !rest.isEmpty();) {
        // Laying a paragraph out can take the square of its length, so an endless one is parted.
        paragraph();
        // Take 3,990 characters in the paragraph and 30 more, whose last blank within the first 10
        // is at index 6: 7 go here and 23 into the next paragraph. In a full paragraph the length
        // is 0, so nothing is added and the next round starts a new one.
        qsizetype length = std::min(rest.size(), RichText::LONGEST_PARAGRAPH - m_paragraphLength);
        if (length < rest.size()) {
            if (const qsizetype blank = rest.first(length).lastIndexOf(' '); blank >= 0)
                length = blank + 1;
            else if (length > 0 && rest[length].isLowSurrogate())
                --length;
        }
        addRun(rest.first(length));
        rest = rest.sliced(length);
        // False closes the full paragraph, so that paragraph() starts another and resets
        // m_paragraphLength; without it the loop would not end.
        m_isInParagraph = rest.isEmpty();
    }
}

void HtmlReader::addRun(QStringView words)
{
    if (words.isEmpty())
        return;
    QList<RichText::Run>& runs = paragraph().runs;
    // Looks are compared, not tags, so neighbouring `b` elements share a run, while two links
    // differ by their index.
    if (runs.isEmpty() || runs.last().look != m_open.last().look) {
        runs.append({{}, m_open.last().look});
        ++m_pieces;
    }
    runs.last().text += words;
    m_characters += words.size();
    m_paragraphLength += words.size();
    m_isAfterBreakingTag = false;
}

void HtmlReader::breakLine()
{
    if (m_pieces >= RichText::MOST_PIECES) {
        m_text.isComplete = false;
    } else if (paragraph().marker == Marker::None) {
        // The call above has made a paragraph if none was open, so a second break in a row leaves
        // an empty line.
        m_isInParagraph = false;
    } else {
        // A new paragraph would get a marker of its own.
        addWords(QChar(QChar::LineSeparator));
        // addRun() counts a piece only for a new run, so without this the breaks within one item
        // would be bounded by characters alone.
        ++m_pieces;
    }
    m_isAfterBreakingTag = true;
}

void HtmlReader::endBlock(bool isSpaced)
{
    if (m_isInParagraph && !paragraph().runs.isEmpty()) {
        QString& last = paragraph().runs.last().text;
        // One character stays, so that no run is left without text.
        while (last.size() > 1 && last.back().isSpace())
            last.chop(1);
    }
    m_isInParagraph = false;
    m_isGapDue |= isSpaced;
    m_isAfterBreakingTag = true;
}

/// The one that is being filled.
RichText::Paragraph& HtmlReader::paragraph()
{
    if (!std::exchange(m_isInParagraph, true)) {
        const bool isSpaced = std::exchange(m_isGapDue, false) && !m_text.paragraphs.isEmpty();
        // Alignment and marker are fixed here, by what is open when the first words or break
        // arrive.
        m_text.paragraphs.append({{}, m_open.last().alignment, m_open.last().marker, isSpaced});
        m_paragraphLength = 0;
        ++m_pieces;
    }
    return m_text.paragraphs.last();
}

} // namespace

RichText RichText::fromHtml(const QString& html)
{
    return HtmlReader().read(html);
}

RichText RichText::fromPlainText(const QString& text)
{
    // Escaping hides every tag from the reader, and decoded() brings the characters back after the
    // tags have been sought. Newlines between words still part paragraphs, and the bounds hold as
    // for HTML.
    return fromHtml(text.toHtmlEscaped());
}

QString RichText::plainText() const
{
    QStringList lines;
    for (const Paragraph& paragraph : paragraphs) {
        lines.emplaceBack();
        for (const Run& run : paragraph.runs)
            lines.last() += run.text;
    }
    return lines.join('\n').replace(QChar::LineSeparator, '\n');
}

} // namespace platform
