#pragma once

#include <QObject>
#include <QString>

namespace app {

/// One screen of the decision tree.
class DecisionTreeScreenVO : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id MEMBER m_id NOTIFY changed)
    Q_PROPERTY(QString type MEMBER m_type NOTIFY changed)
    Q_PROPERTY(QString header MEMBER m_header NOTIFY changed)
    Q_PROPERTY(QString content MEMBER m_content NOTIFY changed)

public:
    explicit DecisionTreeScreenVO(int id = -1, QString type = {}, QString header = {},
                                  QString content = {})
        : m_id(id)
        , m_type(std::move(type))
        , m_header(std::move(header))
        , m_content(std::move(content))
    {
    }

    /// Stable, because it ends the name of the screen's analytics page.
    int id() const { return m_id; }
    /// A DecisionTreeScreenType.
    const QString& type() const { return m_type; }
    const QString& header() const { return m_header; }
    /// An HTML fragment; empty for the root and the questions.
    const QString& content() const { return m_content; }

signals:
    void changed();

private:
    int m_id;
    QString m_type;
    QString m_header;
    QString m_content;
};

} // namespace app
