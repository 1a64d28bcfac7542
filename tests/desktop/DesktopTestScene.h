#pragma once

#include "platform/assets/AssetStore.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/common/LowerLeftChild.h"
#include "tests/common/TestFolder.h"

#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// An off-screen desktop window of 360 x 640 points showing the phone's 1080 x 1920 pixels (so a canvas unit
// of the 720 x 1280 reference canvas is half a window pixel) over a fresh runtime with one canvas, a helper that places
// panels on it by their lower-left corner in canvas units, and a screenshot reader that gives pixels by canvas
// position.

class DesktopTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 360;
    static constexpr int HEIGHT = 640;

    void SetUp() override {
        Engine::ProcessState::ResetAll();
        Desktop::DesktopRunner::Options options;
        options.Window.Offscreen = true;
        options.Window.Width = WIDTH;
        options.Window.Height = HEIGHT;
        options.BarColor = {0.0f, 0.0f, 1.0f, 1.0f};
        options.BackgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};
        runner = std::make_unique<Desktop::DesktopRunner>(options);
        std::string error;
        ASSERT_TRUE(runner->Open(error)) << error;
        scene = &Engine::SceneManager::CreateScene("Desktop");
        canvasObject = &scene->CreateGameObject("Canvas");
        canvasObject->AddComponent<Ui::Canvas>();
    }
    void TearDown() override {
        if (shot != nullptr) {
            SDL_FreeSurface(shot);
        }
        Engine::ProcessState::ResetAll();
        runner.reset();
        Engine::ProcessState::ResetAll();
    }

    Engine::GameObject& Panel(Engine::GameObject& parent, const std::string& name, Ui::Vector2 min, Ui::Vector2 size,
                              Ui::Color color = Ui::Color::Black()) {
        Engine::GameObject& object = Testing::LowerLeftChild(parent, name, min, size);
        object.AddComponent<Ui::Image>().SetColor(color);
        return object;
    }
    Engine::GameObject& Panel(const std::string& name, Ui::Vector2 min, Ui::Vector2 size,
                              Ui::Color color = Ui::Color::Black()) {
        return Panel(*canvasObject, name, min, size, color);
    }

    // A path in the test's own temporary folder, which goes with the test: CTest runs the tests side by side.
    std::filesystem::path TestTempPath(const std::string& name) const { return _tempFolder / name; }

    // Renders off screen to a PNG under the test's temporary folder and reads it back.
    void Shoot() {
        const std::string file = TestTempPath("shot.png").string();
        ASSERT_TRUE(runner->Screenshot(file));
        if (shot != nullptr) {
            SDL_FreeSurface(shot);
        }
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(shot, nullptr);
    }
    // The pixel at output coordinates (top-left origin) as 0xRRGGBB.
    uint32_t PixelAt(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch;
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
    }
    // The pixel under a canvas point (lower-left origin, canvas units) of the full-window viewport.
    uint32_t CanvasPixel(float x, float y) const {
        const float scale = canvasObject->GetComponent<Ui::Canvas>()->ScaleFactor(); // screen pixels per unit
        const Ui::Vector2 output = runner->GetViewport().ScreenToOutput({x * scale, y * scale});
        return PixelAt(static_cast<int>(output.X), static_cast<int>(output.Y));
    }

    Testing::TestFolder _tempFolder{"desktop"};
    std::unique_ptr<Desktop::DesktopRunner> runner;
    Engine::Scene* scene = nullptr;
    Engine::GameObject* canvasObject = nullptr;
    SDL_Surface* shot = nullptr;
};
