#pragma once

#include <QString>

class QAccessibleInterface;
class QQuickItem;

namespace kit {

/// What kind of thing a component is to the screen reader. It goes by the accessible role, so a
/// new control needs no entry here.
class UIComponentType final {
public:
    enum Id {
        NA = -1,
        LABEL = 0,
        LINK = 1,
        INFOICON = 2,
        SLIDER = 3,
        BUTTON = 10,
        IMAGE = 11,
        CHART = 12,
        RADIOBUTTON = 13,
        TEXTINPUT = 100,
        COMBOBOX = 101,
        STEPPER = 102,
    };

    explicit UIComponentType(QQuickItem* component);

    /// What stands for the component in the accessibility tree: itself, or else its skin.
    static QAccessibleInterface* accessibleOf(QQuickItem* component);

    /// The words that are spoken before the component's own.
    QString toString() const;

    bool NeedsToBeRead() const { return m_id != NA; }
    bool IsSimple() const { return m_id < BUTTON; }
    bool ReadChildren() const { return m_id == NA; }
    Id TypeId() const { return m_id; }

private:
    Id m_id;
};

} // namespace kit
