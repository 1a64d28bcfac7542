#pragma once

#include "conversations/DatingData.h"
#include "foundation/utils/MulticastEvent.h"

namespace Parlune::Chat {

// The shared asset through which the date being played reaches its story model and its view. It refers
// to the loaded date's story, sprites and lists (it copies no sprite) and keeps the last date's values until
// the next fill.
class DatingContainer {
public:
    // Raised by FillContainer, in this order: the story model builds its story on the first, the view sets
    // up its scene on the second, so the story exists before the view asks for its first line.
    MulticastEvent<> OnDataFilled;
    MulticastEvent<> OnAfterDataFilled;

    // Takes the six values of the date, then raises OnDataFilled, then OnAfterDataFilled.
    void FillContainer(const DatingData& datingData);

    const std::shared_ptr<const Assets::TextAsset>& DatingText() const { return _datingText; }
    void SetDatingText(std::shared_ptr<const Assets::TextAsset> text) { _datingText = std::move(text); }
    const SpriteRef& InitialLocation() const { return _initialLocation; }
    void SetInitialLocation(SpriteRef sprite) { _initialLocation = std::move(sprite); }
    const SpriteRef& InitialNpcSprite() const { return _initialNpcSprite; }
    void SetInitialNpcSprite(SpriteRef sprite) { _initialNpcSprite = std::move(sprite); }
    bool ShowNpcAtStart() const { return _showNpcAtStart; }
    void SetShowNpcAtStart(bool show) { _showNpcAtStart = show; }
    const std::vector<SpriteRef>& Backgrounds() const { return _backgrounds; }
    void SetBackgrounds(std::vector<SpriteRef> sprites) { _backgrounds = std::move(sprites); }
    const std::vector<SpriteRef>& Npc() const { return _npc; }
    void SetNpc(std::vector<SpriteRef> sprites) { _npc = std::move(sprites); }

private:
    std::shared_ptr<const Assets::TextAsset> _datingText;
    SpriteRef _initialLocation;
    SpriteRef _initialNpcSprite;
    bool _showNpcAtStart = true;
    std::vector<SpriteRef> _backgrounds;
    std::vector<SpriteRef> _npc;
};

} // namespace Parlune::Chat
