#pragma once

#include "conversations/StoryView.h"
#include "conversations/chat/AnswerType.h"
#include "economy/ads/IAdsService.h"
#include "foundation/remote/TypingData.h"
#include "foundation/services/LazyService.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/types/IUnblurImageListener.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Color.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

class ChatOfflineClock;

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
}
namespace Parlune::Npc {
class NpcData;
}
namespace Parlune::Store {
class GemData;
}
namespace Parlune::UI {
class ChatButton;
}

namespace Parlune::Chat {

class ParluneChatAdapter;

// The chat's story view: a character's line is typed out (a typing row for a time that grows with the line, then
// the line) and the next step asked for at once; the player's line or a choice list becomes answer buttons. A tap
// sends the answer after a short pause; a paid answer is paid, and a relation answer moves the relation, when the
// answer is sent, just before it enters the history. A chat closed or a game stopped during the pause leaves the
// story before the answer, so charging at the tap would make the player pay again for the same answer. A date
// answer opens the date at once and is charged at the tap; a date that cannot be loaded gives the charge back and
// offers the answers again. While the character is offline the header's clock counts down, and a rewarded advert
// may take an hour off the wait.
//
// On the event bus while enabled (the date steps, photos uncovered elsewhere); the chat screen calls Initialize when
// it opens, RestartChat when the character comes back while it is open, SetupOfflineClock when the character goes
// offline and Clear when it closes. Clear deactivates the view's object, which stops what it was typing or sending.
class InkStoryView : public StoryView, public Types::IDateStateListener, public Types::IUnblurImageListener {
public:
    static constexpr char NAME_END = ':';
    static constexpr int DECREASE_TIME = 3600; // seconds one advert takes off the wait
    static constexpr int GEM_BONUS = 0;        // gems added after that advert
    static constexpr float OPENING_WAIT = 0.25f;
    static constexpr float AFTER_PLAYER_WAIT = 0.5f; // before a character answers the player
    static constexpr float MAX_TYPING_SECONDS = 3.0f;
    static constexpr float MIN_SYMBOLS_PER_SECOND = 10.0f;
    static constexpr float DEFAULT_SYMBOLS_PER_SECOND = 30.0f;

    // Scene data, set by the builder before the view's first frame.
    struct Parts {
        std::vector<UI::ChatButton*> ChoiceButtons; // button i shows answer i
        ParluneChatAdapter* ChatAdapter = nullptr;
        std::shared_ptr<Npc::NpcData> SelectedNpc;
        std::shared_ptr<Store::GemData> GemData;
        ChatOfflineClock* OfflineClock = nullptr;
        Ui::Button* BtnMinusOneHour = nullptr;
        Ui::Button* BtnUnmatchRequest = nullptr;
        Engine::GameObject* FakeButton = nullptr;      // the empty answer bar while no answer can be given
        Engine::GameObject* FakeButtonArrow = nullptr; // its send arrow, while the character is online
        Ui::Color DateGradientColorA;
        Ui::Color DateGradientColorB;
        float MinimumChatDecreaseHours = 0.0f; // the least hours left for the minus-one-hour advert to be offered
    };

    explicit InkStoryView(std::shared_ptr<StoryController> storyController);
    // The seed of the relation's random source in the views made from now on (a play run's, so that two runs
    // of one script change the relation alike); nullopt: a random seed. Forgotten with the process state.
    static void SeedRandomForTests(std::optional<uint32_t> seed);

    void SetParts(Parts parts) { _parts = std::move(parts); }
    void SetMinimumChatDecreaseHours(float hours) { _parts.MinimumChatDecreaseHours = hours; }
    // The relation's random steps come from this seed from now on (a fresh random seed otherwise).
    void SeedRandom(uint32_t seed) { _random.seed(seed); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize();
    void RestartChat();
    void SetupOfflineClock();
    void Clear();
    bool IsAdsButtonActive() const;

    void OnMessageChanged(const std::shared_ptr<Message>& message) override;
    void OnDateStateChanged(Types::DateState dateState) override;
    void OnUnblurImage(const std::string& photoKey) override;
    void OnButtonClicked(int index);
    void OnBtnMinusOneHourClicked();

    // The label of a raw answer: the speaker prefix cut, the answer commands removed, smiley codes drawn.
    static std::string AnswerLabel(const std::string& rawAnswer);
    // How long a character types the raw line: Delay + its UTF-16 length / SymbolsPerSecond, at most 3 s.
    static float TypingSeconds(const TypingData& typingData, const std::string& rawLine);
    // The remote typing values as the chat plays them: a speed below MIN_SYMBOLS_PER_SECOND (zero and negative
    // ones included) is logged as an error and replaced by DEFAULT_SYMBOLS_PER_SECOND.
    static TypingData PlayableTypingData(TypingData typingData);

    const TypingData& ChatTypingData() const { return _chatTypingData; }
    bool IsChatReady() const { return _isChatReady; }

private:
    // What a tapped answer costs and which wallet item it is.
    struct Charge {
        int Price = 0;
        bool IsExtra = false;
        bool IsPaid = false;
    };

    Engine::Routine Opening();
    Engine::Routine Typing(std::string rawLine);
    Engine::Routine Sending(std::string rawAnswer, Charge charge, std::string label, bool relationUp,
                            bool relationDown);
    void FillAnswers(const Message& message);
    void FillButton(UI::ChatButton& button, const std::string& rawAnswer);
    void LockButtons();
    Charge ChargeOf(UI::ChatButton& button);
    bool Pay(const Charge& charge, const std::string& label);
    void ChangeRelation(bool up, bool down);
    void HideDecreaseButtonIfNecessary();
    void OnRewardReceived();
    void UnsubscribeReward();
    Advertisement::IAdsService* Ads();

    Parts _parts;
    TypingData _chatTypingData;
    int _choiceIndex = -1;
    bool _isChatReady = false;
    bool _isWaitingForDate = false;    // a date answer was tapped and the date has not started yet
    bool _isDateChargePending = false; // and it was paid
    std::shared_ptr<Message> _cachedMessage;
    AnswerType _prevAnswerType = AnswerType::Unknown;
    Core::LazyService<Advertisement::IAdsService> _ads;
    Engine::WeakRef<Advertisement::IAdsService> _rewardService;
    Advertisement::IAdsService::SubscriptionId _rewardSubscription = 0;
    std::mt19937 _random{NewSeed()};

    static uint32_t NewSeed();
    static std::optional<uint32_t> _seed;
    static const Engine::ProcessState::Registrar _processStateReset;
};

} // namespace Parlune::Chat
