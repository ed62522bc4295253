/*
 * Declares a pop-up whose skin supplies the close button, title and content group, and whose title
 * is tracked so that it can reach the skin at commit time.
 */
#pragma once

#include "platform/core/Tracked.h"
#include "platform/ui/controls/ButtonBase.h"
#include "platform/ui/popup/PopUpContainer.h"

namespace kit {

/// A pop-up with a title and a button that closes it.
class BaseSkinnablePopupContainer : public platform::PopUpContainer {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BaseSkinnablePopupContainer(QObject* parent = nullptr);

    const QString& title() const { return *m_title; }
    void setTitle(const QString& title);

protected:
    // An override in a subclass runs on the click too, since the connection calls this virtually.
    virtual void closeButton_clickHandler();

    void partAdded(const QString& name, QObject* part) override;
    void commitProperties() override;

    QPointer<platform::ButtonBase> m_closeButton;
    QPointer<QQuickItem> m_titleDisplay;
    QPointer<QQuickItem> m_contentGroup;

private:
    platform::Tracked<QString> m_title;
};

} // namespace kit
