/*
 * Assembles the roster as a chain of callbacks in which each stage starts the next. The
 * configuration result builds the records and starts the chapter load; the chapter event assigns
 * chapters and photos and starts the avatar coroutine; that coroutine starts the small avatar
 * load, whose result ends the run. The stages share the roster list and three flags, which make an
 * event that arrives early or twice harmless to the order. Each way out goes through Finish, which
 * reports to the listeners.
 */
#include "characters/assembly/NpcDataAssignTool.h"

#include "characters/photos/AvatarData.h"
#include "foundation/events/EventBus.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/IDataAssginResultListener.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Parlune::Tools {

using Engine::Log;

namespace {

const char* ResultName(Remote::ConfigInitResult result) {
    switch (result) {
    case Remote::ConfigInitResult::DEFAULT:
        return "DEFAULT";
    case Remote::ConfigInitResult::CACHED:
        return "CACHED";
    case Remote::ConfigInitResult::REMOTE:
        return "REMOTE";
    case Remote::ConfigInitResult::FAILED:
        return "FAILED";
    }
    return "unknown";
}

} // namespace

void NpcDataAssignTool::SetChapterDataProvider(IChapterDataProvider& provider) {
    _chapterDataProvider = Engine::WeakRef<IChapterDataProvider>(provider);
    _chapterDataLoader = Engine::WeakRef<IAsyncDataLoader>(provider);
}

void NpcDataAssignTool::SetAvatarDataService(PhotoDataService& service) {
    _avatarDataService = service.Weak<PhotoDataService>();
}

