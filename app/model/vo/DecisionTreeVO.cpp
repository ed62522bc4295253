/*
 * Reads the decision tree's screens and links on first use and keeps them for later calls. Screens
 * are read before links, since both ends of a link are checked against them.
 */
#include "app/model/vo/DecisionTreeVO.h"

#include "app/base/enums/DecisionTreeScreenType.h"
#include "app/model/vo/MendrelLevelVO.h"

#include <QRegularExpression>

#include <algorithm>

namespace app {

namespace {

bool hasScreen(const DecisionTreeVO::Screens& screens, int id)
{
    return std::ranges::any_of(screens, [id](const auto& screen) { return screen->id() == id; });
}

/// A misspelt placeholder would otherwise show the employee a "$" without an amount.
void checkPlaceholders(const ContentEntry& entry, const QString& content)
{
    // The first alternative captures the name in a complete placeholder; the second catches any
    // other double brace and captures nothing. So "{{{level}}}" looks up "level", while
    // "{{level}}" looks up an empty name, which no property has, and is refused.
    static const QRegularExpression placeholder(R"(\{\{\{(\w+)\}\}\}|\{\{)");
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(content)) {
        entry.require(
            MendrelLevelVO::staticMetaObject.indexOfProperty(qPrintable(match.captured(1))) >= 0,
            "write each placeholder as a field of coverageLevels.json in three braces, such as "
            "{{{level}}}.");
    }
}

DecisionTreeVO::Screens readScreens(const ContentFile& file)
{
    const QStringList types{DecisionTreeScreenType::ROOT, DecisionTreeScreenType::QUESTION,
                            DecisionTreeScreenType::ANSWER, DecisionTreeScreenType::POP_UP};
    DecisionTreeVO::Screens screens;
    for (const ContentEntry& entry : file.entries()) {
        auto screen = std::make_unique<DecisionTreeScreenVO>();
        entry.readInto(*screen);
        // The default id of -1 fails the first test, so a screen without an id is refused. The
        // screen joins the list only after this check, or it would count as its own duplicate.
        entry.require(screen->id() > 0 && !hasScreen(screens, screen->id()),
                      "give the screen an \"id\" above 0 that no other screen has.");
        entry.require(types.contains(screen->type()),
                      "set \"type\" to one of " + types.join(", ") + ".");
        checkPlaceholders(entry, screen->content());
        screens.push_back(std::move(screen));
    }
    return screens;
}

QList<DecisionTreeLinkVO> readLinks(const ContentFile& file, const DecisionTreeVO::Screens& screens)
{
    QList<DecisionTreeLinkVO> links;
    for (const ContentEntry& entry : file.entries()) {
        const auto link = entry.record<DecisionTreeLinkVO>();
        for (const int id : {link.screenId, link.destinationScreenId}) {
            // NO_SCREEN is allowed at either end. An id of 0 is refused, because no screen can
            // have it.
            entry.require(id == DecisionTreeLinkVO::NO_SCREEN || hasScreen(screens, id),
                          QString("add screen %1 to screens.json, or name another.").arg(id));
        }
        links.append(link);
    }
    return links;
}

} // namespace

DecisionTreeVO::DecisionTreeVO(QString contentFolder)
    : m_contentFolder(std::move(contentFolder))
{
}

const DecisionTreeVO::Content& DecisionTreeVO::content() const
{
    if (!m_content) {
        auto screens = readScreens(ContentFile(m_contentFolder + "/decisionTree/screens.json"));
        auto links = readLinks(ContentFile(m_contentFolder + "/decisionTree/links.json"), screens);
        // Stored only once both files have been read. If either throws, m_content stays empty and
        // the next call reads the files again.
        m_content = Content{std::move(screens), std::move(links)};
    }
    return *m_content;
}

} // namespace app
