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
//     Clock& TheClock() { static Clock clock;
//                         static const bool registered = ProcessState::Register("Engine::Time", [] { clock = {}; });
//                         (void)registered; return clock; }
//
// What ResetAll promises, in this order:
//   1. the loaded scenes, the keep-alive one included, are unloaded: every live component gets OnDisable and
//      OnDestroy while the whole process state is still there, so it unsubscribes from the bus and
//      unregisters its services without anything logging a missing one;
//   2. the registered resets run once each, in the reverse order of their registration. Registrars register
//      during static initialisation, before main, in an order across files that is unspecified; holders that
//      register on first use come later, after the holders they reached while being made, so they are reset
//      before those, the way statics are destroyed. No other order is promised: a reset forgets only its own
//      state and must not rely on another holder's reset having run or not. A holder first reached by a
//      reset registers then and is not reset in that call: it has just been made.
// Afterwards every holder is as a fresh process has it, except what ResetAll keeps on purpose: the folders of
// Engine::Application (persistent data, streaming assets), which say where this process lives and are set by
// whoever boots a game; the registrations themselves (holders live for the process); the log captures in
// scope; and whatever lives outside the process (files, environment variables, the HTTP workers, which
// Net::HttpClient::Shutdown stops). The settings are forgotten too: a boot loads them again.
//
// Main thread only, between frames: a call from inside a frame is refused with an error line and changes
// nothing.
class ProcessState {
public:
    using ResetFunction = std::function<void()>;

    // Adds a reset under the name of its holder (seen in a debugger). Returns true, so that a function-local
    // static can hold the registration: `static const bool registered = ProcessState::Register(...);`.
    static bool Register(std::string name, ResetFunction reset);

    // A reset registered when the object is initialised; define it beside the static it resets.
    class Registrar {
    public:
        Registrar(std::string name, ResetFunction reset);
    };

    // The scenes unloaded, then every registered reset (see above); Application's folders are kept.
    static void ResetAll();
};

} // namespace Engine
