#pragma once

#include "conversations/StoryView.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/IChapterEndListener.h"
#include "foundation/types/IChapterStartListener.h"
#include "foundation/types/IDateStateListener.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"
#include "tests/common/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace StoryTesting {

inline std::filesystem::path FixtureFolder() {
    return std::filesystem::path(PARLUNE_SOURCE_DIR) / "tests" / "conversations" / "fixtures";
}

// The compiled JSON of a fixture story, next to its .ink source.
inline std::string FixtureText(const std::string& name) {
    std::ifstream in(FixtureFolder() / (name + ".json"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::shared_ptr<const Assets::TextAsset> Fixture(const std::string& name, std::string assetName = {}) {
    auto asset = std::make_shared<Assets::TextAsset>();
    asset->Name = assetName.empty() ? name : std::move(assetName);
    asset->Text = FixtureText(name);
    return asset;
}

// A view that records every step it is shown and keeps the message object it was handed.
class RecordingView : public Parlune::Chat::StoryView {
public:
    using StoryView::StoryView;
    std::vector<std::vector<std::string>> Steps;
    std::vector<std::vector<std::string>> Tags;
    std::shared_ptr<Parlune::Chat::Message> Last;

    void OnMessageChanged(const std::shared_ptr<Parlune::Chat::Message>& message) override {
        Steps.push_back(message->Answers);
        Tags.push_back(message->Tags);
        Last = message;
    }
    const std::vector<std::string>& Shown() const { return Steps.back(); }
};

// A fixture's first member: the process state is forgotten before the members after it set the save folder's
// settings or subscribe to the bus.
struct FreshProcess {
    FreshProcess() { Engine::ProcessState::ResetAll(); }
};

// Records the story events of the bus while it lives (Listen again after a reset of the process).
class BusRecorder : public Parlune::Types::IDateStateListener,
                    public Parlune::Types::IChapterStartListener,
                    public Parlune::Types::IChapterEndListener {
public:
    BusRecorder() { Listen(); }
    void Listen() { Parlune::Core::Events::EventBus::Subscribe(this); }
    ~BusRecorder() override { Parlune::Core::Events::EventBus::Unsubscribe(this); }
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    std::vector<Parlune::Types::DateState> DateStates;
    int ChapterStarts = 0;
    int ChapterEnds = 0;

    void OnDateStateChanged(Parlune::Types::DateState state) override { DateStates.push_back(state); }
    void OnChapterStarted() override { ++ChapterStarts; }
    void OnChapterEnded() override { ++ChapterEnds; }
};

// Points the save store at a fresh folder.
class TempSaveFolder : public Testing::TestFolder {
public:
    TempSaveFolder() : TestFolder("story-saves") { UseAsDataFolder("story-test-phrase"); }
};

} // namespace StoryTesting
