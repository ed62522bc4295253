/*
 * Checks how HTML is turned into paragraphs of styled runs with markers and links, and how that is
 * written into a QTextDocument. Small fragments pin down words and looks, then repeated pieces
 * test the size limits and random mixtures the rest. All input passes through
 * RichText::fromHtml(); the random test hands the result on to RichTextLayout, whose document must
 * read exactly like plainText().
 */
#include "platform/text/RichText.h"

#include "platform/text/RichTextLayout.h"
#include "tests/support/TestRegistry.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>

using namespace platform;

class RichTextTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheWords_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("words");
        const auto row = [](const char* name, const QString& html, const QString& words) {
            QTest::newRow(name) << html << words;
        };

        // Two breaks in a row leave an empty line, but a break at the very end adds none.
        row("breaks", "a<br>b<BR/><br />c<br>", "a\nb\n\nc");
        row("newlines part paragraphs", "a\r\n\nb", "a\n\nb");
        // Line ends between tags are mere source layout, and an open item ends where the next
        // begins.
        row("source layout", "<p>a</p>\n <ul>\n  <li>b\n  <li>c<br>\nd</ul>\n", "a\nb\nc\nd");
        row("entities", "&lt;b&gt;&nbsp;&eacute;&#36;&#x1F600;&nope; R&D",
            "<b>\u00a0é$😀&nope; R&D");
        // A "<" that starts no known, finished tag stays in the text.
        row("no tags", "1 < 2 > 0 <me@example.com> <b", "1 < 2 > 0 <me@example.com> <b");
        row("a quoted bracket", "<a href='a>b'>c</a>", "c");
        row("not for reading",
            "<!DOCTYPE html><style>p{}</style><script><b>1</b></script>a<!-- <b> -->", "a");
        row("an image", "<img src='x.png' alt='Logo'>", "Logo");
        row("a table", "<table><tr><td>a<td>b<tr><td>c</table>", "a b\nc");
        row("half a surrogate pair", QString("<b>a</b>") + QChar(0xD800) + "<br>", "a?");
    }

    void keepsTheWords()
    {
        QFETCH(QString, html);
        QTEST(RichText::fromHtml(html).plainText(), "words");
    }

    void readsSizesAsPixelsAndGivesBareItemsBullets()
    {
        // The first item stands outside any list and still gets a bullet; the last one gets a
        // number although its tags are left open.
        const RichText text = RichText::fromHtml(
            "<li><b>a</b></li><font size=\"13\" color=#ff0000>b<font size='+2'>c</font></font>"
            "<ol><li><a HREF=\"event:[x y]&amp;\">d</a>");

        QCOMPARE(text.paragraphs.size(), 3);
        QCOMPARE(text.paragraphs[0].marker, RichText::Marker::Bullet);
        QVERIFY(text.paragraphs[0].runs[0].look.bold);
        QCOMPARE(text.paragraphs[1].marker, RichText::Marker::None);
        // The relative size is kept beside the inherited 13 pixels, not added to them. Comparing
        // the whole look also shows that nothing else was set, such as the bold of the item
        // before.
        QVERIFY(text.paragraphs[1].runs[1].look
                == (RichText::Look{.pixelSize = 13, .sizeOffset = 2, .color = Qt::red}));
        QCOMPARE(text.paragraphs[2].marker, RichText::Marker::Number);
        QCOMPARE(text.hrefs, {"event:[x y]&"});
    }

    void staysWithinItsBounds_data()
    {
        QTest::addColumn<QString>("piece");
        for (const char* piece :
             {"word", "<b>a</b>b", "<br>a", "<li>a", "<a href=x>a", "<a x=\"", "&#x41;a"})
            QTest::newRow(piece) << QString(piece);
    }

    void staysWithinItsBounds()
    {
        QFETCH(QString, piece);
        // With one repetition more than the character limit, even a piece that yields a single
        // character goes over it.
        const RichText text = RichText::fromHtml(piece.repeated(RichText::MOST_CHARACTERS + 1));

        QVERIFY(!text.isComplete);
        QVERIFY(text.plainText().size() < RichText::MOST_CHARACTERS + RichText::MOST_PIECES);
        QVERIFY(text.paragraphs.size() <= RichText::MOST_PIECES);
        // A paragraph may have no runs; value(0) then gives an empty one instead of reading out of
        // range.
        for (const RichText::Paragraph& paragraph : text.paragraphs)
            QVERIFY(paragraph.runs.value(0).text.size() <= RichText::LONGEST_PARAGRAPH);
        QVERIFY(text.hrefs.size() <= RichText::MOST_LINKS);
    }

    void givesADocumentOfNothingButTextForAnyInput()
    {
        // Some entities name characters with a meaning inside a QTextDocument: U+FFFC stands for
        // an embedded object and U+2029 ends a paragraph. Let through, they would make the
        // document differ from the plain text.
        const QStringList pieces =
            QString(
                "<|>|</|/>|\"|'|=| "
                "|\n|&|;|#|&#0;|&#xFFFC;|&#x2029;|&#xFDD0;|&#xD800;|&#99999999;|a|li|ol|<li>|</"
                "li>|<ol>|"
                "<p align=right>|<br>|<a href=x>|</a>|<font size=|-|99999999999|<img src=x.png>|"
                "<table background=x.png>|<p "
                "style='background:url(x.png)'>|<style>|</style>|<!--|-->|"
                "\u202e|\ufffc|\ufdd0|\t|word")
                .split('|');
        // The constant seed repeats the same mixtures in every run, so a failure can be
        // reproduced.
        QRandomGenerator random(1);
        // One document and one layout serve all rounds, so anything left over from the round
        // before would show up as well.
        QTextDocument document;
        RichTextLayout layout;
        for (int round = 0; round < 2000; ++round) {
            QString html;
            for (int count = random.bounded(40); count > 0; --count)
                html += pieces[random.bounded(pieces.size())];

            const RichText text = RichText::fromHtml(html);
            layout.write(document, text, Qt::blue, 1);
            QVERIFY2(document.toPlainText() == text.plainText(), qUtf8Printable(html));
            // No format may name an image, whether as content or as background, as the document
            // would then ask for that resource.
            for (const QTextFormat& format : document.allFormats())
                QVERIFY(!format.isImageFormat()
                        && !format.hasProperty(QTextFormat::BackgroundImageUrl));
            // A link has to cover at least one line, so one without any text must not be listed.
            for (const RichTextLayout::Link& link : layout.links())
                QVERIFY2(!layout.linesOf(link).isEmpty(), qUtf8Printable(html));
        }
    }
};

OSTREL_TEST(RichTextTest)
#include "RichTextTest.moc"
