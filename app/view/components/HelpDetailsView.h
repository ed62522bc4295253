#pragma once

#include "app/model/vo/HelpVO.h"
#include "app/view/components/ScreenView.h"

namespace app {

/// Shows one help question with its answer.
class HelpDetailsView : public app::ScreenView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HelpDetailsView(QQuickItem* parent = nullptr);

    void setVo(HelpQuestionVO* question);

protected:
    void commitProperties() override;

private:
    platform::Tracked<QPointer<HelpQuestionVO>> m_vo;
    QPointer<QQuickItem> m_lblTitle;
    QPointer<QQuickItem> m_rectTitleLine;
    QPointer<QQuickItem> m_lblContent;
    QPointer<QQuickItem> m_dtxtaContent;
};

} // namespace app
