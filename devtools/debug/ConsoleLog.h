#pragma once

#include "platform/engine/Component.h"

#include <string>

namespace Parlune::Prototype {

// A target for scene-wired events that only writes what it is given to the engine log.
class ConsoleLog : public Engine::Component {
public:
    void LogToConsole(const std::string& message);
};

} // namespace Parlune::Prototype
