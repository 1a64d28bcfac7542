/*
 * Turns one catalogue address into a playable test scene. The address is tried as a date first and
 * as story text second, and the content is read before the scene is registered, so a failed read
 * logs an error and returns false with nothing registered. The registered builder keeps the loaded
 * data alive and passes it to Build or BuildDate, which lay out the objects and attach a check
 * with a small start component beside it. That component sets the check going in its Start, once
 * the builder has finished wiring it.
 */
#include "app/scenes/DeveloperScene.h"

// A release build has no developer scene: nothing of it is compiled.
#ifdef PARLUNE_DEVTOOLS
#include "app/scenes/MainSceneDating.h"
#include "app/scenes/SceneLayout.h"
#include "characters/NpcData.h"
#include "characters/assembly/NpcDataAssignTool.h"
#include "conversations/DatingContainer.h"
#include "conversations/DatingData.h"
#include "devtools/check/CheckMessage.h"
#include "devtools/check/DatingCheck.h"
#include "devtools/check/FakeRemoteConfig.h"
#include "devtools/check/StoryCheck.h"
#include "devtools/debug/MultiPurposeScript.h"
#include "devtools/lists/TestCellView.h"
#include "devtools/lists/TestController.h"
#include "economy/gems/GemData.h"
#include "foundation/remote/RemoteConfig.h"
#include "foundation/remote/RemoteData.h"
#include "foundation/ui/style/Style.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/ContentFiles.h"
#include "platform/engine/Application.h"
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

#include <optional>
#endif

namespace Parlune::App {

#ifdef PARLUNE_DEVTOOLS
namespace {

using SceneLayout::Stretch;
using SceneLayout::Strip;
using UI::Style;

// The story and the date branch both register and load under this one name.
constexpr const char* SCENE_NAME = "Developer";
constexpr float TITLE_HEIGHT = Style::DEVELOPER_TITLE_HEIGHT;
constexpr float TEST_LIST_HEIGHT = Style::DEVELOPER_TEST_LIST_HEIGHT;

// Starts the on-screen walk on the scene's first frame, when the game runs.
class DeveloperSceneStart : public Engine::Component {
public:
    explicit DeveloperSceneStart(Check::StoryCheck& check) : _check(&check) {}
    void Start() override { _check->RuntimeCheckChoice1(); }

private:
    // Not owned: the check is a component of the same object as this one.
    Check::StoryCheck* _check;
};

// Starts the test date on the scene's first frame, when the game runs.
class DeveloperDateStart : public Engine::Component {
public:
    explicit DeveloperDateStart(Check::DatingCheck& check) : _check(&check) {}
    void Start() override { _check->StartDate(); }

private:
    Check::DatingCheck* _check;
};

// A row: a bubble (background and text) that the row's vertical group places; a character's row keeps room on
// its right, the player's on its left.
Check::CheckMessage& BuildRow(Engine::GameObject& content) {
    // StoryCheck receives this function through SetMessage and gets each row's parts back in the
    // CheckMessage, so it needs no knowledge of the object tree below the row.
    Engine::GameObject& row = content.CreateChild("CheckMessage");
    row.AddComponent<Ui::RectTransform>();
    auto& group = row.AddComponent<Ui::VerticalLayoutGroup>();
    group.SetPadding({static_cast<float>(Check::StoryCheck::THEIR_RIGHT_MARGIN), 0.0f, 0.0f, 0.0f});
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, false);
    // The row's height follows its text: the label wraps at the width it is given, the two nested
    // groups pass its preferred height upwards, and the fitter applies it to the row.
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
    // The row is handed back inactive, so it stays out of sight until something activates it.
    row.SetActive(false);
    return message;
}

void BuildTestList(Engine::GameObject& canvas) {
    Engine::GameObject& list = canvas.CreateChild("TestList");
    Ui::RectTransform& rect = list.AddComponent<Ui::RectTransform>();
    // The anchors span the parent's width, so a width delta of 0 means full width; both vertical
    // anchors sit at the bottom edge, so the height delta is the height itself. Build keeps the
    // same TEST_LIST_HEIGHT free under the chat.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, TEST_LIST_HEIGHT});
    auto& scroller = list.AddComponent<Lists::RecyclingList>();
    auto& controller = list.AddComponent<TestController>();
    controller.myScroller = &scroller;
    // A cell is described by a name and a function that fills an empty cell object. The function
    // captures nothing, so it can run for any cell long after BuildTestList has returned.
    controller.cellTemplate = {"Animal", [](Engine::GameObject& cell) {
                                   Engine::GameObject& name = cell.CreateChild("AnimalName");
                                   Stretch(name);
                                   Ui::Text& text = name.AddComponent<Ui::Text>();
                                   Style::ApplyText(text, Style::TextRole::Body);
                                   text.SetAlignment(Ui::TextAnchor::MiddleCenter);
                                   cell.AddComponent<TestCellView>().AnimalNameText = &text;
                               }};
}

// Lays out the story walk as three bands: the title at the top, the test list at the bottom and
// the chat in between. The story must not be null, as its name goes into the title.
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
    // The story is read here, ahead of the point further down where it is moved into the check.
    titleText.SetText(Style::Bold("Story check: " + story->Name));

