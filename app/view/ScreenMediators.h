#pragma once

#include "platform/mvc/Mediator.h"

#include <memory>

namespace app {

/// Makes the mediator that a view asks for by its class's name. Null if no such class serves it.
std::unique_ptr<platform::Mediator> createScreenMediator(const QString& className, QObject* view);

} // namespace app
