#pragma once

#include <QDateTime>
#include <QObject>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace app {

/// The state of a MessageVO, as a value.
struct MessageFields {
    QString id{};
    QString title{};
    QString content{}; ///< May hold simple HTML.
    bool isRead = false;
    bool isActive = true; ///< False while the message is the candidate for deletion.
    bool selected = false; ///< True for the message that was opened last.
    bool isEditable = false; ///< True while the list is in edit mode.
    QString dateStr = QStringLiteral("DD-MM-YYYY"); ///< Read by extractNotification() alone.
    QDateTime date{}; ///< See MessageTime.
};

/// One message of the inbox, with its marks.
class MessageVO : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY changed)
    Q_PROPERTY(bool isRead READ isRead WRITE setIsRead NOTIFY changed)
    Q_PROPERTY(bool isActive READ isActive WRITE setIsActive NOTIFY changed)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY changed)
    Q_PROPERTY(bool isEditable READ isEditable WRITE setIsEditable NOTIFY changed)
    Q_PROPERTY(QString dateStr READ dateStr WRITE setDateStr NOTIFY changed)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY changed)

public:
    static constexpr auto XML_ELEMENT = "message";

    /// `selected` and `isEditable`, which describe the screen and do not outlast a run.
    enum class ViewMarks { Kept, Cleared };

    /// An empty message, dated now.
    explicit MessageVO(QObject* parent = nullptr);
    explicit MessageVO(MessageFields fields, QObject* parent = nullptr);

    const MessageFields& fields() const { return m_fields; }

    const QString& id() const { return m_fields.id; }
    void setId(const QString& id);

    const QString& title() const { return m_fields.title; }
    void setTitle(const QString& title);

    const QString& content() const { return m_fields.content; }
    void setContent(const QString& content);

    bool isRead() const { return m_fields.isRead; }
    void setIsRead(bool read);

    bool isActive() const { return m_fields.isActive; }
    void setIsActive(bool active);

    bool selected() const { return m_fields.selected; }
    void setSelected(bool selected);

    bool isEditable() const { return m_fields.isEditable; }
    void setIsEditable(bool editable);

    const QString& dateStr() const { return m_fields.dateStr; }
    void setDateStr(const QString& text);

    const QDateTime& date() const { return m_fields.date; }
    void setDate(const QDateTime& date);

    /// The form of an id that reads back from XML as it was written.
    static QString storableId(const QString& id);

    void toXml(QXmlStreamWriter& xml, ViewMarks marks = ViewMarks::Kept) const;
    /// Reads the element whose start tag the reader is at, up to its end tag.
    void fromXml(QXmlStreamReader& xml);
    /// What fromXml sets; `dateStr` keeps its default. Safe on any thread.
    static MessageFields fieldsFromXml(QXmlStreamReader& xml);

    /// Fills the named fields from a text such as "id = 7;dateStr = 25-07-2012;", which holds them
    /// in that order, and then takes the date from `dateStr`.
    void extractNotification(const QString& text, const QStringList& fieldNames);

signals:
    void changed();

private:
    MessageFields m_fields;
};

} // namespace app
