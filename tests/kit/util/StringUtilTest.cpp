/*
 * Checks text helpers: filtering by allowed characters, random texts, padding, wording for people
 * and plurals, and resource texts with tokens. Many cases concern input that gives no result,
 * where an empty text and a null one are kept apart.
 */
#include "kit/util/StringUtil.h"

#include "platform/text/ResourceManager.h"
#include "tests/support/TestRegistry.h"

#include <QRegularExpression>

using kit::StringUtil;

class StringUtilTest : public QObject {
    Q_OBJECT

private slots:
    void keepsOnlyAllowedCharacters()
    {
        // Makes a Qt warning fail the test, so an unusable pattern has to be dealt with without
        // being logged.
        QTest::failOnWarning(QRegularExpression(".*"));
        QCOMPARE(StringUtil::formatString("12a.5-", "0-9"), "125");
        QCOMPARE(StringUtil::formatString("12a.5-", "-0-9\\."), "12.5-");
        QCOMPARE(StringUtil::formatString("12a.5-", ""), "12a.5-");
        // A reversed range is no valid pattern; the text then stays as it is, as with an empty
        // pattern.
        QCOMPARE(StringUtil::formatString("12a.5-", "9-0"), "12a.5-");
    }

    void makesRandomAlphaNumericTexts()
    {
        const QString text = StringUtil::generateRandomString();
        QCOMPARE(text.size(), 15);
        QVERIFY(StringUtil::isAlphaNumeric(text));
        // Two equal texts of 15 random characters are too unlikely to matter.
        QVERIFY(text != StringUtil::generateRandomString());
        QCOMPARE(StringUtil::generateRandomString(-1), "");

        // The last one matters for a regular expression, where `$` also matches before a final
        // line break.
        for (const char* other : {"", "a b", "é", "a\n"})
            QVERIFY(!StringUtil::isAlphaNumeric(other));
    }

    void padsWithTwoSpacesForEachMissingCharacter()
    {
        // Two characters are missing, so four spaces go in front.
        QCOMPARE(StringUtil::appendSpaceToText("7", 3), "    7");
        QCOMPARE(StringUtil::appendSpaceToText("1234", 3), "1234");
        // The longest text, "100", sets the width; `endAppend` puts the spaces behind.
        QCOMPARE(StringUtil::formatTextAsLongestText("7", {"99", "100", "8"}, "endAppend"),
                 "7    ");
        QCOMPARE(StringUtil::formatTextAsLongestText("7", {}), "7");
    }

    void wordsPeopleAndPlurals()
    {
        QCOMPARE(StringUtil::nameReference(1, "", false), "your partner");
        QCOMPARE(StringUtil::nameReference(2, "Ann"), "Ann");
        QVERIFY(StringUtil::nameReference(2, "").isNull());
        QCOMPARE(StringUtil::appendSToEnd(0, ""), "Your");
        // A name that ends in S, in either case, gets the apostrophe alone.
        QCOMPARE(StringUtil::appendSToEnd(0, "JAMES"), "JAMES'");
        QCOMPARE(StringUtil::appendSToEnd(1, "Ann"), "Ann's");
        QCOMPARE(StringUtil::checkIfWorthAppendingS("Years", 1), "Year");
        // The ending is taken off and a small `s` put back for amounts other than 1, so capitals
        // are not kept.
        QCOMPARE(StringUtil::checkIfWorthAppendingS("YEARS", 1.5), "YEARs");
        QCOMPARE(StringUtil::setSingularity("Weeks", false), "Weeks");
        QCOMPARE(StringUtil::capitalizeFirstCharacter("élan vital"), "Élan vital");
        QCOMPARE(StringUtil::capitalizeFirstCharacter(""), "");
    }

    void countsTheLastCharacterToo()
    {
        // The text ends in the character, which a count of the parts between could miss.
        QCOMPARE(StringUtil::countStringOccurence(".1.2.", '.'), 3);
    }

    void replacesTheFirstTokenOfAResourceText()
    {
        platform::ResourceManager resources;
        resources.addResourceBundle(
            {"en_US", "b", {{"ask", "Is [x] [x]?"}, {"y", "on"}, {"n", "off"}}});

        // The flag is false, so the text of `n` is used, and the second token stays.
        QCOMPARE(StringUtil::getResourceStringByFlag(resources, "b", "ask", "[x]", "y", "n", false),
                 "Is off [x]?");
        QVERIFY(
            StringUtil::getResourceStringReplacingToken(resources, "b", "no", "", "y").isNull());
    }
};

OSTREL_TEST(StringUtilTest)
#include "StringUtilTest.moc"
