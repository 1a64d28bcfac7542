#pragma once

#include <filesystem>
#include <string>

namespace Parlune::Tools {

// What the play driver needs of the game it plays and of the front end it plays in: the game itself is reached
// through the engine, the UI and the services; frames, pictures and the window are the application's.
class IPlayHost {
public:
    virtual ~IPlayHost() = default;

    // One frame of `deltaSeconds` of game time (requests in flight answered first). Nothing is drawn unless the
    // game plays in a window.
    virtual void Frame(double deltaSeconds) = 0;
    // Draws the screen as it is now into `png`; false when it could not. Only asked when CanShoot().
    virtual bool Shoot(const std::filesystem::path& png) = 0;
    virtual bool CanShoot() const = 0;
    // Quits the game as closing the window does (pause first, so everything saves), ends its process's state and
    // starts a new game on the same data folder and settings, as starting the program again would; false with the
    // reason in `error` when the new game does not start.
    virtual bool Restart(std::string& error) = 0;
    // The balance the game holds (the wallet's count).
    virtual int Balance() const = 0;
    // In the window: shows the step being played (the title) and lets `realSeconds` pass in real time with the
    // window drawn and no game time stepped (an empty `step` keeps what is shown). Headless and off screen:
    // nothing.
    virtual void Show(const std::string& step, double realSeconds) = 0;
    // True when game-time waits should also take real time (a person watches in the window).
    virtual bool RealTime() const = 0;
};

} // namespace Parlune::Tools
