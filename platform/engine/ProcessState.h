#pragma once

#include <functional>
#include <string>

namespace Engine {

// Everything the process holds outside the scenes (the clock, the main-thread queue, the asset store, the
// game's service map and event bus, cached instances, counters, ...) is forgotten in one place, so that
// another game can boot in the same process as if it were a fresh one. Each holder registers one reset beside
// its static: a Registrar object defined next to a namespace-scope variable or a class's static data member,
// or Register called on first use where the state is a function-local static or belongs to a template.
//
//     namespace { std::vector<Finger> g_fingers;
//                 const Engine::ProcessState::Registrar fingersReset("Ui::Input", [] { g_fingers.clear(); }); }
//
// What ResetAll promises, in this order:
//   1. the loaded scenes, the keep-alive one included, are unloaded: every live component gets OnDisable and
//      OnDestroy while the whole process state is still there, so it unsubscribes from the bus and
//      unregisters its services without anything logging a missing one;
//   2. the registered resets run in the reverse order of their registration. Registrars of namespace-scope
//      variables register during static initialisation, whose order across files is unspecified; holders
//      that register on first use register after the ones they use, so they are reset before them, as
//      statics are destroyed. A reset therefore forgets only its own state and must not rely on any other
//      holder's reset having run or not.
// Registration happens once per holder; a registration never expires (holders live for the process). Main
// thread only, between frames: a call from inside a frame is refused with an error line.
class ProcessState {
public:
    using ResetFunction = std::function<void()>;

    // Adds a reset under a name for messages. Returns true, so that a function-local static can hold the
    // registration: `static const bool registered = ProcessState::Register(...);`.
    static bool Register(std::string name, ResetFunction reset);

    // A reset registered when the object is initialised; define it beside the static it resets.
    class Registrar {
    public:
        Registrar(std::string name, ResetFunction reset);
    };

    // The scenes unloaded, then every registered reset (see above). The folders of Application are kept:
    // they say where this process lives, and whoever boots a game sets them first.
    static void ResetAll();

    // The number of registered resets (for tests of the registry itself).
    static size_t RegisteredCount();
};

} // namespace Engine
