#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace platform {

class RadioButton;

/// The radio buttons that name this group, of which at most one is selected.
class RadioButtonGroupBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariant selectedValue READ selectedValue WRITE setSelectedValue NOTIFY selectionChanged)

public:
    using QObject::QObject;

    /// None while no button is selected.
    QVariant selectedValue() const;
    /// Selects the button that the value chooses, or else none until a button is given that value.
    void setSelectedValue(const QVariant& value);
    /// Whether a value that was set waits for a button to be given it.
    bool awaitsValue() const;

signals:
    /// Another button is selected, or the selected one has another value: `selectedValue` changed.
    void selectionChanged();
    /// The user has selected a button.
    void changed();

protected:
    /// The button that a value chooses among those that loosely equal it: one of the value's own
    /// kind (Boolean, number or text) before others, so that false chooses a button of false over
    /// one of 0, and of those the last in the order of the buttons. None for a value that no button
    /// has; for none, the button of none.
    RadioButton* buttonWith(const QVariant& value) const;
    /// The button that shows that the group holds no value, or null.
    virtual RadioButton* buttonOfNone() const { return nullptr; }
    /// Puts the button last in the order that chooses between buttons of equal values. Buttons
    /// come in the order in which they joined the group.
    void placeLast(RadioButton& button);
    /// Runs `change`, which gives buttons their values, and chooses the selection only once all
    /// have theirs: a value that waits goes to the best of them, not to the first one given.
    void changeButtons(const std::function<void()>& change);

private:
    friend class RadioButton;

    void addButton(RadioButton& button);
    void removeButton(RadioButton& button);
    /// The next button that can be used, going round in the direction of `step`, or null.
    RadioButton* neighbourOf(const RadioButton& button, int step) const;

    void select(RadioButton* button);
    void followSelection(RadioButton& button);
    /// Gives a value that waits, or else the value that the model holds, the button that it chooses
    /// now. `isFill`: whether the buttons were given their values all at once.
    void settle(bool isFill);
    /// Signals a change of the selected button or of its value, once for each.
    void announce();

    QList<RadioButton*> m_buttons;
    RadioButton* m_selection = nullptr;
    QVariant m_awaitedValue;
    /// The value that the model holds, as far as the group knows: the one written last, or the
    /// value of the button that the user chose.
    QVariant m_heldValue;
    int m_changing = 0;
    /// What was last signalled. The button is compared only.
    const RadioButton* m_announcedButton = nullptr;
    QVariant m_announcedValue;
};

} // namespace platform
