#pragma once

#include "app/model/vo/BenefitProviderVO.h"
#include "platform/ui/controls/ListBase.h"

namespace app {

/// A list of BenefitProviderVO, whose rows report the number or link that the user takes.
class BenefitProvidersDetailList : public platform::ListBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto CALL_PHONE_NUMBER = "callPhoneNumber";
    static constexpr auto GOTO_MEMBER_SITE = "gotoMemberSite";
    static constexpr auto GOTO_PROVIDER_DIRECTORY = "gotoProviderDirectory";

    using ListBase::ListBase;

    /// The provider that the last event concerns; none before the first.
    const std::optional<BenefitProviderVO>& selectedBenefitProviderVO() const { return m_selected; }

    Q_INVOKABLE void callPhoneNumber(int row) { report(CALL_PHONE_NUMBER, row); }
    Q_INVOKABLE void gotoMemberSite(int row) { report(GOTO_MEMBER_SITE, row); }
    Q_INVOKABLE void gotoProviderDirectory(int row) { report(GOTO_PROVIDER_DIRECTORY, row); }

private:
    void report(const QString& eventType, int row);

    std::optional<BenefitProviderVO> m_selected;
};

} // namespace app
