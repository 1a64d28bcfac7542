/*
 * Fills a queue with asset addresses, which a coroutine then takes off one by one, loading each
 * from the asset store and logging how it went. Both downloads begin with Restart, which ends the
 * run before it, so a caller that wants dates and avatars must wait until IsChecking is false
 * before starting the second.
 */
#include "devtools/check/ResourceDownloadCheck.h"

#include "characters/photos/AvatarData.h"
#include "conversations/DatingData.h"
#include "devtools/check/StoryCheck.h"
#include "devtools/tools/EditorHelper.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Log.h"

namespace Parlune::Check {

std::deque<std::string> ResourceDownloadCheck::_loadingQueue;
// The queue is static and outlives every component, so its clearing is registered with the process
// state too.
const Engine::ProcessState::Registrar ResourceDownloadCheck::_processStateReset("Parlune::Check::ResourceDownloadCheck",
                                                                                [] { _loadingQueue.clear(); });

// The loads are stopped before the queue is emptied and refilled, or an old coroutine could take
// addresses meant for the new run. The cache is cleared even when the game is not running and the
// answer is false.
bool ResourceDownloadCheck::Restart() {
    StopAllCoroutines();
    _loadingQueue.clear();
    ClearCache();
    if (!StoryCheck::IsGameRunning()) {
        Engine::Log::Error("Start game first");
        return false;
    }
    return true;
}

void ResourceDownloadCheck::DownloadDates() {
    if (!Restart()) {
        return;
    }
    for (const auto& date : Tools::EditorHelper::FindAssetsByType<Chat::DatingData>()) {
        if (!Korvex::Extentions::StringExtentions::CaseInsensitiveContains(
                date.Name, "onboarding", Korvex::Extentions::StringComparison::CurrentCultureIgnoreCase)) {
            _loadingQueue.push_back(date.Name);
        }
    }
    StartCoroutine(DolwnloadDatingsAsync<Chat::DatingData>(Chat::DatingData::ASSET_TYPE));
}

void ResourceDownloadCheck::DownloadAvatars() {
    if (!Restart()) {
        return;
    }
    for (const auto& avatar : Tools::EditorHelper::FindAssetsByType<Npc::AvatarData>()) {
        // An avatar's address is its asset name with a suffix, so "Mira" is loaded as "Mira
        // Avatar"; a date is loaded by its bare name.
        _loadingQueue.push_back(avatar.Name + " Avatar");
    }
    StartCoroutine(DolwnloadDatingsAsync<Npc::AvatarData>(Npc::AvatarData::ASSET_TYPE));
}

void ResourceDownloadCheck::ClearCache() {
    Assets::AssetStore::Instance().ClearCache();
}

// T decides what type is loaded; typeName only picks the closing message.
template <class T>
Engine::Routine ResourceDownloadCheck::DolwnloadDatingsAsync(std::string_view typeName) {
    while (!_loadingQueue.empty()) {
        // The address is copied because pop_front destroys the element, while the load and the log
        // lines still need the text.
        const std::string address = _loadingQueue.front();
        _loadingQueue.pop_front();
        Assets::AssetHandle<T> handle = Assets::AssetStore::Instance().LoadAssetAsync<T>(address);
        co_await handle;
        if (handle.Succeeded()) {
            Engine::Log::Info("Loaded resource: " + address);
        } else {
            Engine::Log::Error("Can't load resource " + address);
        }
        handle.Release();
    }
    if (typeName == Chat::DatingData::ASSET_TYPE) {
        Engine::Log::Info("DatingData checking completed");
    } else if (typeName == Npc::AvatarData::ASSET_TYPE) {
        Engine::Log::Info("AvatarData checking completed");
    } else {
        Engine::Log::Info("Unknown resource checking completed");
    }
}

} // namespace Parlune::Check
