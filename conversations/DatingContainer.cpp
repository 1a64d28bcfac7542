/*
 * Copies a loaded date's values into the shared container, setting every field before the first
 * event so that listeners read the new date whole.
 */
#include "conversations/DatingContainer.h"

namespace Parlune::Chat {

void DatingContainer::FillContainer(const DatingData& datingData) {
    _datingText = datingData.DatingText();
    _initialLocation = datingData.InitialLocation();
    _initialNpcSprite = datingData.InitialNpcSprite();
    _showNpcAtStart = datingData.ShowNpcAtStart();
    _backgrounds = datingData.Backgrounds();
    _npc = datingData.Npc();
    OnDataFilled.Invoke();
    OnAfterDataFilled.Invoke();
}

} // namespace Parlune::Chat
