#pragma once

#include "conversations/DatingContainer.h"
#include "conversations/DatingController.h"
#include "conversations/StoryView.h"
#include "conversations/dating/DateStage.h"
#include "conversations/dating/DialogAnswerType.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/services/LazyService.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ui {
class Button;
class Image;
} // namespace Ui
namespace Parlune::Npc {
class NpcData;
}
namespace Parlune::Store {
class GemData;
}
namespace Parlune::UI {
class DatingMessage;
class GradientDatingMessage;
} // namespace Parlune::UI

namespace Parlune::Chat {

// The date scene: the date's story one line at a time over a full-screen background and the character's sprite.
// Character, player, narrator and other lines go into their bubbles with the Further button under them; a choice
// fills the two choice buttons (a paid one is charged at its tap, and a refused charge leaves both choices open:
// the wallet has opened the store); action lines run stage commands (hide or show the character, change the
// location through black, cross-fade the character's sprite) and ask for the next line when their transition
// ends. The character's last line stays on screen while the player answers it.
//
// An action line without a known command is logged and skipped, so the date never waits with nothing to tap; a
// line with several commands runs them all and asks for the next line once, when the last transition ends.
// While the character is hidden a sprite change swaps the sprite at once: a cross-fade would show the new
// sprite before the character appears.
//
// Each loaded date (the container's OnAfterDataFilled) resets the scene and fades in from black over 2 s; the
// end of the story fades to black over 0.33 s and raises DateState::End on the event bus.
class DatingView : public StoryView {
public:
    static constexpr const char* BACKGROUND_BLACK = DateStage::BACKGROUND_BLACK;
    static constexpr float OPENING_FADE_SECONDS = DateStage::OPENING_FADE_SECONDS;
    static constexpr float COVER_FADE_SECONDS = DateStage::COVER_FADE_SECONDS; // the closing fade
    static constexpr float DEFAULT_CROSSFADE_SECONDS = DateStage::DEFAULT_CROSSFADE_SECONDS;

    // Scene data, set by the builder before the view's first frame.
    struct Parts {
        UI::GradientDatingMessage* PlayerMessage = nullptr;
        UI::DatingMessage* NpcMessage = nullptr;
        UI::DatingMessage* NarratorMessage = nullptr;
        UI::DatingMessage* OtherMessage = nullptr;
        Ui::Button* BtnFuther = nullptr;
        UI::GradientDatingMessage* BtnFirstChoice = nullptr;
        UI::GradientDatingMessage* BtnSecondChoice = nullptr;
        Ui::Image* Background = nullptr;
        Ui::Image* NpcSprite = nullptr;
        Ui::Image* NextNpcSprite = nullptr; // over NpcSprite, used only during a cross-fade
        Ui::Image* FadeImage = nullptr;     // the full-screen black cover
        SpriteRef BackgroundBlack;
        std::shared_ptr<Store::GemData> GemData;
        std::shared_ptr<Chat::DatingContainer> DatingContainer;
        std::shared_ptr<Npc::NpcData> SelectedNpc;
        float NpcSpriteCrossfadeTime = DEFAULT_CROSSFADE_SECONDS;
    };

    explicit DatingView(std::shared_ptr<DatingController> datingController);

    void SetParts(Parts parts);

    // Raised when a loaded date has been set up (the loading indicator goes).
    Engine::Event<> OnDatingReady;

    void Start() override;
    void OnDestroy() override;

    void OnMessageChanged(const std::shared_ptr<Message>& message) override;
    void OnAfterDatingDataFilled();
    void OnNoNextMessage();
    void OnBtnFirstChoiceClicked() { OnChoiceClicked(0); }
    void OnBtnSecondChoiceClicked() { OnChoiceClicked(1); }
    void OnBtnFutherClicked();

    // The kind of a line: Choice for two or more answers, else by its first answer's speaker prefix.
    static DialogAnswerType KindOf(const Message& message);

    DialogAnswerType PrevAnswerType() const { return _stage.PrevAnswerType(); }
    int CachedChoice() const { return _cachedChoice; }

private:
    DateStage::Hooks StageHooks();
    void StartDate();
    void PriceChoices(const Message& message);
    void OnChoiceClicked(int index);
    int DatingAnswerPrice();

    std::shared_ptr<DatingController> _datingController;
    Parts _parts;
    DateStage _stage; // the bubbles and the stage commands; a new date makes older transitions stale
    int _cachedChoice = -1;
    Core::LazyService<Remote::IRemoteConfig> _remoteConfig;
    uint64_t _filledSubscription = 0;
    uint64_t _noNextSubscription = 0;
};

} // namespace Parlune::Chat
