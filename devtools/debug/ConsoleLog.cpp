/*
 * Passes a scene event's text to the engine log at info level.
 */
#include "devtools/debug/ConsoleLog.h"

#include "platform/engine/Log.h"

namespace Parlune::Prototype {

void ConsoleLog::LogToConsole(const std::string& message) {
    Engine::Log::Info(message);
}

} // namespace Parlune::Prototype
