#pragma once

#include "characters/NpcData.h"
#include "conversations/DatingContainer.h"
#include "conversations/DatingData.h"
#include "foundation/types/IDateStateListener.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace Parlune::Tools {

// Finds and loads the date asset when the chat asks for a date, hands it to the date's story model and
// view through the container, and gives it back to the asset store when the date is over.
//
// The date of a character is at the address "<NpcName> Date <StoryProgress + 1>" ("Anna Lee Date 3" during
// the third chapter). A load that fails raises DateState::LoadFailed. The provider holds one handle, the
// latest load's, and releases it on DateState::End and on DateState::LoadFailed (whoever raised it: the
// story model raises it for a story the ink runtime rejects), so no failed date keeps its asset loaded.
// Subscribed to the event bus while enabled.
class DatingDataProvider : public Engine::Component, public Types::IDateStateListener {
public:
    DatingDataProvider(std::shared_ptr<Npc::NpcData> selectedNpc,
                       std::shared_ptr<Chat::DatingContainer> datingContainer);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnDateStateChanged(Types::DateState dateState) override;

    // The address of the selected character's date in its current chapter.
    static std::string DateAddress(const Types::INpcModel& npc);

    // The handle of the latest date load (for diagnostics and tests).
    const Assets::AssetHandle<Chat::DatingData>& CurrentDating() const { return _currentDating; }

private:
    void OnDatingRequest();
    void OnDatingLoaded(Assets::AssetHandle<Chat::DatingData> handle);
    void OnDatingEnd();
    void RaiseLoadFailed();

    std::shared_ptr<Npc::NpcData> _selectedNpc;
    std::shared_ptr<Chat::DatingContainer> _datingContainer;
    Assets::AssetHandle<Chat::DatingData> _currentDating;
    uint64_t _loadCount = 0; // tells the latest load from one it replaced
};

} // namespace Parlune::Tools
