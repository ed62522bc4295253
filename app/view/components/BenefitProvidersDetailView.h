#pragma once

#include "app/base/components/BenefitProvidersDetailList.h"
#include "app/view/components/ScreenView.h"
#include "platform/core/Tracked.h"

namespace app {

/// Lists the providers of one benefit type, and hands their numbers and addresses to the device.
class BenefitProvidersDetailView : public app::ScreenView {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto CHANGE_RETIREMENT_GROUP = "changeRetirementGroup";

    explicit BenefitProvidersDetailView(QQuickItem* parent = nullptr);

    void setTitle(const QString& title);
    /// Shown only above retirement providers.
    void setRetirementGroup(const QString& label);
    void setBenefitProviders(const QList<BenefitProviderVO>& providers);

    /// For a skin that lets the employee change the retirement group. Does nothing above other
    /// providers.
    Q_INVOKABLE void changeRetirementGroup();

protected:
    void manageEventListeners(bool adding, QObject* part) override;
    void commitProperties() override;

private:
    bool listsRetirementProviders() const;

    platform::Tracked<QString> m_title;
    platform::Tracked<QString> m_retirementGroup;
    platform::Tracked<QList<BenefitProviderVO>> m_providers;

    QPointer<QQuickItem> m_lblTitle;
    QPointer<QQuickItem> m_lblRetirementGroupLabel;
    QPointer<QQuickItem> m_lblRetirementGroup;
    QPointer<QQuickItem> m_grpRetirementGroup;
    QPointer<BenefitProvidersDetailList> m_list;
};

} // namespace app
