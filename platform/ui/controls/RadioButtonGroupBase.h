#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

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
    /// Selects the button that has the value, or else none until one is given that value.
    void setSelectedValue(const QVariant& value);
    /// Whether a value that was set waits for a button to be given it.
    bool awaitsValue() const;

signals:
    void selectionChanged();
    /// The user has selected a button.
    void changed();

protected:
    /// The first button whose value loosely equals the value, one of the same kind before others:
    /// false chooses a button of false over one of 0. None for none.
    RadioButton* buttonWith(const QVariant& value) const;

private:
    friend class RadioButton;

    void addButton(RadioButton& button);
    void removeButton(RadioButton& button);
    /// The next button that can be used, going round in the direction of `step`, or null.
    RadioButton* neighbourOf(const RadioButton& button, int step) const;

    void select(RadioButton* button);
    void follow(RadioButton& button);

    QList<RadioButton*> m_buttons;
    RadioButton* m_selection = nullptr;
    QVariant m_awaitedValue;
};

} // namespace platform
