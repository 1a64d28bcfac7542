/*
 * Builds a fixed set of hidden tag chips along the bottom of a card and returns their tag
 * components, with index i belonging to "HashTag" plus i. Layout works from the inside out: a
 * label's text decides its chip's width, and the row places the chips side by side from the left.
 * The card's object tree owns the chips, so the returned pointers must not be used after the card
 * is gone.
 */
#include "app/scenes/HashTagRow.h"

#include "characters/cards/NpcTag.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::App {

namespace {

using UI::Style;

constexpr int HASHTAG_SLOTS = 3;

} // namespace

std::vector<UI::NpcTag*> BuildHashTagRow(Engine::GameObject& card, float bottom) {
    Engine::GameObject& row = card.CreateChild("HashTags");
    Ui::RectTransform& rect = row.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    // Both vertical anchors are at the card's lower edge, so both offsets count from there and
    // their difference, HASHTAG_HEIGHT, is the row's height whatever `bottom` is.
    rect.SetOffsetMin({Style::SPACE_L, bottom});
    rect.SetOffsetMax({-Style::SPACE_L, bottom + Style::HASHTAG_HEIGHT});
    auto& layout = row.AddComponent<Ui::HorizontalLayoutGroup>();
    layout.SetSpacing(Style::SPACE_XS);
    // Only widths are controlled here; a chip's height is the one given in its size delta. Without
    // forced expansion, spare room stays empty at the right instead of stretching the chips.
    layout.SetChildControlSize(true, false);
    layout.SetChildForceExpand(false, false);
    layout.SetChildAlignment(Ui::TextAnchor::MiddleLeft);
    std::vector<UI::NpcTag*> tags;
    for (int i = 0; i < HASHTAG_SLOTS; ++i) {
        Engine::GameObject& chip = row.CreateChild("HashTag" + std::to_string(i));
        chip.AddComponent<Ui::RectTransform>().SetSizeDelta({0.0f, Style::HASHTAG_HEIGHT});
        Ui::Image& background = chip.AddComponent<Ui::Image>();
        background.SetRaycastTarget(false);
        Style::ApplyHashTag(background);
        auto& chipLayout = chip.AddComponent<Ui::HorizontalLayoutGroup>();
        // The side padding is added to the label's width, so the background reaches past the text
        // at both ends.
        chipLayout.SetPadding({Style::SPACE_S, Style::SPACE_S, 0.0f, 0.0f});
        chipLayout.SetChildControlSize(true, false);
        chipLayout.SetChildForceExpand(false, false);
        chipLayout.SetChildAlignment(Ui::TextAnchor::MiddleCenter);
        Engine::GameObject& label = chip.CreateChild("TxtHashTag");
        label.AddComponent<Ui::RectTransform>().SetSizeDelta({0.0f, Style::HASHTAG_HEIGHT});
        Ui::Text& text = label.AddComponent<Ui::Text>();
        Style::ApplyCardText(text, Style::TextRole::Small);
        text.SetAlignment(Ui::TextAnchor::MiddleCenter);
        text.SetRaycastTarget(false);
        auto& tag = chip.AddComponent<UI::NpcTag>();
        // The tag is given its label here, before the chip is hidden and handed out, so a caller
        // can fill it straight away.
        tag.SetLabel(text);
        chip.SetActive(false);
        tags.push_back(&tag);
    }
    return tags;
}

} // namespace Parlune::App
