#pragma once

#include "foundation/events/EventBus.h"
#include "foundation/save/ISaveable.h"
#include "foundation/save/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "tests/common/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace SaveManagerTesting {

// A saveable component as the game writes them: registers while enabled, writes its own counter.
class CounterSaveable : public Engine::Component, public Parlune::Core::ISaveable {
public:
    std::string File = "Application";
    std::string Key = "Counter";
    int Saves = 0;
    bool Throws = false;
    std::function<void()> DuringSave;

    std::string FileName() const override { return File; }
    void Save() override {
        ++Saves;
        if (DuringSave) {
            DuringSave();
        }
        if (Throws) {
            throw std::runtime_error("the disk is on fire");
        }
        Parlune::Core::SaveManager::Save(Key, Saves, File);
    }
    void Load() override { Saves = Parlune::Core::SaveManager::Load<int>(Key, File); }
    void OnEnable() override { Register(); }
    void Start() override { Load(); }
    void OnDisable() override { Unregister(); }
};

// A loaded scene with a save manager, over a data folder of the test's own.
class SaveManagerScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        _folder = _tempFolder.Path();
        std::filesystem::create_directories(_folder);
        Engine::Application::SetPersistentDataPath(_folder);
        ApplySettings();
        _scene = &Engine::SceneManager::CreateScene("SaveManagerTest");
        _manager = &AddManager();
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // What the settings file of a boot would give the save manager; a reset of the process forgets it.
    static void ApplySettings() { Engine::Settings::Current().Set("save.passPhrase", "manager-test-phrase"); }

    // A save manager on its own object; the settings apply when it is enabled.
    Parlune::Core::SaveManager& AddManager(bool eraseSaveOnStart = false, bool disableSave = false) {
        Engine::GameObject& object = _scene->CreateGameObject("SaveManager");
        object.SetActive(false);
        auto& manager = object.AddComponent<Parlune::Core::SaveManager>();
        manager.SetEraseSaveOnStart(eraseSaveOnStart);
        manager.SetDisableSave(disableSave);
        object.SetActive(true);
        return manager;
    }
    // A registered saveable; once started (one frame run) it has loaded, as in a running game.
    CounterSaveable& AddSaveable(std::string key, bool started = true) {
        auto& saveable = _scene->CreateGameObject(key).AddComponent<CounterSaveable>();
        saveable.Key = std::move(key);
        if (started) {
            Engine::FrameLoop::Step(0.02);
        }
        return saveable;
    }

    Testing::TestFolder _tempFolder{"savemanager"};
    std::filesystem::path _folder;
    Engine::Scene* _scene = nullptr;
    Parlune::Core::SaveManager* _manager = nullptr;
};

// A save-manager scene with a bus listener of type L subscribed for the length of each test.
template <typename L>
class SaveManagerSceneWithListener : public SaveManagerScene {
protected:
    void SetUp() override {
        SaveManagerScene::SetUp(); // a fresh process state first
        Parlune::Core::Events::EventBus::Subscribe(&_listener);
    }
    void TearDown() override {
        Parlune::Core::Events::EventBus::Unsubscribe(&_listener);
        SaveManagerScene::TearDown();
    }

    L _listener;
};

} // namespace SaveManagerTesting
