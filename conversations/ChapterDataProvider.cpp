/*
 * Requests the chapter asset by address, keeps it once loaded and looks characters up in it.
 * LoadDataAsync leads to DataLoaded, which raises OnDataLoaded whatever the outcome, so a
 * subscriber must ask IsLoaded before it calls TryGetChapters.
 */
#include "conversations/ChapterDataProvider.h"

#include "platform/assets/AssetStore.h"
#include "platform/engine/Log.h"

#include <stdexcept>

namespace Parlune::Tools {

ChapterDataProvider::ChapterDataProvider(std::string chapterData) : _chapterData(std::move(chapterData)) {}

void ChapterDataProvider::LoadDataAsync() {
    // The callback holds a weak reference, so a provider destroyed during the load is skipped
    // instead of being called through a dangling pointer.
    auto self = Weak<ChapterDataProvider>();
    Assets::AssetStore::Instance().LoadAssetAsync<ChapterData>(_chapterData,
                                                               [self](Assets::AssetHandle<ChapterData> handle) {
                                                                   if (ChapterDataProvider* provider = self.Get()) {
                                                                       provider->DataLoaded(std::move(handle));
                                                                   }
                                                               });
}

void ChapterDataProvider::DataLoaded(Assets::AssetHandle<ChapterData> handle) {
    // A failure leaves _chapters as it was: data from an earlier successful load goes on
    // answering.
    if (!handle.Succeeded() || !handle.Asset()) {
        Engine::Log::Error("Can't load chapters data!");
    } else {
        _chapters = handle.Asset();
    }
    OnDataLoaded.Invoke();
}

IAsyncDataLoader::SubscriptionId ChapterDataProvider::SubscribeDataLoaded(std::function<void()> onDataLoaded) {
    return OnDataLoaded.Subscribe(std::move(onDataLoaded));
}

void ChapterDataProvider::UnsubscribeDataLoaded(SubscriptionId id) {
    OnDataLoaded.Unsubscribe(id);
}

// The returned reference points into the asset held by _chapters, so it should not be kept across
// another load, which may replace that asset.
const Types::ChapterList& ChapterDataProvider::TryGetChapters(std::string_view npcName) const {
    if (!_chapters) {
        throw std::logic_error("Chapter data is not loaded; ask for chapters after a successful LoadDataAsync.");
    }
    const auto found = _chapters->Chapters().find(npcName);
    if (found == _chapters->Chapters().end()) {
        throw std::out_of_range("There is no npc with name " + std::string(npcName) + " in chapterData");
    }
    return found->second;
}

} // namespace Parlune::Tools
