#pragma once

#include "platform/desktop/InputMapper.h"
#include "platform/desktop/TtfFonts.h"
#include "platform/desktop/UiRenderer.h"
#include "platform/desktop/Viewport.h"
#include "platform/desktop/Window.h"
#include "platform/ui/Color.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Desktop {

// The desktop front end as one object: a portrait window (or an off-screen one), the UI drawn into it each
// frame, mouse, touch and keyboard fed to the UI, window events to the application, and frames paced at the
// target frame rate.
//
// The game screen is Ui::Screen, the phone's pixels, set before opening (a later change is followed at the
// next events or drawing): the window shows it scaled and letterboxed, and the mouse is mapped back into its
// pixels, so the window's size never changes what the game measures. While open the runner owns the text
// measurer (real glyph sizes, Ui::Text::SetMeasurer); Close gives the monospace measurer back.
// One runner per process at a time; main thread only; none of its calls may be made inside a frame.
class DesktopRunner {
public:
    struct Options {
        WindowOptions Window;
        FontFaces Fonts;
        Ui::Color BarColor{0.0f, 0.0f, 0.0f, 1.0f};        // the letterbox bars
        Ui::Color BackgroundColor{1.0f, 1.0f, 1.0f, 1.0f}; // the game screen behind every canvas
    };

    explicit DesktopRunner(Options options);
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // Opens the window and the fonts. False with `error` set when there is no video (the caller runs headless).
    bool Open(std::string& error);
    void Close();
    bool IsOpen() const { return _window.IsOpen(); }

    // Handles the events waiting (input to the UI, resizes, focus, minimise, quit). Between frames.
    void PumpEvents();
    // Draws the UI as it is now and shows it (nothing while minimised).
    void Render();
    // One frame: events, then step(delta) (Engine::FrameLoop::Step when empty), then drawing. The time this
    // takes is the frame's work, recorded in the frame statistics.
    void Frame(double deltaSeconds, const std::function<void(double)>& step = {});
    // Frames with a real clock, paced at Engine::Application::TargetFrameRate(), until the frame loop is
    // asked to stop (closing the window asks for it through Application::Quit).
    void Run(const std::function<void(double)>& step = {});

    // Draws the UI as it is now and writes the picture as a PNG of the window's pixel size.
    bool Screenshot(const std::filesystem::path& file);
    // Resizes the window (tests of the letterboxing) and re-fits the viewport.
    void Resize(int width, int height);

    // Frame statistics: the work of the last frame and the most and mean over all frames, in seconds.
    double LastFrameSeconds() const { return _lastFrame; }
    double MaxFrameSeconds() const { return _maxFrame; }
    double MeanFrameSeconds() const { return _frames > 0 ? _totalFrame / static_cast<double>(_frames) : 0.0; }
    long long FrameCount() const { return _frames; }

    const Viewport& GetViewport() const { return _viewport; }
    Window& GetWindow() { return _window; }
    UiRenderer& Renderer() { return *_renderer; }
    InputMapper& Input() { return _input; }
    const std::shared_ptr<TtfFonts>& Fonts() const { return _fonts; }

private:
    void FitViewport();
    // Fits again when Ui::Screen changed since the last fit.
    void FollowScreen();
    void Draw();

    Options _options;
    Window _window;
    std::shared_ptr<TtfFonts> _fonts;
    std::unique_ptr<UiRenderer> _renderer;
    InputMapper _input;
    Viewport _viewport;
    int _fittedScreenWidth = 0;
    int _fittedScreenHeight = 0;
    double _lastFrame = 0.0;
    double _maxFrame = 0.0;
    double _totalFrame = 0.0;
    long long _frames = 0;
};

} // namespace Desktop
