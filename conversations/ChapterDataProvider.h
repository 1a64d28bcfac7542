#pragma once

#include "characters/assembly/IChapterDataProvider.h"
#include "conversations/ChapterData.h"
#include "foundation/loading/IAsyncDataLoader.h"
#include "foundation/utils/MulticastEvent.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace Parlune::Tools {

// Loads the chapter data asset once at start-up (the roster assembly asks it to) and answers which
// chapters belong to a character. The loaded asset stays loaded for the rest of the run.
class ChapterDataProvider : public Engine::Component, public IChapterDataProvider, public IAsyncDataLoader {
public:
    // `chapterData`: the address of the "ChapterData" asset in the asset store.
    explicit ChapterDataProvider(std::string chapterData);

    // Raised when a load completes, successfully or not.
    MulticastEvent<> OnDataLoaded;

    void LoadDataAsync() override;
    SubscriptionId SubscribeDataLoaded(std::function<void()> onDataLoaded) override;
    void UnsubscribeDataLoaded(SubscriptionId id) override;

    const Types::ChapterList& TryGetChapters(std::string_view npcName) const override;
    // Whether a load succeeded (TryGetChapters can answer).
    bool IsLoaded() const { return _chapters != nullptr; }

private:
    void DataLoaded(Assets::AssetHandle<ChapterData> handle);

    std::string _chapterData;
    std::shared_ptr<const ChapterData> _chapters;
};

} // namespace Parlune::Tools