    Engine::GameObject& chat = canvas.CreateChild("ChatScroll");
    Ui::RectTransform& chatRect = Stretch(chat);
    // The stretched chat gives up the list's height at the bottom and the title's at the top. The
    // upper offset is negative because it is measured from the parent's top edge, where positive
    // values lead outside.
    chatRect.SetOffsetMin({0.0f, TEST_LIST_HEIGHT});
    chatRect.SetOffsetMax({0.0f, -TITLE_HEIGHT});
    Engine::GameObject& content = chat.CreateChild("Content");
    Ui::RectTransform& contentRect = content.AddComponent<Ui::RectTransform>();
    // Anchors and pivot at the top edge make the content grow downwards as rows are added; its
    // height starts at 0 and is set by the fitter below.
    contentRect.SetAnchorMin({0.0f, 1.0f});
    contentRect.SetAnchorMax({1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, 0.0f});
    auto& rows = content.AddComponent<Ui::VerticalLayoutGroup>();
    rows.SetPadding({Style::SPACE_M, Style::SPACE_M, Style::SPACE_S, Style::SPACE_S});
    rows.SetSpacing(Style::SPACE_S);
    rows.SetChildControlSize(true, true);
    // Rows are widened to the full width but not stretched in height, so a few short lines stay
    // together at the top.
    rows.SetChildForceExpand(true, false);
    content.AddComponent<Ui::ContentSizeFitter>().SetVerticalFit(Ui::ContentSizeFitter::FitMode::PreferredSize);

    BuildTestList(canvas);

    Engine::GameObject& checks = scene.CreateGameObject("StoryCheck");
    auto& check = checks.AddComponent<Check::StoryCheck>();
    // All of the check's inputs have to be in place before the scene's first frame, when
    // DeveloperSceneStart begins the walk.
    check.SetCheckStory(std::move(story));
    check.SetContent(&content);
    check.SetChatScroll(&chat);
    check.SetMessage(BuildRow);
    checks.AddComponent<DeveloperSceneStart>(check);
    scene.CreateGameObject("MultiPurposeScript").AddComponent<MultiPurposeScript>();
}

// The date on the game's own date view, full screen, with the date's character as the selected one. The
// paid answers draw on a wallet of the scene's own, so a test date never spends the player's gems, and take
// their price from the build's default configuration, as the scene skips the start-up that fetches it.
void BuildDate(Engine::Scene& scene, std::shared_ptr<const Chat::DatingData> date,
               std::shared_ptr<Npc::NpcData> selectedNpc) {
    // Made first, so the configuration component exists before the view and the check are built.
    scene.CreateGameObject("FakeRemoteConfig").AddComponent<Check::FakeRemoteConfig>();
    Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<Ui::Canvas>();
    // View and check work on this one container. The check gets only a plain pointer, so a share
    // held elsewhere, such as the view's, has to keep the container alive after this function
    // returns.
    const auto container = std::make_shared<Chat::DatingContainer>();
    BuildDatingView(canvas, selectedNpc, std::make_shared<Store::GemData>(), container);

    Engine::GameObject& checks = scene.CreateGameObject("DatingCheck");
    auto& check = checks.AddComponent<Check::DatingCheck>();
    // Taken in a statement of its own because the next call gives `date` away, and the order in
    // which a call's arguments are evaluated is not fixed. A date without a text gets an empty
    // name.
    const std::string storyName = date->DatingText() ? date->DatingText()->Name : std::string();
    check.SetTestDate(std::move(date), storyName);
    check.SetContainer(container.get());
    check.SetSelectedNpc(std::move(selectedNpc));
    checks.AddComponent<DeveloperDateStart>(check);
    scene.CreateGameObject("MultiPurposeScript").AddComponent<MultiPurposeScript>();
}

