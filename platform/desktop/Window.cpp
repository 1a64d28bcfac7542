/*
 * Brings up SDL video, then a window, then a renderer, and tears them down in the reverse order.
 * Open starts by closing whatever was open, and its later failures go through Close as well, so a
 * failed Open leaves no handle behind. The null handles and the started flag record how far
 * opening got, and the size queries, SavePng and Present test them before calling SDL. A frame is
 * drawn through the renderer, optionally saved, and then presented.
 */
#include "platform/desktop/Window.h"

#include "platform/engine/Log.h"

#include <SDL_image.h>
#include <cstdlib>
#include <vector>

namespace Desktop {

namespace {

// A variable set to an empty string counts as not set.
bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

} // namespace

Window::~Window() {
    Close();
}

bool Window::DisplayNamed() {
    return EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY") || EnvironmentSet("SDL_VIDEODRIVER");
}

bool Window::Open(const WindowOptions& options, std::string& error) {
    // Reopening releases the earlier window first; it also leaves the renderer null, which the
    // software fallback below tests.
    Close();
    _offscreen = options.Offscreen;
    // Smooth scaling of pictures wherever the renderer offers it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Touches come in as touches; the mouse events SDL would make of them would double every tap.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (_offscreen) {
        // Override priority beats an SDL_VIDEODRIVER from the environment, which a normal hint
        // would not. The driver is picked when video starts, so this has to come before
        // SDL_InitSubSystem.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // The window's pixels stay in memory; without this SDL would copy every frame through OpenGL.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    } else {
        // Undoes the overrides of an earlier off-screen Open, so the environment or SDL's own
        // choice applies again.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video could not start: ") + SDL_GetError();
        return false;
    }
    // Set only after a successful start, so Close quits the subsystem exactly once for each start;
    // SDL counts them.
    _startedVideo = true;
    // With high DPI allowed the output may have more pixels than the window has points, which is
    // why OutputSize and WindowSize are separate.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= _offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                               options.Height, flags);
    if (_window == nullptr) {
        // The message is taken before Close, whose SDL calls could replace it.
        error = std::string("The window could not be opened: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(_window, 180, 320);
    // Off screen the software renderer draws into memory, the same on every machine; a window takes what
    // the display offers and falls back to software.
    if (!_offscreen) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    }
    // Reached with a null renderer both off screen and when the accelerated one could not be made.
    if (_renderer == nullptr) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (_renderer == nullptr) {
        error = std::string("No renderer for the window: ") + SDL_GetError();
        Close();
        return false;
    }
    // Applies to fills and lines, whose alpha would otherwise be ignored; textures carry their own
    // blend mode.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    return true;
}

// The renderer goes before the window it draws to, and video last. Each handle is nulled, so a
// second call does nothing.
void Window::Close() {
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    if (_startedVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        _startedVideo = false;
    }
}

void Window::OutputSize(int& width, int& height) const {
    // Both sizes read 0 while there is no renderer, which SavePng takes as not open.
    width = height = 0;
    if (_renderer != nullptr) {
        SDL_GetRendererOutputSize(_renderer, &width, &height);
    }
}

void Window::WindowSize(int& width, int& height) const {
    width = height = 0;
    if (_window != nullptr) {
        SDL_GetWindowSize(_window, &width, &height);
    }
}

std::string Window::DriverName() const {
    // Gives "none" before video has started, and the driver alone, without the slash, when there
    // is no renderer.
    std::string name = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "none";
    SDL_RendererInfo info{};
    if (_renderer != nullptr && SDL_GetRendererInfo(_renderer, &info) == 0 && info.name != nullptr) {
        name += std::string(" / ") + info.name;
    }
    return name;
}

bool Window::SavePng(const std::filesystem::path& file) const {
    int width = 0, height = 0;
    OutputSize(width, height);
    if (_renderer == nullptr || width <= 0 || height <= 0) {
        Engine::Log::Error("No screenshot: the window is not open.");
        return false;
    }
    // The surface has the same pixel format as the read below, so the rows are copied straight in,
    // spaced by the surface's pitch.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Engine::Log::Error(std::string("No screenshot: ") + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
    if (!ok) {
        Engine::Log::Error(std::string("No screenshot: the pixels cannot be read (") + SDL_GetError() + ")");
    } else if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
        Engine::Log::Error("No screenshot: " + file.string() + " cannot be written (" + IMG_GetError() + ")");
        ok = false;
    }
    SDL_FreeSurface(surface);
    return ok;
}

void Window::Present() const {
    if (_renderer != nullptr) {
        SDL_RenderPresent(_renderer);
    }
}

} // namespace Desktop
