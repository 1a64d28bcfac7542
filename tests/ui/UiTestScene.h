#pragma once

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

#include <gtest/gtest.h>
#include <string>

// A fresh runtime with one 720 x 1280 canvas on a 720 x 1280 screen (screen pixels = canvas units), and a
// helper that adds a rectangle with an image to it.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        canvasObject = &Engine::SceneManager::CreateScene("Ui").CreateGameObject("Canvas");
        canvas = &canvasObject->AddComponent<Ui::Canvas>();
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // A child with its lower-left corner at `min` and the given size, in the parent's lower-left space.
    Engine::GameObject& Panel(Engine::GameObject& parent, const std::string& name, Ui::Vector2 min, Ui::Vector2 size,
                              bool image = true) {
        Engine::GameObject& object = Testing::LowerLeftChild(parent, name, min, size);
        if (image) {
            object.AddComponent<Ui::Image>();
        }
        return object;
    }
    Engine::GameObject& Panel(const std::string& name, Ui::Vector2 min, Ui::Vector2 size, bool image = true) {
        return Panel(*canvasObject, name, min, size, image);
    }

    Engine::GameObject* canvasObject = nullptr;
    Ui::Canvas* canvas = nullptr;
};