// The roster's record of the character a date belongs to: a date's address is "<NpcName> Date <number>", and
// the roster is the game's default character list of the content folder. Null, with an error line, when the
// list cannot be read or has nobody of that name.
std::shared_ptr<Npc::NpcModel> RosterRecordOf(const std::string& dateAddress) {
    // "Mira Sollen Date 2" has its last " Date " at index 11, which leaves "Mira Sollen".
    // Searching from the end keeps a name whole even if it contains " Date " itself; an address
    // without the marker is taken as the name unchanged.
    const size_t date = dateAddress.rfind(" Date ");
    const std::string name = date == std::string::npos ? dateAddress : dateAddress.substr(0, date);
    const std::filesystem::path roster =
        Engine::Application::StreamingAssetsPath() / Remote::RemoteConfig::DEFAULT_NPC_CONFIG_FILENAME;
    // Declared outside the try so that it outlives it; as the catch returns, the list is filled
    // whenever the loop below is reached.
    std::optional<Remote::RemoteData> list;
    try {
        list = Remote::RemoteData::FromListJson(Assets::ContentFiles::ReadText(roster));
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("The developer scene cannot read the roster: ") + exception.what());
        return nullptr;
    }
    for (const Remote::RemoteNpcData& character : list->Data) {
        // The match is exact, case and spaces included, and the first entry of that name wins.
        if (character.Name == name) {
            return Tools::NpcDataAssignTool::MakeRecord(character);
        }
    }
    Engine::Log::Error("The developer scene plays a date of a character of the roster: nobody is called '" + name +
                       "' for the date '" + dateAddress + "'");
    return nullptr;
}

// Reads the date and then its character's record, and registers the scene only when both are
// there. The caller has already found the location, so a false here means a failed read, an
// unknown character or a scene that did not load.
bool BuildDeveloperDate(const std::string& dateAddress, const Assets::ResourceLocation& location) {
    std::shared_ptr<const Chat::DatingData> date;
    try {
        date = Chat::DatingData::FromManifest(location, Engine::Application::StreamingAssetsPath());
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("The developer scene cannot read its date: ") + exception.what());
        return false;
    }
    const std::shared_ptr<Npc::NpcModel> record = RosterRecordOf(dateAddress);
    // No error line here: RosterRecordOf has already logged the reason.
    if (!record) {
        return false;
    }
    auto selectedNpc = std::make_shared<Npc::NpcData>("DeveloperSelectedNpc");
    // The selected character is filled before the scene is registered, so the date view is never
    // built on an empty one.
    selectedNpc->FillData(record);
    // The closure holds shares of the date and the character, since the locals end with this
    // function. BuildDate receives copies of those pointers, so its moves leave the captured ones
    // intact.
    Engine::SceneManager::RegisterScene(
        SCENE_NAME, [date, selectedNpc](Engine::Scene& scene) { BuildDate(scene, date, selectedNpc); });
    return Engine::SceneManager::LoadScene(SCENE_NAME) != nullptr;
}

} // namespace

bool BuildDeveloperScene(const std::string& storyAddress) {
    const Assets::AssetStore& store = Assets::AssetStore::Instance();
    // A date's address also holds its story text: the date asset tells a date from a chat story.
    if (const Assets::ResourceLocation* date = store.FindLocation(storyAddress, Chat::DatingData::ASSET_TYPE)) {
        return BuildDeveloperDate(storyAddress, *date);
    }
    // The same address is looked up again under the text type; reaching this point means that no
    // date is catalogued there.
    const Assets::ResourceLocation* location = store.FindLocation(storyAddress, Assets::TextAsset::ASSET_TYPE);
    if (location == nullptr) {
        Engine::Log::Error("The developer scene needs a chat story or a date: nothing to play at the address '" +
                           storyAddress + "'");
        return false;
    }
    auto story = std::make_shared<Assets::TextAsset>();
    // The asset is named after its address rather than its file, so the title shows exactly what
    // was asked for.
    story->Name = storyAddress;
    try {
        story->Text = Assets::ContentFiles::ReadText(location->File);
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("The developer scene cannot read its story: ") + exception.what());
        return false;
    }
    // The story is captured by shared pointer and copied into Build, so the move there does not
    // empty the closure.
    Engine::SceneManager::RegisterScene(SCENE_NAME, [story](Engine::Scene& scene) { Build(scene, story); });
    return Engine::SceneManager::LoadScene(SCENE_NAME) != nullptr;
}
#endif

} // namespace Parlune::App
