#pragma once

#include "app/AppOptions.h"
#include "app/ParluneApp.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"
#include "platform/ui/Vector2.h"
#include "tests/common/TestFolder.h"

#include <SDL.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Parlune::Npc {
class NpcModel;
}
namespace Parlune::UI {
class ChatButton;
}

namespace Testing {

// A screenshot read back as 0xRRGGBB pixels, origin top-left (output pixels of the window).
class Picture {
public:
    explicit Picture(const std::filesystem::path& file);
    bool Loaded() const { return _surface != nullptr; }
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }
    uint32_t At(int x, int y) const;
    // Writes the picture at half its width and height (each pixel the mean of four) as a PNG.
    bool SaveHalfSize(const std::filesystem::path& file) const;

private:
    struct Free {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    std::unique_ptr<SDL_Surface, Free> _surface;
};

// The whole game in a test, the way a player meets it: booted from the real settings and content into the
// test's own data folder, stepped in fast frames, tapped and dragged through the UI input path, looked at in
// screenshots. Derive a fixture from it (or use it with TEST_F).
//
//   - SetUp resets the process state, pins the culture to one the consent question exempts (set
//     `options.Culture` to meet it), pins the network as reachable (start-up would otherwise wait at the
//     connection screen on a machine without one) and prepares the options: off screen by default (set
//     `options.Headless` before Boot for a game without a window), data in DataFolder(), fast frames.
//   - Boot starts the game and installs a device clock that only moves when the test says so
//     (AdvanceGameTime), so a test's game time is its own. Reboot shuts the game down, forgets the process
//     state and boots again from the same data folder: what was saved is what the second game sees.
//   - TearDown shuts down, forgets the process state and removes the folder.
//
// Positions are screen pixels (Ui::Screen, the phone's pixels); ToOutput turns them into a screenshot's
// pixels. Every helper that can fail records a test failure and returns false.
class AppHarness : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Boots the game (ASSERT_TRUE(Boot()) in a test); an off-screen game must get its window.
    bool Boot();
    // Shuts the game down (it saves), resets the process state and boots again from the same data folder.
    bool Reboot();
    // One fast frame as `--fast` runs it (through the window when there is one): requests answer first.
    void Frame();
    void Frames(int count);
    // Frames until `done` holds, at most `limit`; false when it never did.
    bool FramesUntil(const std::function<bool()>& done, int limit = 900);
    bool FramesUntilTheMainSceneStarts();
    // Boots the game of a returning player of that name (see SavePlayerName), who has taken the greeting bonus,
    // and runs it until the main scene starts: the first screen is the card deck, free of the welcome popup.
    bool BootReturningPlayer(const std::string& name);

    // Saves the player's name as a finished onboarding does, so the game starts as for a returning player.
    // Call after Boot and before the main scene starts. The returning player has also taken the offer popup
    // already, so it never opens over the card deck of a later launch (a test of the popup saves
    // UI::OfferPopup::WAS_MADE_PURCHASE_KEY false after this), and unless `keepChatMasterChallenge` is set has
    // finished the chat-master challenge, so its popup stays out of the test's way.
    void SavePlayerName(const std::string& name);
    // Saves the greeting bonus as taken, as its popup does, so that the popup stays off the card deck. Call
    // after Boot and before the main scene starts.
    static void SaveGreetingTaken();
    // Moves game time forward by moving the device clock the game clock measures against. Only once the game
    // clock is ready (its first time request answered), else the request would measure the jump away.
    bool AdvanceGameTime(Engine::TimeSpan by);

    // The first object of that name anywhere in the loaded scenes, inactive ones included; nullptr if none.
    static Engine::GameObject* FindNamed(std::string_view name);
    // The screen point of a named object's centre; false when there is no such object on a canvas.
    static bool CenterOf(std::string_view name, Ui::Vector2& point);
    // Presses and releases at the named object's centre (whatever lies on top there gets the tap).
    bool Tap(std::string_view name);
    // Presses at the named object's centre, moves by `by` screen pixels in `steps` frames, releases.
    bool Drag(std::string_view name, Ui::Vector2 by, int steps = 10);

    // A press and release on the object's centre, each in a frame of its own (whatever lies on top there gets the
    // tap); false when the object is on no canvas.
    bool TapOn(const Engine::GameObject& object);

    // Whether a tap at the object's centre reaches it (or a child of it); else a failure naming what covers it.
    static bool Reaches(const Engine::GameObject& object);

    // The open chat's answer buttons on offer now: shown, tappable and labelled.
    static std::vector<Parlune::UI::ChatButton*> OfferedAnswers();
    // Plays the open chat by taps until `done` holds: an answer labelled as one of `wanted` where one is offered,
    // else the first free one. False when the chat stalls or never gets there.
    bool AnswerUntil(const std::function<bool()>& done, const std::vector<std::string>& wanted = {});
    // Waits for the chapter-end popup, lets it come to rest and takes its plain reward; false when no popup came
    // or it did not close.
    bool CollectTheChapterEndReward();

    // A player who knows nothing of the game, for `gameSeconds` of game time: taps at random screen points
    // (whatever hit testing reaches there gets them), drags of the front card either way, the chat opened from a
    // new match and its answers tapped, and ticks of random length, with game time moved along with the frames
    // once the game clock is ready. The same seed plays the same game. False (with a failure recorded) when the
    // game stops, or when hit testing itself would not answer.
    bool PlayRandomly(uint32_t seed, double gameSeconds);

    // Draws the screen as it is now into the test's folder and reads it back (off screen only).
    Picture Shoot(const std::string& name);
    // Shoot, and with PARLUNE_SCREENSHOT_DIR set also keeps a copy of the picture there (the docs' pictures
    // come from it).
    Picture ShootAndKeep(const std::string& name);
    // A screen point as a pixel of the screenshot (off screen only).
    Ui::Vector2 ToOutput(Ui::Vector2 screen) const;

    // The roster's record of the character of that name; nullptr when the roster has none.
    std::shared_ptr<Parlune::Npc::NpcModel> Character(std::string_view name) const;

    // Every value of every save file in `data`, read back through the save store with the game's settings, as
    // "FILE/KEY" to the value's JSON text.
    static std::map<std::string, std::string> DecryptedSaves(const std::filesystem::path& data);

    const std::filesystem::path& Folder() const { return folder; }
    std::filesystem::path DataFolder() const { return options.DataDir; }

    Parlune::App::AppOptions options;
    std::unique_ptr<Parlune::App::ParluneApp> app;
    // Set before SavePlayerName to meet the chat-master challenge as a returning player who has not finished it.
    bool keepChatMasterChallenge = false;
    std::filesystem::path folder;

private:
    void Shutdown();

    TestFolder _tempFolder{"app"};
    std::filesystem::path _savedData;
    Engine::DateTime _deviceNow;
};

} // namespace Testing
