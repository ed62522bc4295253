#pragma once

#include "platform/mvc/Mediator.h"

#include <memory>

namespace app {

/// The name under which a view's mediator registers: its class's name and the view's index, which
/// adds nothing when it is -1.
QString mediatorNameOf(const QString& className, int index);

/// Makes the mediator that a view asks for by its class's name. Null if no such class serves it.
std::unique_ptr<platform::Mediator> createScreenMediator(const QString& className, QObject* view);

} // namespace app
