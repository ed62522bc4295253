#pragma once

#include "platform/device/Timer.h"
#include "platform/ui/controls/ListBase.h"

namespace app {

/// The inbox's rows. They tell it which MessageVO the user wants to open or to delete.
class MessageList : public platform::ListBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        bool isListEditable READ isListEditable WRITE setListEditable NOTIFY isListEditableChanged)
    /// The skin reports it. A drag that ends on the row where it began is no tap.
    Q_PROPERTY(bool isDragged MEMBER m_isDragged NOTIFY isDraggedChanged)
    /// The Flickable that holds the rows.
    Q_PROPERTY(QQuickItem* dataGroup READ dataGroup NOTIFY dataGroupChanged)

public:
    static constexpr auto SELECTED_MESSAGEID_CHANGED = "selectedMessageIDChanged";
    static constexpr auto SELECTED_DELETEID_CHANGED = "selectedDeleteIDChanged";

    explicit MessageList(QQuickItem* parent = nullptr);

    bool isListEditable() const { return m_isListEditable; }
    void setListEditable(bool editable);

    const QString& selectedMessageID() const { return m_selectedMessageID; }
    const QString& selectedDeleteID() const { return m_selectedDeleteID; }
    QQuickItem* dataGroup() const { return m_dataGroup; }

    /// Selects the message a moment later, so that quick taps open one message once. Nothing is
    /// selected in edit mode, or once the inbox has left the display.
    Q_INVOKABLE void selectMessage(const QString& id);
    Q_INVOKABLE void selectForDeletion(const QString& id);

    /// Takes the message, since a date that passes through QML moves to the device's zone.
    Q_INVOKABLE QString dateTextOf(QObject* message) const;

    /// A place in the tab order: a row's index, and which of the row's controls.
    struct RowFocus {
        int row;
        qsizetype stop;
        /// Whether the control showed its focus ring.
        bool isShown = false;
    };
    /// Where the control lies, if in a row.
    std::optional<RowFocus> rowFocusOf(QQuickItem* control) const;
    /// Gives the focus to that control of the row, or to the row's last, as Tab would. Nothing
    /// happens while the row is not made.
    void focusRow(const RowFocus& focus);

signals:
    /// Up or down. The skin reports it.
    void swiped();

    void isListEditableChanged();
    void isDraggedChanged();
    void dataGroupChanged();

protected:
    void partAdded(const QString& name, QObject* part) override;

private:
    QQuickItem* rowItem(int row) const;

    bool m_isListEditable = false;
    bool m_isDragged = false;
    QString m_selectedMessageID;
    QString m_selectedDeleteID;
    platform::Timer m_showMessageDetailTimer;

    QPointer<QQuickItem> m_dataGroup;
    QPointer<QQuickItem> m_scroller;
    QPointer<QQuickItem> m_dropIndicator;
};

} // namespace app
