#pragma once

#include "platform/core/ListModel.h"

#include <QObject>
#include <QString>

#include <optional>

namespace app {

class HelpTopicVO;

/// One question of a help topic, with its answer.
class HelpQuestionVO : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString topicLabel READ topicLabel CONSTANT)
    Q_PROPERTY(QString topicID READ topicID CONSTANT)
    Q_PROPERTY(QString questionLabel READ questionLabel CONSTANT)
    Q_PROPERTY(QString questionID READ questionID CONSTANT)
    Q_PROPERTY(QString questionContent READ questionContent CONSTANT)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setSelected NOTIFY isSelectedChanged)

public:
    /// The topic owns the question.
    HelpQuestionVO(HelpTopicVO& topic, QString id, QString label, QString content);

    const QString& topicLabel() const;
    const QString& topicID() const;
    const QString& questionLabel() const { return m_label; }
    /// Its place in the topic, counted from 0.
    const QString& questionID() const { return m_id; }
    /// The answer, an HTML fragment.
    const QString& questionContent() const { return m_content; }

    /// True for the one question that was chosen last.
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool isSelected);

signals:
    void isSelectedChanged();

private:
    const HelpTopicVO& m_topic;
    QString m_id;
    QString m_label;
    QString m_content;
    bool m_isSelected = false;
};

/// A heading of the help screen, with its questions.
class HelpTopicVO : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString topicLabel READ topicLabel CONSTANT)
    Q_PROPERTY(QString topicID READ topicID CONSTANT)
    Q_PROPERTY(platform::ListModelBase* topicQuestions READ topicQuestions CONSTANT)

public:
    HelpTopicVO(QString id, QString label, QObject* parent = nullptr);

    const QString& topicLabel() const { return m_label; }
    /// Its place among the topics, counted from 0.
    const QString& topicID() const { return m_id; }
    platform::ListModel<HelpQuestionVO*>* topicQuestions() const { return m_questions; }

private:
    QString m_id;
    QString m_label;
    platform::ListModel<HelpQuestionVO*>* m_questions;
};

/// The help topics, with the texts that the "HelpContents" bundle holds when it is made.
class HelpVO : public QObject {
    Q_OBJECT
    Q_PROPERTY(platform::ListModelBase* helpTopics READ helpTopics CONSTANT)

public:
    /// `questionCounts` has an entry for each topic; a topic beyond its end has no questions.
    explicit HelpVO(int topicCount = 0, const std::optional<QList<int>>& questionCounts = {});

    /// Null when made without topics or without counts.
    platform::ListModel<HelpTopicVO*>* helpTopics() const { return m_topics; }

private:
    platform::ListModel<HelpTopicVO*>* m_topics = nullptr;
};

} // namespace app
