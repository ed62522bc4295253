/*
 * Takes the sub-commands out of the member before running them, so another execute() starts from
 * an empty list.
 */
#include "platform/mvc/Command.h"

namespace platform {

void MacroCommand::execute(const Notification& notification)
{
    initializeMacroCommand();
    for (const CommandClass& subCommand : std::exchange(m_subCommands, {}))
        facade().executeCommand(subCommand, notification);
}

} // namespace platform
