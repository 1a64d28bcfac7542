/*
 * Drives a desktop window with made-up SDL events and checks what the game side sees: clicks,
 * finger positions, typed text, scrolling, keys, focus and pause. Events take one of two routes.
 * Those given straight to the runner's input handler act at once, while those pushed to SDL's
 * queue wait until the next frame or the run loop drains them. Finger and key state is read after
 * a frame has run, so the order of event, frame and check matters.
 */
#include "DesktopTestScene.h"
#include "platform/engine/Application.h"
#include "platform/lists/RecyclingList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Records the application notifications it gets and, like the game's saveables, writes its state to a file
// when the application pauses.
class SavingProbe : public Engine::Component {
public:
    void OnApplicationPause(bool paused) override {
        Calls.push_back(paused ? "pause" : "resume");
        if (paused && !File.empty()) {
            // The temporary stream closes at the end of this statement, so the file is complete on
            // disk before the pause call returns. With an empty path the pause is recorded and
            // nothing is written.
            std::ofstream(File) << "gems=" << Gems;
        }
    }
    void OnApplicationFocus(bool focused) override { Calls.push_back(focused ? "focus" : "blur"); }

    std::vector<std::string> Calls;
    std::filesystem::path File;
    int Gems = 0;
};

// A hundred rows of 90 units make 9000 units of content, far more than the 1100-unit list panel,
// so neither the drag nor the wheel step runs into the end of the list.
class Rows : public Engine::Component, public Lists::IRecyclingListDataSource {
public:
    int GetNumberOfCells(Lists::RecyclingList&) override { return 100; }
    float GetCellSize(Lists::RecyclingList&) override { return 90.0f; }
    Engine::GameObject& GetCellView(Lists::RecyclingList& list, int) override { return list.GetCellView(Cell); }
    Lists::CellTemplate Cell{"Row", [](Engine::GameObject& row) { row.AddComponent<Ui::Image>(); }};
};

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

// Coordinates are window points from the top-left corner, as SDL reports them, not canvas units.
// Fields that are not set here stay zero.
SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

} // namespace

// Press and release are handled at the same point with no frame between them, so the click has to
// come out of the event handling itself.
TEST_F(DesktopTest, MouseClicksReachTheButtonUnderItThroughTheLetterbox) {
    runner->Resize(720, 640); // bars of 180 points left and right; a canvas unit is half a point
    Engine::GameObject& object = Panel("Like", {0, 0}, {360, 200});
    int clicks = 0;
    object.AddComponent<Ui::Button>().OnClick().AddListener([&] { ++clicks; });

    struct Case {
        int X, Y; // window points, top-left origin
        int Clicks;
    };
    // The button covers window x 180..360 and y 540..640.
    const Case cases[] = {{270, 590, 1}, {270, 500, 0}, {100, 590, 0}, {370, 590, 0}, {181, 639, 1}};
    // The misses lie above the button, in the left bar and ten points past its right edge. The
    // last hit is one point inside its lower-left corner, which catches an offset that is slightly
    // wrong.
    for (const Case& c : cases) {
        clicks = 0;
        runner->Input().Handle(MouseButton(SDL_MOUSEBUTTONDOWN, c.X, c.Y));
        runner->Input().Handle(MouseButton(SDL_MOUSEBUTTONUP, c.X, c.Y));
        EXPECT_EQ(clicks, c.Clicks) << "at " << c.X << ", " << c.Y;
    }
}

// The same relative movement must give the same distance in screen pixels at any window size: a
// tenth of the width is 36 points in a 360-point span and 54 in a 540-point one, and both mean 108
// of the phone's 1080 pixels.
TEST_F(DesktopTest, TheMouseMovesTheFingerInThePhonesPixelsWhateverTheWindowsSize) {
    struct Case {
        int Width, Height;    // the window, in points
        int Left, Top, Right; // where the game screen lies in it
    };
    const Case cases[] = {{360, 640, 0, 0, 360}, {540, 960, 0, 0, 540}, {720, 640, 180, 0, 540}};
    const float width = static_cast<float>(Ui::Screen::Width()), height = static_cast<float>(Ui::Screen::Height());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        runner->Resize(c.Width, c.Height);
        const int span = c.Right - c.Left;
        // Pressed at the screen's top-left corner, then moved a tenth of the screen to the right.
        runner->Input().Handle(MouseButton(SDL_MOUSEBUTTONDOWN, c.Left, c.Top));
        // The press shows up as a touch once a frame has run. The move and the release below need
        // a frame of their own for the same reason.
        runner->Frame(0.02);
        ASSERT_EQ(Ui::Input::TouchCount(), 1);
        EXPECT_NEAR(Ui::Input::GetTouch(0).Position.X, 0.0f, 0.5f);
        // Screen positions count from the bottom, so the window's top edge is the full screen
        // height.
        EXPECT_NEAR(Ui::Input::GetTouch(0).Position.Y, height, 0.5f);
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = c.Left + span / 10;
        motion.motion.y = c.Top;
        runner->Input().Handle(motion);
        runner->Frame(0.02);
        // The tolerance is one window point in screen pixels: 1080 / 360 = 3 in the narrow span,
        // 1080 / 540 = 2 in the wider one.
        EXPECT_NEAR(Ui::Input::GetTouch(0).DeltaPosition.X, width / 10.0f, width / static_cast<float>(span));
        EXPECT_FLOAT_EQ(Ui::Input::GetTouch(0).DeltaPosition.Y, 0.0f);
        // Lifting the finger leaves no touch behind for the next window size.
        runner->Input().Handle(MouseButton(SDL_MOUSEBUTTONUP, c.Left + span / 10, c.Top));
        runner->Frame(0.02);
        EXPECT_EQ(Ui::Input::TouchCount(), 0);
    }
}

