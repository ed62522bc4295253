#pragma once

#include "platform/ui/controls/ButtonBase.h"

namespace platform {

/// A button that a click selects and deselects. While it is selected, its skin states end in
/// "AndSelected".
class ToggleButton : public platform::ButtonBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
    /// Off, as in a row of tabs: a click leaves a selected button selected.
    Q_PROPERTY(bool allowDeselection MEMBER m_allowDeselection NOTIFY allowDeselectionChanged)

public:
    using ButtonBase::ButtonBase;

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

signals:
    void selectedChanged();
    void allowDeselectionChanged();
    /// The user has changed the selection.
    void toggled();

protected:
    void buttonReleased() override;
    QString getCurrentSkinState() override;

    bool m_allowDeselection = true;

private:
    bool m_selected = false;
};

} // namespace platform
