/*
 * Runs the desktop window: each frame handles the waiting events, steps the game and draws the UI,
 * and Run repeats this at the target rate. Open builds the window, fonts and renderer, and Close
 * takes them down in reverse. One viewport is shared by drawing and input, so a press lands on
 * what is shown there; it is fitted again whenever the window or the game screen changes size.
 */
#include "platform/desktop/DesktopRunner.h"

#include "platform/desktop/TtfTextMeasurer.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Desktop {

DesktopRunner::DesktopRunner(Options options) : _options(std::move(options)) {}

DesktopRunner::~DesktopRunner() {
    Close();
}

// Closing first makes a second Open start afresh, and a failed one leaves the runner closed. The
// window comes before the renderer, which is built on the window's SDL renderer.
bool DesktopRunner::Open(std::string& error) {
    Close();
    if (!_window.Open(_options.Window, error)) {
        return false;
    }
    _fonts = std::make_shared<TtfFonts>(_options.Fonts);
    _renderer = std::make_unique<UiRenderer>(_window.Renderer(), _fonts);
    _renderer->SetBarColor(_options.BarColor);
    _renderer->SetBackgroundColor(_options.BackgroundColor);
    Ui::Text::SetMeasurer(std::make_shared<TtfTextMeasurer>(_fonts));
    FitViewport();
    SDL_StartTextInput();
    Engine::Log::Info("Desktop window open (" + _window.DriverName() + ", " + std::to_string(_viewport.Width) + " x " +
                      std::to_string(_viewport.Height) + ")");
    return true;
}

void DesktopRunner::Close() {
    if (!_window.IsOpen()) {
        return;
    }
    SDL_StopTextInput();
    // Gives back a mouse capture that a held button may still have while the window exists.
    _input.ForgetPointers();
    // The textures belong to the renderer; they go before it does.
    _renderer.reset();
    // The measurer was made from these fonts, so it is withdrawn before the runner lets go of
    // them.
    Ui::Text::SetMeasurer(nullptr);
    _fonts.reset();
    _window.Close();
}

void DesktopRunner::FitViewport() {
    int outputWidth = 0, outputHeight = 0, windowWidth = 0, windowHeight = 0;
    _window.OutputSize(outputWidth, outputHeight);
    _window.WindowSize(windowWidth, windowHeight);
    // Output pixels per window unit: an output 1440 wide in a window 720 wide gives 2. A width of
    // 0 falls back to 1 instead of dividing by zero.
    const float ratio = windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1.0f;
    // The phone's screen keeps its pixels whatever the window: only its scale into the window changes.
    _fittedScreenWidth = Ui::Screen::Width();
    _fittedScreenHeight = Ui::Screen::Height();
    const Viewport viewport = Viewport::Fit(outputWidth, outputHeight, static_cast<float>(_fittedScreenWidth),
                                            static_cast<float>(_fittedScreenHeight), ratio);
    if (viewport.Width <= 0 || viewport.Height <= 0) {
        return; // minimised to nothing: keep the last good fit
    }
    _viewport = viewport;
    _input.SetViewport(_viewport);
    // SDL gives touches as fractions of the window, so the mapper needs the window's size as well
    // as the viewport.
    _input.SetWindowSize(windowWidth, windowHeight);
}

// Called before events and again before drawing, because the step between them may change the game
// screen.
void DesktopRunner::FollowScreen() {
    if (Ui::Screen::Width() != _fittedScreenWidth || Ui::Screen::Height() != _fittedScreenHeight) {
        FitViewport();
    }
}

void DesktopRunner::PumpEvents() {
    if (!IsOpen()) {
        return;
    }
    FollowScreen();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Fitted inside the loop, so that events queued behind the resize are mapped with the new
        // viewport.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            FitViewport();
        }
        _input.Handle(event);
    }
}

// Needs an open window, as _renderer is null otherwise. Render and Screenshot both test for that
// first.
void DesktopRunner::Draw() {
    FollowScreen();
    _renderer->Draw(_viewport);
}

void DesktopRunner::Render() {
    if (!IsOpen() || (SDL_GetWindowFlags(_window.Handle()) & SDL_WINDOW_MINIMIZED) != 0) {
        return;
    }
    Draw();
    _window.Present();
}

void DesktopRunner::Frame(double deltaSeconds, const std::function<void(double)>& step) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    PumpEvents();
    if (step) {
        step(deltaSeconds);
    } else {
        Engine::FrameLoop::Step(deltaSeconds);
    }
    // The frame that quit has saved and stopped; there is nothing left to show.
    if (!Engine::FrameLoop::StopRequested()) {
        Render();
    }
    // Covers events, step, drawing and presenting, but not the sleep in Run.
    _lastFrame = std::chrono::duration<double>(Clock::now() - start).count();
    _maxFrame = std::max(_maxFrame, _lastFrame);
    _totalFrame += _lastFrame;
    ++_frames;
}

void DesktopRunner::Run(const std::function<void(double)>& step) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!Engine::FrameLoop::StopRequested()) {
        // Worked out anew for each frame, so a changed target rate counts from the next one. At 60
        // a frame lasts about 16.7 ms.
        const auto frameLength = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / Engine::Application::TargetFrameRate()));
        const auto start = Clock::now();
        // Measured from start to start, so the sleep is part of the delta; the first delta is
        // close to zero.
        Frame(std::chrono::duration<double>(start - last).count(), step);
        last = start;
        // Counted from the frame's start: at 60, 5 ms of work leaves about 11.7 ms of sleep. A
        // frame that overran does not sleep, and the lost time is not caught up.
        std::this_thread::sleep_until(start + frameLength);
    }
}

bool DesktopRunner::Screenshot(const std::filesystem::path& file) {
    if (!IsOpen()) {
        Engine::Log::Error("No screenshot of " + file.string() + ": the desktop window is not open.");
        return false;
    }
    Draw();
    // Saved before presenting, because SDL does not promise what the back buffer holds afterwards.
    const bool saved = _window.SavePng(file);
    _window.Present();
    if (saved) {
        Engine::Log::Info("Screenshot written to " + file.string());
    }
    return saved;
}

void DesktopRunner::Resize(int width, int height) {
    if (!IsOpen()) {
        return;
    }
    SDL_SetWindowSize(_window.Handle(), width, height);
    PumpEvents();
    // Fits again even if the resize event was not yet among those just handled.
    FitViewport();
}

} // namespace Desktop