TEST_F(DesktopTest, EventsPushedToSdlDriveDragsTextAndTheWheel) {
    // An input field at the top; a list filling the rest of the screen below it.
    Engine::GameObject& field = Panel("Name", {0, 1180}, {720, 100}, Ui::Color::White());
    Ui::InputField& input = field.AddComponent<Ui::InputField>();
    Engine::GameObject& listObject = Panel("List", {0, 0}, {720, 1100}, Ui::Color::White());
    Rows& rows = listObject.AddComponent<Rows>();
    Lists::RecyclingList& list = listObject.AddComponent<Lists::RecyclingList>();
    list.SetDataSource(&rows);
    list.ReloadData();

    // SDL copies the event into its queue and returns 1 when it was added. A failed assertion
    // leaves the lambda, not the whole test.
    auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); };
    push(MouseButton(SDL_MOUSEBUTTONDOWN, 180, 20));
    push(MouseButton(SDL_MOUSEBUTTONUP, 180, 20));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Lou", sizeof text.text.text);
    push(text);
    SDL_Event backspace{};
    backspace.type = SDL_KEYDOWN;
    backspace.key.keysym.sym = SDLK_BACKSPACE;
    push(backspace);
    // One frame works through the queue in order: the click at (180, 20) lands in the field, which
    // covers window y 0 to 50, then "Lou" is typed and the backspace takes off the last letter.
    runner->Frame(0.02);
    EXPECT_EQ(input.GetText(), "Lo");

    // A drag upwards of 100 points (200 canvas units) scrolls the list on by as much.
    push(MouseButton(SDL_MOUSEBUTTONDOWN, 180, 500));
    // Ten moves of 10 points, from 490 down to 400. Press, moves and release are all queued before
    // a single frame, so the drag must add up from the separate events.
    for (int y = 490; y >= 400; y -= 10) {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = 180;
        motion.motion.y = y;
        motion.motion.state = SDL_BUTTON_LMASK;
        push(motion);
    }
    push(MouseButton(SDL_MOUSEBUTTONUP, 180, 400));
    runner->Frame(0.02);
    EXPECT_NEAR(list.ScrollPosition(), 200.0f, 1.0f);

    // The last button event left the pointer at (180, 400), inside the list.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1; // towards the player: further down the list
    wheel.wheel.preciseY = -1.0f;
    push(wheel);
    runner->Frame(0.02);
    EXPECT_NEAR(list.ScrollPosition(), 200.0f + Desktop::InputMapper::WHEEL_STEP, 1.0f);
}

TEST_F(DesktopTest, EscapeAndTheFunctionKeysGoDownAsKeysOnceAndRepeatsDoNot) {
    auto key = [](SDL_Keycode code, Uint8 repeat) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.repeat = repeat;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    };
    key(SDLK_ESCAPE, 0);
    // A non-zero repeat is SDL's mark for a key that is being held.
    key(SDLK_F2, 1); // held down since before: no key going down
    runner->Frame(0.02);
    EXPECT_TRUE(Ui::Input::GetKeyDown(Ui::KeyCode::Escape));
    EXPECT_FALSE(Ui::Input::GetKeyDown(Ui::KeyCode::F2));
    // No new key event arrives before this frame, so Escape no longer counts as going down.
    runner->Frame(0.02);
    EXPECT_FALSE(Ui::Input::GetKeyDown(Ui::KeyCode::Escape));
}

TEST_F(DesktopTest, WindowEventsRaiseFocusAndPause) {
    SavingProbe& probe = scene->CreateGameObject("Probe").AddComponent<SavingProbe>();
    for (SDL_WindowEventID id : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                                 SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED}) {
        runner->Input().Handle(WindowEvent(id));
    }
    EXPECT_EQ(probe.Calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}))
        << "a restore that follows no minimise changes nothing";
}

TEST_F(DesktopTest, ClosingTheWindowSavesBeforeTheLoopStops) {
    const std::filesystem::path file = TestTempPath("quit-save.txt");
    // A file left at this path could pass for a save, so it goes first. Removing a missing file is
    // no error.
    std::filesystem::remove(file);
    SavingProbe& probe = scene->CreateGameObject("Wallet").AddComponent<SavingProbe>();
    probe.File = file;
    probe.Gems = 42;

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    int frames = 0;
    // The callback counts the frames and still has to step the runtime itself.
    runner->Run([&](double delta) {
        ++frames;
        Engine::FrameLoop::Step(delta);
    });

    EXPECT_EQ(frames, 1) << "the quit is handled before the first frame's step and stops the loop after it";
    EXPECT_TRUE(Engine::Application::IsQuitting());
    EXPECT_EQ(probe.Calls, (std::vector<std::string>{"pause"}));
    std::ifstream saved(file);
    // Braces keep this from being parsed as a function declaration. A missing file reads as an
    // empty string, which fails the comparison.
    const std::string content{std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()};
    EXPECT_EQ(content, "gems=42");
}
