#include "platform/core/Error.h"

#include <QLoggingCategory>

namespace platform {

namespace {
Q_LOGGING_CATEGORY(lcError, "ostrel.error")
}

Error::Error(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

QString Error::message() const
{
    return QString::fromUtf8(what());
}

void guarded(const std::function<void()>& work) noexcept
{
    try {
        work();
    } catch (const std::exception& error) {
        qCWarning(lcError, "%s", error.what());
    }
}

} // namespace platform
