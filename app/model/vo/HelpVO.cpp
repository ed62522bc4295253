/*
 * Builds the help topics and their questions from the texts in the resource bundle. The caller
 * supplies only the counts; the keys follow from the position of each topic and question. Each
 * object is a QObject child of the one above it, so deleting the HelpVO deletes them all.
 */
#include "app/model/vo/HelpVO.h"

#include "app/base/utils/Bundles.h"
#include "platform/core/Tracked.h"
#include "platform/device/Runtime.h"

namespace app {

namespace {

/// The bundle counts topics and questions from 1: "helpTopic1Label", "helpTopic1Q2".
QString helpText(int topicIndex, const QString& field)
{
    const auto key = QString("helpTopic%1%2").arg(topicIndex + 1).arg(field);
    return platform::runtime().resources().getString(Bundles::HELP_CONTENTS, key);
}

} // namespace

HelpQuestionVO::HelpQuestionVO(HelpTopicVO& topic, QString id, QString label, QString content)
    : QObject(&topic)
    , m_topic(topic)
    , m_id(std::move(id))
    , m_label(std::move(label))
    , m_content(std::move(content))
{
}

const QString& HelpQuestionVO::topicLabel() const
{
    return m_topic.topicLabel();
}

const QString& HelpQuestionVO::topicID() const
{
    return m_topic.topicID();
}

void HelpQuestionVO::setSelected(bool isSelected)
{
    platform::updateAndNotify(this, m_isSelected, isSelected, &HelpQuestionVO::isSelectedChanged);
}

HelpTopicVO::HelpTopicVO(QString id, QString label, QObject* parent)
    : QObject(parent)
    , m_id(std::move(id))
    , m_label(std::move(label))
    , m_questions(new platform::ListModel<HelpQuestionVO*>({}, this))
{
}

HelpVO::HelpVO(int topicCount, const std::optional<QList<int>>& questionCounts)
{
    // With no topics or no counts, m_topics is not created here.
    if (topicCount == 0 || !questionCounts)
        return;

    m_topics = new platform::ListModel<HelpTopicVO*>({}, this);
    for (int topicIndex = 0; topicIndex < topicCount; ++topicIndex) {
        auto* topic =
            new HelpTopicVO(QString::number(topicIndex), helpText(topicIndex, "Label"), this);
        // QList::value gives 0 past the end of the list. With 3 topics and the counts 2 and 1, the
        // third topic gets a label but no questions.
        for (int index = 0; index < questionCounts->value(topicIndex); ++index) {
            // Ids count from 0 but keys from 1: the first question of the first topic has the id
            // "0" and the texts "helpTopic1Q1" and "helpTopic1A1".
            const QString number = QString::number(index + 1);
            topic->topicQuestions()->append(new HelpQuestionVO(*topic, QString::number(index),
                                                               helpText(topicIndex, "Q" + number),
                                                               helpText(topicIndex, "A" + number)));
        }
        m_topics->append(topic);
    }
}

} // namespace app
