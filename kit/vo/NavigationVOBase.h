#pragma once

#include <QHash>
#include <QObject>

namespace kit {

/// Where the user is and has been. A state that has not been set is the empty text.
class NavigationVOBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(QHash<QString, bool> statesTraversed READ statesTraversed NOTIFY stateChanged)
    Q_PROPERTY(QString statePrevious READ statePrevious NOTIFY stateChanged)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool isCurrentViewValid MEMBER m_isCurrentViewValid NOTIFY isCurrentViewValidChanged)
    Q_PROPERTY(
        bool isNextButtonVisible MEMBER m_isNextButtonVisible NOTIFY isNextButtonVisibleChanged)

public:
    explicit NavigationVOBase(QHash<QString, bool> statesTraversed = {});

    const QHash<QString, bool>& statesTraversed() const { return m_statesTraversed; }
    const QString& statePrevious() const { return m_statePrevious; }
    const QString& state() const { return m_state; }
    /// The old state becomes the previous one, also when it equals the new.
    void setState(QString state);

signals:
    void stateChanged();
    void isCurrentViewValidChanged();
    void isNextButtonVisibleChanged();

protected:
    virtual void updateStatesTraverse();

private:
    QHash<QString, bool> m_statesTraversed;
    QString m_statePrevious;
    QString m_state;
    bool m_isCurrentViewValid = true;
    bool m_isNextButtonVisible = true;
};

} // namespace kit
