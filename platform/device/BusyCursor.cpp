#include "platform/device/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

BusyCursor::~BusyCursor()
{
    if (m_level > 0)
        QGuiApplication::restoreOverrideCursor();
}

void BusyCursor::show()
{
    if (m_level++ == 0)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

void BusyCursor::remove()
{
    if (m_level > 0 && --m_level == 0)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace platform
