#pragma once

#include "app/base/utils/ContentFile.h"
#include "app/model/vo/DecisionTreeLinkVO.h"
#include "app/model/vo/DecisionTreeScreenVO.h"

#include <QList>

#include <memory>
#include <optional>
#include <vector>

namespace app {

/// The whole "Use Ostrel Velder" guide. Starting the app does not need it, so its files are read
/// when a list is first asked for; a broken file then throws an Error that says what to fix.
class DecisionTreeVO {
public:
    using Screens = std::vector<std::unique_ptr<const DecisionTreeScreenVO>>;

    explicit DecisionTreeVO(QString contentFolder = ContentFile::BUILT_IN_FOLDER);

    const Screens& screens() const { return content().screens; }
    /// In the order in which a screen lists its rows.
    const QList<DecisionTreeLinkVO>& links() const { return content().links; }

private:
    struct Content {
        Screens screens;
        QList<DecisionTreeLinkVO> links;
    };

    const Content& content() const;

    QString m_contentFolder;
    mutable std::optional<Content> m_content;
};

} // namespace app
