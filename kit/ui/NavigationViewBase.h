#pragma once

#include "kit/ui/MediatedComponent.h"
#include "kit/vo/NavigationVOBase.h"

namespace kit {

class ValidationEvent;

/// The base of a view that shows where the user is, and raises requests to go elsewhere.
class NavigationViewBase : public kit::MediatedComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kit::NavigationVOBase* nvo READ nvo WRITE setNvo NOTIFY nvoChanged)
    /// The state of `nvo` as getViewStateFromNavState() names it, for a skin to follow.
    Q_PROPERTY(QString page READ page NOTIFY nvoChanged)

public:
    explicit NavigationViewBase(QQuickItem* parent = nullptr);

    NavigationVOBase* nvo() const { return m_nvo; }
    /// Announces every write, also of the same record.
    virtual void setNvo(NavigationVOBase* nvo);
    QString page() const;

    /// Enters the view's own state that is named after the navigation state, if it has one.
    virtual void updatePage(const QString& navigationState);
    /// "/states/help" gives "help".
    virtual QString getViewStateFromNavState(const QString& navigationState) const;

    bool isValid() const { return m_isValid; }
    /// In answer to an event, it announces only a changed result.
    virtual void validateView(const ValidationEvent* event = nullptr);
    virtual bool doValidation() { return true; }
    virtual void resetNavigationControl() {}

signals:
    void nvoChanged();

private:
    QPointer<NavigationVOBase> m_nvo;
    bool m_isValid = false;
};

} // namespace kit
