#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Every hook a Recorder sees, as "label.Hook", in call order.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The fixture component: writes each hook to the journal under its label.
class Recorder : public Engine::Component {
public:
    explicit Recorder(std::string label) : Label(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }

    void Note(const std::string& hook) { Journal().push_back(Label + "." + hook); }
    std::string Label;
};

// A fresh runtime per test; the journal starts empty.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        Journal().clear();
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    static void Step(int frames = 1, double delta = 0.1) {
        for (int i = 0; i < frames; ++i) {
            Engine::FrameLoop::Step(delta);
        }
    }
    // The journal entries that contain the text, in order.
    static std::vector<std::string> Entries(const std::string& contains) {
        std::vector<std::string> found;
        for (const auto& entry : Journal()) {
            if (entry.find(contains) != std::string::npos) {
                found.push_back(entry);
            }
        }
        return found;
    }
    static std::vector<std::string> TakeJournal() {
        auto journal = Journal();
        Journal().clear();
        return journal;
    }
};

using Strings = std::vector<std::string>;
