#pragma once

#include "platform/core/Tracked.h"
#include "platform/ui/controls/ToggleButton.h"

#include <QQmlComponent>

namespace platform {

/// One button of a ButtonBar. It shows its item's `label`.
class ButtonBarButton : public platform::ToggleButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ButtonBarButton(QQuickItem* parent = nullptr);

    const QVariant& item() const { return m_item; }
    /// Also follows the item's `enabled`, if it has one.
    void setItem(const QVariant& item);

private:
    QVariant m_item;
};

/// A row of equally wide buttons, one for each item, of which a click selects one. The skin gives
/// the row
/// (`dataGroup`) and the factories of its first, middle and last buttons.
class ButtonBar : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(
        int selectedIndex MEMBER m_selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    explicit ButtonBar(QQuickItem* parent = nullptr);

    void setDataProvider(QVariantList items);
    int count() const { return int(m_items->size()); }
    /// The items' buttons, which are made now if they are due.
    const QList<ButtonBarButton*>& buttons();

    /// -1 for none.
    void setSelectedIndex(int index);

signals:
    void countChanged();
    void selectedIndexChanged();

protected:
    void commitProperties() override;
    void updateDisplayList(const QSizeF& size) override;
    void detachSkin() override;

private:
    void applyItems();
    ButtonBarButton* makeButton(int index);
    void showSelection();

    Tracked<QVariantList> m_items;
    int m_selectedIndex = -1;
    QList<ButtonBarButton*> m_buttons;
    QPointer<QQuickItem> m_dataGroup;
    QPointer<QQmlComponent> m_firstButton;
    QPointer<QQmlComponent> m_middleButton;
    QPointer<QQmlComponent> m_lastButton;
};

} // namespace platform
