#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

namespace Engine {
class DateTime;
class GameObject;
} // namespace Engine

namespace Parlune::Tools {

class IPlayHost;

// A seeded player who does anything a finger could, as fast as game time allows: taps on what hit testing
// reaches (any button shown, or any point of the screen), drags of the front card left or right, answers in a
// chat, purchases through the purchase stand-in (its dialog, or an outcome decided at once), pauses with the
// clock moved on, and frames of up to half a second between. It plays for the sake of what the game does in
// reply (every few frames something is saved), never to reach a goal, so it checks nothing and cannot fail.
//
// One seed gives one sequence of choices; what the game answers may still differ from run to run where a load
// or a request finishes a frame earlier or later. The developer cheat buttons are left alone: they change the gems
// without a purchase. Main thread; the game must be booted.
class RandomPlayer {
public:
    static constexpr double SHORTEST_FRAME_SECONDS = 1.0 / 30.0;
    static constexpr double LONGEST_FRAME_SECONDS = 0.5;
    static constexpr double LONGEST_PAUSE_SECONDS = 3600.0;

    // `clock` is the device clock the game reads (the play driver's); each frame and pause moves it on.
    RandomPlayer(IPlayHost& host, std::shared_ptr<Engine::DateTime> clock, uint32_t seed);

    // Plays until `gameSeconds` of game time have passed.
    void Play(double gameSeconds);
    // How many moves (taps, drags, answers, purchases, pauses) were made so far.
    int Moves() const { return _moves; }

private:
    bool Chance(int percent);
    void Frames(int count);
    void Frame(double seconds);
    // Press, move by (byX, byY) screen pixels over `frames` frames, release; at the element's centre or a point.
    void Gesture(float x, float y, float byX, float byY, int frames);
    bool TapSomeButton(bool answersOnly);
    bool DragTheCard();
    bool Purchase();
    void Pause();
    void TapAnywhere();

    IPlayHost& _host;
    std::shared_ptr<Engine::DateTime> _clock;
    std::mt19937 _random;
    double _played = 0.0;
    int _moves = 0;
};

} // namespace Parlune::Tools
