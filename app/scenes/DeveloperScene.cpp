#include "app/scenes/DeveloperScene.h"

// A release build has no developer scene: nothing of it is compiled.
#ifdef PARLUNE_DEVTOOLS
#include "app/scenes/SceneLayout.h"
#include "devtools/check/CheckMessage.h"
#include "devtools/check/StoryCheck.h"
#include "devtools/debug/MultiPurposeScript.h"
#include "devtools/lists/TestCellView.h"
#include "devtools/lists/TestController.h"
#include "foundation/ui/style/Style.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/ContentFiles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/lists/RecyclingList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#endif

namespace Parlune::App {

#ifdef PARLUNE_DEVTOOLS
namespace {

using SceneLayout::Stretch;
using SceneLayout::Strip;
using UI::Style;

constexpr const char* SCENE_NAME = "Developer";
constexpr float TITLE_HEIGHT = Style::DEVELOPER_TITLE_HEIGHT;
constexpr float TEST_LIST_HEIGHT = Style::DEVELOPER_TEST_LIST_HEIGHT;

// Starts the on-screen walk on the scene's first frame, when the game runs.
class DeveloperSceneStart : public Engine::Component {
public:
    explicit DeveloperSceneStart(Check::StoryCheck& check) : _check(&check) {}
    void Start() override { _check->RuntimeCheckChoice1(); }

private:
    Check::StoryCheck* _check;
};

// A row: a bubble (background and text) that the row's vertical group places; a character's row keeps room on
// its right, the player's on its left.
Check::CheckMessage& BuildRow(Engine::GameObject& content) {
    Engine::GameObject& row = content.CreateChild("CheckMessage");
    row.AddComponent<Ui::RectTransform>();
    auto& group = row.AddComponent<Ui::VerticalLayoutGroup>();
    group.SetPadding({static_cast<float>(Check::StoryCheck::THEIR_RIGHT_MARGIN), 0.0f, 0.0f, 0.0f});
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, false);
    row.AddComponent<Ui::ContentSizeFitter>().SetVerticalFit(Ui::ContentSizeFitter::FitMode::PreferredSize);

    Engine::GameObject& bubble = row.CreateChild("Bubble");
    bubble.AddComponent<Ui::RectTransform>();
    Ui::Image& background = bubble.AddComponent<Ui::Image>();
    Style::ApplyCard(background);
    auto& inner = bubble.AddComponent<Ui::VerticalLayoutGroup>();
    inner.SetPadding({Style::SPACE_M, Style::SPACE_M, Style::SPACE_S, Style::SPACE_S});
    inner.SetChildControlSize(true, true);
    inner.SetChildForceExpand(true, false);

    Engine::GameObject& text = bubble.CreateChild("Text");
    text.AddComponent<Ui::RectTransform>();
    Ui::Text& label = text.AddComponent<Ui::Text>();
    Style::ApplyText(label, Style::TextRole::Body);
    label.SetWordWrap(true);

    auto& message = row.AddComponent<Check::CheckMessage>();
    message.Text = &label;
    message.VLayoutGroup = &group;
    message.Background = &background;
    row.SetActive(false);
    return message;
}

void BuildTestList(Engine::GameObject& canvas) {
    Engine::GameObject& list = canvas.CreateChild("TestList");
    Ui::RectTransform& rect = list.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, TEST_LIST_HEIGHT});
    auto& scroller = list.AddComponent<Lists::RecyclingList>();
    auto& controller = list.AddComponent<TestController>();
    controller.myScroller = &scroller;
    controller.cellTemplate = {"Animal", [](Engine::GameObject& cell) {
                                   Engine::GameObject& name = cell.CreateChild("AnimalName");
                                   Stretch(name);
                                   Ui::Text& text = name.AddComponent<Ui::Text>();
                                   Style::ApplyText(text, Style::TextRole::Body);
                                   text.SetAlignment(Ui::TextAnchor::MiddleCenter);
                                   cell.AddComponent<TestCellView>().AnimalNameText = &text;
                               }};
}

void Build(Engine::Scene& scene, std::shared_ptr<const Assets::TextAsset> story) {
    Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<Ui::Canvas>();
    Engine::GameObject& background = canvas.CreateChild("Background");
    Stretch(background);
    Style::ApplyBackground(background.AddComponent<Ui::Image>());

    Engine::GameObject& title = canvas.CreateChild("Title");
    Ui::RectTransform& titleRect = title.AddComponent<Ui::RectTransform>();
    titleRect.SetAnchorMin({0.0f, 1.0f});
    titleRect.SetAnchorMax({1.0f, 1.0f});
    titleRect.SetPivot({0.5f, 1.0f});
    titleRect.SetSizeDelta({0.0f, TITLE_HEIGHT});
    Ui::Text& titleText = title.AddComponent<Ui::Text>();
    Style::ApplyText(titleText, Style::TextRole::Heading);
    titleText.SetAlignment(Ui::TextAnchor::MiddleCenter);
    titleText.SetText(Style::Bold("Story check: " + story->Name));

    Engine::GameObject& chat = canvas.CreateChild("ChatScroll");
    Ui::RectTransform& chatRect = Stretch(chat);
    chatRect.SetOffsetMin({0.0f, TEST_LIST_HEIGHT});
    chatRect.SetOffsetMax({0.0f, -TITLE_HEIGHT});
    Engine::GameObject& content = chat.CreateChild("Content");
    Ui::RectTransform& contentRect = content.AddComponent<Ui::RectTransform>();
    contentRect.SetAnchorMin({0.0f, 1.0f});
    contentRect.SetAnchorMax({1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, 0.0f});
    auto& rows = content.AddComponent<Ui::VerticalLayoutGroup>();
    rows.SetPadding({Style::SPACE_M, Style::SPACE_M, Style::SPACE_S, Style::SPACE_S});
    rows.SetSpacing(Style::SPACE_S);
    rows.SetChildControlSize(true, true);
    rows.SetChildForceExpand(true, false);
    content.AddComponent<Ui::ContentSizeFitter>().SetVerticalFit(Ui::ContentSizeFitter::FitMode::PreferredSize);

    BuildTestList(canvas);

    Engine::GameObject& checks = scene.CreateGameObject("StoryCheck");
    auto& check = checks.AddComponent<Check::StoryCheck>();
    check.SetCheckStory(std::move(story));
    check.SetContent(&content);
    check.SetChatScroll(&chat);
    check.SetMessage(BuildRow);
    checks.AddComponent<DeveloperSceneStart>(check);
    scene.CreateGameObject("MultiPurposeScript").AddComponent<MultiPurposeScript>();
}

} // namespace

bool BuildDeveloperScene(const std::string& storyAddress) {
    const Assets::ResourceLocation* location =
        Assets::AssetStore::Instance().FindLocation(storyAddress, Assets::TextAsset::ASSET_TYPE);
    if (location == nullptr) {
        Engine::Log::Error("The developer scene needs a chat story: no story at the address '" + storyAddress + "'");
        return false;
    }
    auto story = std::make_shared<Assets::TextAsset>();
    story->Name = storyAddress;
    try {
        story->Text = Assets::ContentFiles::ReadText(location->File);
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("The developer scene cannot read its story: ") + exception.what());
        return false;
    }
    Engine::SceneManager::RegisterScene(SCENE_NAME, [story](Engine::Scene& scene) { Build(scene, story); });
    return Engine::SceneManager::LoadScene(SCENE_NAME) != nullptr;
}
#endif

} // namespace Parlune::App
