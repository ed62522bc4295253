#pragma once

#include "platform/ui/controls/RadioButtonGroupBase.h"
#include "platform/ui/controls/ToggleButton.h"

namespace platform {

/// One choice of the group that it names. The arrow keys move the selection within the group.
class RadioButton : public platform::ToggleButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(platform::RadioButtonGroupBase* group READ group WRITE setGroup NOTIFY groupChanged)
    /// What the group's selected value is while this button is selected.
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString toolTip READ toolTip WRITE setToolTip NOTIFY toolTipChanged)

public:
    explicit RadioButton(QQuickItem* parent = nullptr);
    ~RadioButton() override;

    RadioButtonGroupBase* group() const { return m_group; }
    void setGroup(RadioButtonGroupBase* group);
    const QVariant& value() const { return m_value; }
    void setValue(const QVariant& value);
    const QString& toolTip() const { return m_toolTip; }
    void setToolTip(const QString& toolTip);

signals:
    void groupChanged();
    void valueChanged();
    void toolTipChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<RadioButtonGroupBase> m_group;
    QVariant m_value;
    QString m_toolTip;
};

} // namespace platform
