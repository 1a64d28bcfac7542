/*
 * Fills a row's widgets from an achievement and turns a press of its button into collecting the
 * level on show. SetData stores the achievement and calls SetupUI, which reads everything afresh,
 * so a press can collect and then redraw by the same path. SetParts has to come before Start,
 * which attaches the click handler to the button. Widgets are held weakly, and an absent one is
 * skipped.
 */
#include "economy/achievements/AchievenemtUICellView.h"

#include "economy/achievements/IAchievement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace Parlune::UI {

using Engine::WeakRefs::WeakOf;

namespace {

std::string ReplaceAll(std::string text, char from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement containing the searched
    // character cannot loop forever. "Finish # dates" with "5" becomes "Finish 5 dates".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, 1, to);
    }
    return text;
}

} // namespace

void AchievenemtUICellView::SetParts(const Parts& parts) {
    _txtCaption = WeakOf(parts.TxtCaption);
    _txtCounter = WeakOf(parts.TxtCounter);
    _btnGetReward = WeakOf(parts.BtnGetReward);
    _imgChallenge = WeakOf(parts.ImgChallenge);
    _txtBlockedCollectReward = WeakOf(parts.TxtBlockedCollectReward);
    _txtCollectReward = WeakOf(parts.TxtCollectReward);
}

void AchievenemtUICellView::Start() {
    if (Ui::Button* button = _btnGetReward.Get()) {
        button->OnClick().AddListener(*this, [this] { OnBtnGetRewardClicked(); });
    }
}

void AchievenemtUICellView::SetData(AchievementSystem::IAchievement& achievement) {
    _achievement = &achievement;
    SetupUI();
}

void AchievenemtUICellView::SetupUI() {
    // With no levels the widgets stay as they were; the fallback to the last level below needs at
    // least one.
    if (_achievement == nullptr || _achievement->Levels().empty()) {
        return;
    }
    const std::vector<AchievementSystem::AchievementLevel>& levels = _achievement->Levels();
    int shown = _achievement->GetUncollectedLevel();
    // Has to come before the fallback below replaces -1, or the mark would stay on when all levels
    // are collected.
    if (Engine::GameObject* mark = _imgChallenge.Get()) {
        mark->SetActive(shown != -1);
    }
    if (shown == -1) {
        shown = static_cast<int>(levels.size()) - 1;
    }
    const AchievementSystem::AchievementLevel& level = levels[static_cast<size_t>(shown)];
    const std::string threshold = std::to_string(level.MaxValue());
    if (Ui::Text* caption = _txtCaption.Get()) {
        caption->SetText(ReplaceAll(_achievement->Caption(), '#', threshold));
    }
    if (Ui::Text* counter = _txtCounter.Get()) {
        // Capped at the threshold: a total of 7 towards 5 shows "5/5".
        counter->SetText(std::to_string(std::min(_achievement->TotalValue(), level.MaxValue())) + "/" + threshold);
    }
    if (Ui::Button* button = _btnGetReward.Get()) {
        button->GetGameObject().SetActive(_achievement->HasUncollectedRewards());
    }
    const std::string reward = COLLECT + std::to_string(level.Reward());
    for (const Engine::WeakRef<Ui::Text>& weak : {_txtCollectReward, _txtBlockedCollectReward}) {
        if (Ui::Text* text = weak.Get()) {
            text->SetText(reward);
        }
    }
}

void AchievenemtUICellView::OnBtnGetRewardClicked() {
    if (_achievement == nullptr) {
        return;
    }
    // Hidden before collecting; SetupUI at the end brings the button back if another reached level
    // is waiting.
    if (Ui::Button* button = _btnGetReward.Get()) {
        button->GetGameObject().SetActive(false);
    }
    const int index = _achievement->GetUncollectedLevel();
    // A stale press on a row whose levels are all collected pays nothing.
    if (index != -1 && _achievement->HasUncollectedRewards()) {
        // Levels ascend by threshold, so when some uncollected level is reached, the first
        // uncollected one is reached too, and this index is the one to pay.
        _achievement->Levels()[static_cast<size_t>(index)].CollectReward();
    }
    SetupUI();
}

} // namespace Parlune::UI
