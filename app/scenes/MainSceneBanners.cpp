/*
 * Builds the store's two timed-reward cards as object trees and gives each to the component that
 * runs it. Banner lays out the common card and returns it with two empty groups at its right side,
 * which the two builders fill with Pill and Countdown. The pointers gathered on the way go into
 * the component's Parts, and WithParts attaches the component to the card's root. The order
 * matters: the whole card has to stand before its component gets the parts, and the component has
 * to have them before it is enabled. The pointers only refer to objects under the container;
 * nothing here owns or deletes them.
 */
#include "app/scenes/MainSceneBanners.h"

#include "app/scenes/SceneContext.h"
#include "app/scenes/SceneLayout.h"
#include "app/scenes/SceneWidgets.h"
#include "economy/notifications/PushScheduler.h"
#include "economy/rewards/AdsBanner.h"
#include "economy/rewards/DailyBanner.h"
#include "foundation/ui/style/Style.h"
#include "foundation/ui/widgets/TextTimeProgressView.h"
#include "foundation/ui/widgets/TimerView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace Parlune::App {

namespace {

using SceneLayout::Placed;
using SceneLayout::Stretch;
using SceneWidgets::Icon;
using SceneWidgets::Label;
using UI::Style;

// The text column begins one SPACE_M after the icon, which Banner places SPACE_M from the card's
// left edge. Moving or resizing the icon there means changing this sum too.
constexpr float TEXT_LEFT = Style::SPACE_M + Style::BANNER_ICON_SIZE + Style::SPACE_M;
constexpr float TEXT_WIDTH = 260.0f;
constexpr float LINE_HEIGHT = 48.0f;
// One button with a SPACE_M margin on each side, so a pill centred in a group ends SPACE_M short
// of the card's right edge.
constexpr float GROUP_WIDTH = Style::BANNER_BUTTON_WIDTH + 2.0f * Style::SPACE_M;
constexpr float WARN_ME_HEIGHT = 56.0f;

// A pill button of that size, centred in its parent and moved by `position`.
Ui::Button& Pill(Engine::GameObject& parent, const char* name, const std::string& caption, Ui::Vector2 size,
                 Ui::Vector2 position, bool primary) {
    Engine::GameObject& object = parent.CreateChild(name);
    Placed(object, {0.5f, 0.5f}, size, position);
    Ui::Image& image = object.AddComponent<Ui::Image>();
    if (primary) {
        Style::ApplyPrimaryButton(image);
    } else {
        Style::ApplySecondaryButton(image);
    }
    Ui::Button& button = object.AddComponent<Ui::Button>();
    Engine::GameObject& label = object.CreateChild("Caption");
    Stretch(label);
    Ui::Text& text = Label(label, Style::TextRole::Button, Style::Bold(caption), Ui::TextAnchor::MiddleCenter);
    text.SetColor(primary ? Style::TEXT_ON_PRIMARY : Style::PRIMARY);
    if (!primary) {
        // Set after Label so that the caption size is the last one applied; a primary pill keeps
        // what its text role gave it.
        text.SetFontSize(Style::FONT_CAPTION);
    }
    return button;
}

// What the two builders still need from a finished card: the groups to fill, the reward text to
// pass on and the root that receives the component.
struct BannerParts {
    Engine::GameObject* Root = nullptr;
    Ui::Text* TxtReward = nullptr;
    Engine::GameObject* RewardGroup = nullptr;
    Engine::GameObject* Clock = nullptr;
    Ui::Text* TxtTime = nullptr;
};

// One banner card `index` rows down the container: the icon, the title, "+<reward>" with a gem, and the two
// empty right-hand groups.
BannerParts Banner(Engine::GameObject& container, const char* name, int index, const char* icon,
                   const std::string& title) {
    BannerParts parts;
    Engine::GameObject& root = container.CreateChild(name);
    Ui::RectTransform& rect = root.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // Offsets go down from the container's top edge, hence the minus. Index 0 gives a top of 0 and
    // a bottom of -BANNER_HEIGHT; index 1 starts at -(BANNER_HEIGHT + BANNER_GAP), one gap below
    // the first card.
    const float top = -static_cast<float>(index) * (Style::BANNER_HEIGHT + Style::BANNER_GAP);
    // The anchors span the container's width, so zero horizontal offsets make the card exactly as
    // wide as the container.
    rect.SetOffsetMin({0.0f, top - Style::BANNER_HEIGHT});
    rect.SetOffsetMax({0.0f, top});
    Style::ApplyCard(root.AddComponent<Ui::Image>());
    parts.Root = &root;

    Engine::GameObject& iconObject = root.CreateChild("Icon");
    Placed(iconObject, {0.0f, 0.5f}, {Style::BANNER_ICON_SIZE, Style::BANNER_ICON_SIZE}, {Style::SPACE_M, 0.0f});
    Icon(iconObject, icon);
    Engine::GameObject& titleObject = root.CreateChild("TxtTitle");
    // With LINE_HEIGHT at 48 the title moves up by 24 and the gem and reward move down by 24, so
    // the two lines meet at the card's middle without overlapping.
    Placed(titleObject, {0.0f, 0.5f}, {TEXT_WIDTH, LINE_HEIGHT}, {TEXT_LEFT, LINE_HEIGHT * 0.5f});
    Label(titleObject, Style::TextRole::Body, Style::Bold(title), Ui::TextAnchor::MiddleLeft);
    Engine::GameObject& gem = root.CreateChild("Gem");
    Placed(gem, {0.0f, 0.5f}, {Style::BANNER_GEM_SIZE, Style::BANNER_GEM_SIZE}, {TEXT_LEFT, -LINE_HEIGHT * 0.5f});
    Icon(gem, "Gem");
    Engine::GameObject& reward = root.CreateChild("TxtReward");
    Placed(reward, {0.0f, 0.5f}, {TEXT_WIDTH, LINE_HEIGHT},
           {TEXT_LEFT + Style::BANNER_GEM_SIZE + Style::SPACE_XS, -LINE_HEIGHT * 0.5f});
    parts.TxtReward = &Label(reward, Style::TextRole::Heading, "", Ui::TextAnchor::MiddleLeft);
    Style::ApplyGemAmount(*parts.TxtReward, Style::FONT_HEADING);

    // Both groups get the same strip at the card's right edge, so they lie over each other while
    // both are active. The name is compared as a std::string because == on two char pointers would
    // compare addresses.
    for (const char* group : {"RewardGroup", "Clock"}) {
        Engine::GameObject& object = root.CreateChild(group);
        Ui::RectTransform& groupRect = object.AddComponent<Ui::RectTransform>();
        groupRect.SetAnchorMin({1.0f, 0.0f});
        groupRect.SetAnchorMax({1.0f, 1.0f});
        groupRect.SetPivot({1.0f, 0.5f});
        groupRect.SetSizeDelta({GROUP_WIDTH, 0.0f});
        (std::string(group) == "Clock" ? parts.Clock : parts.RewardGroup) = &object;
    }
    return parts;
}

// The countdown text of a banner's clock group, `y` above its middle, and the timer that drives it (added after
// the text, which it finds when it wakes).
UI::TimerView& Countdown(Engine::GameObject& clock, float y) {
    Engine::GameObject& time = clock.CreateChild("TxtTime");
    Placed(time, {0.5f, 0.5f}, {GROUP_WIDTH, LINE_HEIGHT}, {0.0f, y});
    Ui::Text& text = Label(time, Style::TextRole::Heading, "00:00:00", Ui::TextAnchor::MiddleCenter);
    time.AddComponent<UI::TextTimeProgressView>().SetText(text);
    return clock.AddComponent<UI::TimerView>();
}

// The banner component, given its parts before it is enabled: it wires its buttons when enabled.
template <class Banner, class Parts>
Banner& WithParts(Engine::GameObject& root, Parts parts) {
    // The caller names only the component type; Parts is deduced from the argument. The root ends
    // up active whatever its state was before.
    root.SetActive(false);
    Banner& banner = root.AddComponent<Banner>();
    banner.SetParts(std::move(parts));
    root.SetActive(true);
    return banner;
}

UI::DailyBanner& BuildDailyBanner(Engine::GameObject& container, const SceneContext& context,
                                  PushScheduler* scheduler) {
    BannerParts banner = Banner(container, "DailyBanner", 0, "Gem", "Daily reward");
    UI::DailyBanner::Parts parts;
    parts.TxtReward = banner.TxtReward;
    parts.RewardGroup = banner.RewardGroup;
    parts.Clock = banner.Clock;
    parts.BtnGet = &Pill(*banner.RewardGroup, "BtnGet", "Collect",
                         {Style::BANNER_BUTTON_WIDTH, Style::BANNER_BUTTON_HEIGHT}, {0.0f, 0.0f}, true);
    // The remind-me pill and the countdown share the clock group. The pill's centre is 28 +
    // SPACE_XS below the middle and the 48-high text's centre 24 + SPACE_XS above it, which leaves
    // 2 * SPACE_XS between them.
    parts.BtnWarnMe = &Pill(*banner.Clock, "BtnWarnMe", "Remind me", {Style::BANNER_BUTTON_WIDTH, WARN_ME_HEIGHT},
                            {0.0f, -(WARN_ME_HEIGHT * 0.5f + Style::SPACE_XS)}, false);
    parts.Timer = &Countdown(*banner.Clock, LINE_HEIGHT * 0.5f + Style::SPACE_XS);
    parts.Scheduler = scheduler;
    parts.Gems = context.Gems;
    UI::DailyBanner& daily = WithParts<UI::DailyBanner>(*banner.Root, std::move(parts));
    return daily;
}

UI::AdsBanner& BuildAdsBanner(Engine::GameObject& container, const SceneContext& context) {
    BannerParts banner = Banner(container, "AdsBanner", 1, "Gem", "Free gems for an ad");
    UI::AdsBanner::Parts parts;
    parts.TxtReward = banner.TxtReward;
    parts.RewardGroup = banner.RewardGroup;
    parts.Clock = banner.Clock;
    parts.BtnGet = &Pill(*banner.RewardGroup, "BtnGet", "Watch",
                         {Style::BANNER_BUTTON_WIDTH, Style::BANNER_BUTTON_HEIGHT}, {0.0f, 0.0f}, true);
    // This clock group has no remind-me pill, so the countdown stays at its middle.
    parts.Timer = &Countdown(*banner.Clock, 0.0f);
    parts.Gems = context.Gems;
    return WithParts<UI::AdsBanner>(*banner.Root, std::move(parts));
}

} // namespace

// Each builder passes a fixed row index to Banner, so the order of these calls does not decide
// which card is on top. Both pointers are taken from references and are therefore set in the
// result.
StoreBanners BuildStoreBanners(Engine::GameObject& container, const SceneContext& context, PushScheduler* scheduler) {
    StoreBanners built;
    built.Daily = &BuildDailyBanner(container, context, scheduler);
    built.Advert = &BuildAdsBanner(container, context);
    return built;
}

} // namespace Parlune::App
