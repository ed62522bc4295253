#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace platform {

/// A choice of one record among several, each shown by its `label`. A tap or the arrow keys move
/// the selection. Its skin derives from SpinnerListSkin.
class SpinnerList : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList labels READ labels NOTIFY labelsChanged)
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    using SkinnableComponent::SkinnableComponent;

    /// Replaces the rows, and selects the first.
    template <typename Record>
    void setDataProvider(const QList<Record>& records)
    {
        QVariantList items;
        QStringList labels;
        for (const Record& record : records) {
            items.append(QVariant::fromValue(record));
            labels.append(record.label);
        }
        setRows(items, labels);
    }

    const QStringList& labels() const { return m_labels; }

    /// -1 while no row is chosen, as before there are rows.
    int selectedIndex() const { return m_selectedIndex; }
    /// -1 chooses none. Another index without a row changes nothing.
    void setSelectedIndex(int index);

    /// None while no row is chosen.
    template <typename Record>
    std::optional<Record> selectedItem() const
    {
        if (m_selectedIndex < 0)
            return std::nullopt;
        return m_items[m_selectedIndex].template value<Record>();
    }

signals:
    void labelsChanged();
    void selectedIndexChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setRows(const QVariantList& items, const QStringList& labels);

    QVariantList m_items;
    QStringList m_labels;
    int m_selectedIndex = -1;
};

} // namespace platform