// Tags keep their spaces and their empty neighbours: "a,,b" gives "a", "" and "b", and "a," gives
// "a" and "". The early return is needed because the loop would turn an empty text into one empty
// tag.
std::vector<std::string> NpcDataAssignTool::SplitHashTags(const std::string& hashTags) {
    std::vector<std::string> pieces;
    if (hashTags.empty()) {
        return pieces;
    }
    size_t begin = 0;
    while (true) {
        const size_t comma = hashTags.find(',', begin);
        pieces.push_back(hashTags.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
        if (comma == std::string::npos) {
            return pieces;
        }
        begin = comma + 1;
    }
}

void NpcDataAssignTool::Start() {
    Remote::IRemoteConfig* config = Core::ServiceLocator::GetService<Remote::IRemoteConfig>();
    _remoteConfig = Engine::WeakRef<Remote::IRemoteConfig>(config);
    // Checked before subscribing, so a badly wired tool reports failure at once instead of waiting
    // for events that could not be handled. The subscription ids then stay 0 and OnDestroy has
    // nothing to undo.
    if (config == nullptr || !_allNpc || !_deliveryOrderData || !_chapterDataProvider || !_chapterDataLoader ||
        !_avatarDataService) {
        Log::Error("NpcDataAssignTool on '" + Name() +
                   "' needs remote configuration, a chapter provider, a photo service, the roster list and the "
                   "deck-lock asset; start-up cannot assemble the roster.");
        Finish(false);
        return;
    }
    // The callbacks registered here capture this, so the ids are kept for OnDestroy, which must
    // remove them before the component goes away.
    _configSubscription = config->SubscribeOnConfigInitialized(
        [this](Remote::ConfigInitResult result) { OnRemoteConfigInitialized(result); });
    _chapterSubscription = _chapterDataLoader->SubscribeDataLoaded([this] { OnChapterDataLoaded(); });
    _smallAvatarSubscription = _avatarDataService->OnSmallAvatarsLoaded.Subscribe(
        *this, [this](bool result) { OnSmallAvatarsLoaded(result); });
}

void NpcDataAssignTool::OnDestroy() {
    // The services are held weakly and may be destroyed before this component, so each one is
    // looked up again. An id of 0 means that no subscription was made.
    if (Remote::IRemoteConfig* config = _remoteConfig.Get(); config != nullptr && _configSubscription != 0) {
        config->UnsubscribeOnConfigInitialized(_configSubscription);
    }
    if (IAsyncDataLoader* loader = _chapterDataLoader.Get(); loader != nullptr && _chapterSubscription != 0) {
        loader->UnsubscribeDataLoaded(_chapterSubscription);
    }
    if (PhotoDataService* service = _avatarDataService.Get(); service != nullptr && _smallAvatarSubscription != 0) {
        service->OnSmallAvatarsLoaded.Unsubscribe(_smallAvatarSubscription);
    }
    _configSubscription = 0;
    _chapterSubscription = 0;
    _smallAvatarSubscription = 0;
}

void NpcDataAssignTool::OnRemoteConfigInitialized(Remote::ConfigInitResult initResult) {
    // A second configuration result would clear and rebuild the roster while later stages are
    // working on it, so only the first one counts.
    if (_configAnswered || _done) {
        return;
    }
    _configAnswered = true;
    Log::Info(std::string("Remote configuration result: ") + ResultName(initResult));
    Remote::IRemoteConfig* config = _remoteConfig.Get();
    if (initResult == Remote::ConfigInitResult::FAILED || config == nullptr) {
        Finish(false);
        return;
    }
    BuildRoster(config->ConfigData());
    AssignDeliveryOrder(config->ConfigData());
    // The load starts only after the roster is built, because OnChapterDataLoaded walks that
    // roster to hand out the chapters.
    if (IAsyncDataLoader* loader = _chapterDataLoader.Get()) {
        loader->LoadDataAsync();
    } else {
        Finish(false);
    }
}

void NpcDataAssignTool::BuildRoster(const Remote::IRemoteConfigData& config) {
    // Indexed by name in list order; the first record of a name wins.
    std::map<std::string, const Remote::RemoteNpcData*, std::less<>> byName;
    // The map only detects repeated names, while this list keeps the configuration's order. Both
    // point at the configuration's entries instead of copying them and are used only within this
    // method.
    std::vector<const Remote::RemoteNpcData*> ordered;
    for (const Remote::RemoteNpcData& remote : config.RemoteData().Data) {
        if (byName.contains(remote.Name)) {
            Log::Error("Duplicated npc with name " + remote.Name);
            continue;
        }
        byName.emplace(remote.Name, &remote);
        ordered.push_back(&remote);
    }
    // The list is a shared asset, so records it already holds are dropped before the new ones go
    // in.
    _allNpc->Clear();
    for (const Remote::RemoteNpcData* remote : ordered) {
        _allNpc->Add(MakeRecord(*remote));
    }
    _allNpc->SortById();
}

std::shared_ptr<Npc::NpcModel> NpcDataAssignTool::MakeRecord(const Remote::RemoteNpcData& remote) {
    auto model = std::make_shared<Npc::NpcModel>();
    model->SetNpcName(remote.Name);
    model->SetAge(static_cast<float>(remote.Age));
    model->SetId(remote.Id);
    model->SetDescription(remote.Description);
    model->SetIsMatchable(remote.IsMatchable);
    model->SetIsSecret(remote.IsSecret);
    model->SetHashTags(SplitHashTags(remote.HashTags));
    model->SetTimers(remote.Timers);
    model->SetPhotoPrices(remote.PhotoPrices);
    model->SetGender(remote.Gender);
    return model;
}

void NpcDataAssignTool::AssignDeliveryOrder(const Remote::IRemoteConfigData& config) {
    _deliveryOrderData->Data = DeliveryOrder(config.DeliveryElements(), static_cast<int>(_allNpc->NpcModels().size()));
}

std::vector<int> NpcDataAssignTool::DeliveryOrder(const std::vector<DeliveryElement>& elements, int rosterSize) {
    std::vector<int> kept;
    for (const DeliveryElement& element : elements) {
        // With ids 5, 0, 2, 2 and a roster of 3, the 5 is left out and the result is 0, 2, 2.
        // Three kept out of four elements triggers the warning below.
        if (element.Id < rosterSize) {
            kept.push_back(element.Id);
        }
    }
    std::sort(kept.begin(), kept.end());
    if (kept.size() < elements.size()) {
        Log::Warning("There is more elements in deliveryOrder then NpcModels contains");
    }
    return kept;
}

void NpcDataAssignTool::OnChapterDataLoaded() {
    // A chapter event that comes before the configuration result is ignored, since there is no
    // roster of this run to fill yet.
    if (!_configAnswered || _chaptersAnswered || _done) {
        return;
    }
    _chaptersAnswered = true;
    if (!AssignChapters()) {
        Finish(false);
        return;
    }
    AssignPhotos();
    StartCoroutine(CheckAvatars());
}

bool NpcDataAssignTool::AssignChapters() {
    const IChapterDataProvider* provider = _chapterDataProvider.Get();
    if (provider == nullptr) {
        return false;
    }
    // Characters without chapters are collected first and removed after the loop, because removing
    // them here would change the list being iterated.
    std::vector<std::shared_ptr<Npc::NpcModel>> marked;
    for (const auto& model : _allNpc->NpcModels()) {
        if (!model->IsMatchable()) {
            continue;
        }
        // The order of the handlers matters: std::out_of_range is also a std::exception, so it
        // must be caught first. It costs one character its place, while any other exception ends
        // the whole assembly.
        try {
            model->SetChapters(provider->TryGetChapters(model->NpcName()));
        } catch (const std::out_of_range&) {
            marked.push_back(model);
        } catch (const std::exception& e) {
            // No chapter data at all (its load failed): no character could be played, so start-up must end
            // with the no-data outcome instead of waiting.
            Log::Error(std::string("The chapter data cannot be used, so the roster cannot be assembled: ") + e.what());
            return false;
        }
    }
    RemoveMarked(marked, " removed because chapters not found!");
    return true;
}

void NpcDataAssignTool::AssignPhotos() {
    for (const auto& model : _allNpc->NpcModels()) {
        if (!model->IsMatchable()) {
            continue;
        }
        std::vector<Npc::NpcPhoto> photos;
        const int chapterCount = static_cast<int>(model->Chapters().size());
        // The bound is inclusive, so there is one photo more than there are chapters: 3 chapters
        // give the keys for numbers 0, 1, 2 and 3.
        for (int number = 0; number <= chapterCount; ++number) {
            photos.emplace_back(PhotoDataService::PhotoKey(number), false, false);
        }
        model->SetPhotos(std::move(photos));
        model->SetFreePhotos(std::vector<Npc::NpcPhoto>{});
    }
}

Engine::Routine NpcDataAssignTool::CheckAvatars() {
    // A copy: the roster is only changed after the whole pass.
    const std::vector<std::shared_ptr<Npc::NpcModel>> roster = _allNpc->NpcModels();
    std::vector<std::shared_ptr<Npc::NpcModel>> marked;
    for (const auto& model : roster) {
        Assets::LocationsHandle query = Assets::AssetStore::Instance().LoadResourceLocationsAsync<Npc::AvatarData>(
            PhotoDataService::CardAvatarAddress(model->NpcName()));
        // The query is a local of the coroutine and survives its suspension, so the pointer stays
        // valid while the wait polls it. Each query finishes before the next one starts.
        const auto* pending = &query;
        co_await Engine::WaitUntil([pending] { return pending->IsDone(); });
        if (query.Locations().empty()) {
            marked.push_back(model);
        }
        // Released only after its locations have been read, and on both outcomes, so no handle is
        // left open by the loop.
        query.Release();
    }
    RemoveMarked(marked, " removed because resource location not found!");

    std::vector<std::string> names;
    for (const auto& model : _allNpc->NpcModels()) {
        names.push_back(model->NpcName());
    }
    Log::Info("Roster assembled with " + std::to_string(names.size()) + " characters");
    // Looked up only now because the service may have gone during the waits above.
    PhotoDataService* service = _avatarDataService.Get();
    if (service == nullptr) {
        Finish(false);
        co_return;
    }
    if (names.empty()) {
        Log::Error("No character is left in the roster; start-up cannot go on.");
        Finish(false);
        co_return;
    }
    // Success is not reported here. The run stays open until the photo service raises
    // OnSmallAvatarsLoaded, whose result is passed on to Finish.
    service->LoadSmallAvatars();
    service->AssignNpcList(std::move(names));
}

void NpcDataAssignTool::RemoveMarked(const std::vector<std::shared_ptr<Npc::NpcModel>>& marked, const char* reason) {
    // The shared pointers in the marked list keep each record alive after its removal, so its name
    // can still be logged.
    for (const auto& model : marked) {
        _allNpc->Remove(*model);
        Log::Warning("npc " + model->NpcName() + reason);
    }
}

void NpcDataAssignTool::OnSmallAvatarsLoaded(bool result) {
    // A small avatar result that arrives before the chapter stage is ignored; otherwise it could
    // report success for an unfinished roster.
    if (!_chaptersAnswered || _done) {
        return;
    }
    Finish(result);
}

void NpcDataAssignTool::Finish(bool result) {
    if (_done) {
        return;
    }
    // Set before the event is raised, so a listener whose reaction leads back here cannot cause a
    // second report.
    _done = true;
    Core::Events::EventBus::RaiseEvent<Types::IDataAssginResultListener>(
        [result](Types::IDataAssginResultListener& listener) { listener.OnDataAssigned(result); });
}

} // namespace Parlune::Tools
