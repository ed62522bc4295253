#pragma once

#include "app/model/vo/MessageVO.h"
#include "app/view/components/ScreenView.h"
#include "kit/ui/components/Button.h"
#include "kit/ui/components/DynamicTextArea.h"

namespace app {

/// Shows one message of the inbox, and offers to delete it.
class MessageView : public app::ScreenView {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto SHOW_DELETE_POPUP = "showDeletePopup";

    explicit MessageView(QQuickItem* parent = nullptr);

    void setVo(MessageVO* message);

protected:
    void manageEventListeners(bool adding, QObject* part) override;
    void commitProperties() override;

private:
    platform::Tracked<QPointer<MessageVO>> m_vo;
    QPointer<QQuickItem> m_lblDate;
    QPointer<QQuickItem> m_lblTitle;
    QPointer<QQuickItem> m_rectTitleLine;
    QPointer<QQuickItem> m_lblContent;
    QPointer<kit::DynamicTextArea> m_dtxtaContent;
    QPointer<kit::Button> m_btnDelete;
};

} // namespace app
