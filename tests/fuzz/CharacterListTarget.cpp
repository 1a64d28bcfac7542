// One input: the text of the remote value "npc", the character list. It is parsed, and what parses is put
// through the start-up roster assembly against a small fixture catalogue (chapters and card avatars for a few
// names, odd ones among them). Both finish; each kept character's history file is one safe name inside the
// data folder, distinct from every other character's and from the fixed files; photo keys and avatar
// addresses come from literal replacement and name nothing outside the catalogue.
#include "characters/NpcListData.h"
#include "characters/assembly/NpcDataAssignTool.h"
#include "characters/photos/AvatarData.h"
#include "characters/photos/SmallAvatarData.h"
#include "conversations/ChapterData.h"
#include "conversations/ChapterDataProvider.h"
#include "foundation/events/EventBus.h"
#include "foundation/remote/RemoteConfigData.h"
#include "foundation/remote/RemoteData.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/IDataAssginResultListener.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SafeFileName.h"
#include "platform/save/SaveFolder.h"
#include "tests/fuzz/FuzzSupport.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace {

using nlohmann::json;
constexpr const char* TARGET = "character-list";
constexpr int MAX_FRAMES = 60;

// The catalogue's characters: plain, differing only in case, a fixed file's name, path-like, with a space.
const char* const CATALOGUE[] = {"Mira", "mira", "Application", "../x", "a/b", "Ada Ray"};

// Remote configuration as the roster assembly sees it: a record, and the outcome raised when the target says.
class ListOnlyRemoteConfig : public Engine::Component, public Parlune::Remote::IRemoteConfig {
public:
    Parlune::Remote::RemoteConfigData Data;

    const Parlune::Remote::IRemoteConfigData& ConfigData() const override { return Data; }
    int SubscribeOnConfigInitialized(ConfigInitializedHandler handler) override {
        _handlers.push_back(std::move(handler));
        return static_cast<int>(_handlers.size());
    }
    void UnsubscribeOnConfigInitialized(int id) override { _handlers.at(size_t(id) - 1) = nullptr; }
    void RegisterService() override { Parlune::Core::ServiceLocator::AddService<IRemoteConfig>(this); }
    void UnregisterService() override { Parlune::Core::ServiceLocator::RemoveService<IRemoteConfig>(); }
    void OnEnable() override { RegisterService(); }
    void OnDisable() override { UnregisterService(); }
    void Raise(Parlune::Remote::ConfigInitResult result) {
        const auto handlers = _handlers;
        for (const auto& handler : handlers) {
            if (handler) {
                handler(result);
            }
        }
    }

private:
    std::vector<ConfigInitializedHandler> _handlers;
};

struct ResultSpy : Parlune::Types::IDataAssginResultListener {
    std::vector<bool> Results;
    void OnDataAssigned(bool result) override { Results.push_back(result); }
};

// The fixture catalogue in the scratch folder: two chapters and a card avatar for each character of it.
void WriteCatalogue(const std::filesystem::path& folder) {
    std::ofstream(folder / "face.png") << "face";
    std::ofstream(folder / "chapter.json") << "{}";
    json assets = json::object();
    json chapters = json::object();
    json small = json::object();
    int index = 0;
    for (const char* name : CATALOGUE) {
        chapters[name] = json::array({"chapter.json", "chapter.json"});
        const std::string manifest = "avatar" + std::to_string(index++) + ".json";
        std::ofstream(folder / manifest) << json{{"name", name}, {"cardAvatar", "face.png"}};
        assets[std::string(name) + " Avatar"] = {{"file", manifest}, {"type", "AvatarData"}};
        small[name] = "face.png";
    }
    std::ofstream(folder / "chapters.json") << json{{"chapters", chapters}};
    std::ofstream(folder / "small.json") << json{{"smallAvatars", small}};
    assets["ChapterData"] = {{"file", "chapters.json"}, {"type", "ChapterData"}};
    assets["SmallAvatars"] = {{"file", "small.json"}, {"type", "SmallAvatarData"}};
    Assets::AssetStore& store = Assets::AssetStore::Instance();
    store.Reset();
    Fuzzing::Check(store.LoadCatalogue(json{{"assets", assets}}.dump(), folder), "the fixture catalogue loads");
    Parlune::Tools::ChapterData::RegisterLoader(store, folder);
    Parlune::Npc::AvatarData::RegisterLoader(store, folder);
    Parlune::Npc::SmallAvatarData::RegisterLoader(store, folder);
}

void CheckRoster(const Parlune::Data::NpcListData& roster) {
    std::set<std::string> catalogue(std::begin(CATALOGUE), std::end(CATALOGUE));
    std::set<std::string> files;
    for (const auto& model : roster.NpcModels()) {
        const std::string& name = model->NpcName();
        Fuzzing::Check(catalogue.contains(name), "a kept character is not in the catalogue: " + name);
        const std::string file = Parlune::SaveStrings::CharacterFile(name);
        Fuzzing::Check(Save::SafeFileName::IsDerivedName(file) && Save::SaveFolder::IsSingleName(file),
                       "a character's file is not one safe derived name: " + file);
        Fuzzing::Check(files.insert(file).second, "two characters share a file: " + file);
        if (model->Photos()) {
            for (size_t i = 0; i < model->Photos()->size(); ++i) {
                Fuzzing::Check((*model->Photos())[i].Key() == Parlune::Tools::PhotoDataService::PhotoKey(int(i)),
                               "a photo key is not the photo's number: " + name);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Parlune::Remote::RemoteData list;
    try {
        list = Parlune::Remote::RemoteData::FromListJson(Fuzzing::Text(data, size));
    } catch (const std::runtime_error& e) {
        Fuzzing::Check(e.what()[0] != '\0', "a refused list without a reason");
        return 0;
    }

    Engine::LogCapture log;
    Engine::ProcessState::ResetAll();
    Fuzzing::ScratchFolder::Clear(TARGET);
    WriteCatalogue(Fuzzing::ScratchFolder::Path(TARGET));
    ResultSpy spy;
    Parlune::Core::Events::EventBus::Subscribe(&spy);
    auto roster = std::make_shared<Parlune::Data::NpcListData>();
    {
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Loading");
        auto& config = scene.CreateGameObject("RemoteConfig").AddComponent<ListOnlyRemoteConfig>();
        config.Data.SetRemoteData(std::move(list));
        auto& photos = scene.CreateGameObject("Photos").AddComponent<Parlune::Tools::PhotoDataService>();
        auto& provider =
            scene.CreateGameObject("Chapters").AddComponent<Parlune::Tools::ChapterDataProvider>("ChapterData");
        auto& tool = scene.CreateGameObject("Assembly").AddComponent<Parlune::Tools::NpcDataAssignTool>();
        tool.SetChapterDataProvider(provider);
        tool.SetAvatarDataService(photos);
        tool.SetNpcList(roster);
        tool.SetDeliveryOrderData(std::make_shared<Parlune::Remote::DeliveryOrderData>());
        Engine::FrameLoop::Step(0.0); // the first frame: the assembly subscribes
        config.Raise(Parlune::Remote::ConfigInitResult::REMOTE);
        for (int frame = 0; frame < MAX_FRAMES && spy.Results.empty(); ++frame) {
            Engine::FrameLoop::Step(1.0 / 30.0);
        }
        Fuzzing::Check(spy.Results.size() == 1, "the roster assembly did not finish once");
        CheckRoster(*roster);
    }
    Parlune::Core::Events::EventBus::Unsubscribe(&spy);
    Engine::ProcessState::ResetAll();
    return 0;
}
