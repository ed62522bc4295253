#pragma once

#include <QObject>
#include <QString>

namespace app {

/// One tappable row under the text of a decision-tree screen.
struct DecisionTreeLinkVO {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(int screenId MEMBER screenId)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(int destinationScreenId MEMBER destinationScreenId)

public:
    static constexpr int NO_SCREEN = -1;
    static constexpr auto TYPE_ANSWER_LINK = "answerLink";
    static constexpr auto TYPE_LINK = "link";
    static constexpr auto TYPE_BUTTON = "button";
    static constexpr auto ICON_PLUS = "plus";

    int id = -1;
    QString type{};
    int screenId = NO_SCREEN; ///< Where the row is shown.
    QString icon{};
    QString label{};
    int destinationScreenId = NO_SCREEN;

    bool operator==(const DecisionTreeLinkVO&) const = default;
};

} // namespace app
