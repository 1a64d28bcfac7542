#pragma once

#include <SDL.h>
#include <filesystem>
#include <string>

namespace Desktop {

// How the window is opened.
struct WindowOptions {
    std::string Title = "Parlune";
    int Width = 540; // window points; a 9:16 portrait window by default
    int Height = 960;
    // No window on any display: SDL's off-screen video driver with the software renderer, for screenshots
    // and tests on machines without a display. The picture is the same as a window's.
    bool Offscreen = false;
};

// An SDL window and its renderer. Opening starts SDL's video (and quits it again when the window goes);
// one Window per process at a time. Main thread only.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window; false with `error` set when there is no video to be had (no display, no driver).
    bool Open(const WindowOptions& options, std::string& error);
    void Close();
    bool IsOpen() const { return _window != nullptr; }

    // Whether a window could be shown on a display: a display is named in the environment (DISPLAY,
    // WAYLAND_DISPLAY) or a video driver is chosen explicitly (SDL_VIDEODRIVER).
    static bool DisplayNamed();

    SDL_Window* Handle() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    // The renderer's output in pixels and the window's size in points.
    void OutputSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    bool Offscreen() const { return _offscreen; }
    // The name of the SDL video driver and renderer in use ("x11", "offscreen"; "software", "opengl").
    std::string DriverName() const;

    // Writes what the renderer holds now (before it is presented) as a PNG. False with an error line when
    // the pixels cannot be read or the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
    void Present() const;

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _offscreen = false;
    bool _startedVideo = false;
};

} // namespace Desktop
