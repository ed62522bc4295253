#pragma once

#include "kit/ui/ValueChangingDynamicView.h"
#include "platform/ui/controls/SpinnerList.h"

namespace platform {
class ButtonBase;
class ToggleButton;
} // namespace platform

namespace app {

/// The base of the views in which the user picks one record: a toggle opens and closes a spinner
/// list, and Done confirms its row. The first row is a placeholder without an id.
class SelectorView : public kit::ValueChangingDynamicView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Takes the skin state from the toggle and the stage's shape.
    virtual void orient();

protected:
    /// What a selector calls its parts and its skin states.
    struct Names {
        const char* spinner;
        const char* toggle;
        const char* closed;
        const char* openLandscape;
        const char* openPortrait;
    };

    SelectorView(const Names& names, QQuickItem* parent);

    /// Done was clicked and has closed the spinner.
    virtual void confirm() = 0;

    /// Selects the first record whose `key` is `wanted`; without one, the placeholder.
    template <typename Record>
    void showRecords(const QList<Record>& records, QString Record::*key,
                     const std::optional<QString>& wanted)
    {
        if (!m_spinner)
            return;
        m_spinner->setDataProvider(records);
        if (wanted)
            m_spinner->setSelectedIndex(std::ranges::find(records, *wanted, key) - records.begin());
    }

    template <typename Record>
    std::optional<Record> selectedRecord() const
    {
        return m_spinner ? m_spinner->selectedItem<Record>() : std::nullopt;
    }

    void manageEventListeners(bool adding, QObject* part) override;
    QString getCurrentSkinState() override { return m_selectorState; }

private:
    void followToggle();
    void onDone();

    const Names m_names;
    QString m_selectorState;
    QPointer<QQuickItem> m_lblTitle;
    QPointer<QQuickItem> m_lblInformation;
    QPointer<QQuickItem> m_grpSpinnerListContainer;
    QPointer<platform::SpinnerList> m_spinner;
    QPointer<platform::ToggleButton> m_toggle;
    QPointer<platform::ButtonBase> m_btnDone;
};

} // namespace app
