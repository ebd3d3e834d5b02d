/*
 * Builds the character-select scene: a 3D stage, a menu column over it and a second canvas of
 * prompts, all wired to one CharacterSelect component. Each helper makes a panel, connects its
 * buttons to the screen's methods and stores in the screen's fields the parts that it needs a hold
 * on. The load and delete prompts come before the panels whose buttons open them, so their
 * builders return the shade to switch. Panels and prompts start hidden.
 */
#include "content/kit/kit.h"
#include "content/services/services.h"
#include "content/sound/sound_content.h"
#include "content/title/title_scenes.h"
#include "game/start/character_select.h"
#include "game/start/store_version_info.h"
#include "game/text/languages.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "platform/audio/sound_source.h"
#include "platform/storage/settings.h"

namespace ember {
namespace {

using namespace kit;

constexpr float kMenuWidth = 420;

// Keeps an object of the stage switched on exactly while the panel that it is on is.
class ShowsOnStage : public Component {
public:
    // The panel should be hidden when this is added, since the object goes off here and comes back
    // with the next OnEnable.
    explicit ShowsOnStage(Entity& object) : object(object) { object.SetActive(false); }
    void OnEnable() override { object->SetActive(true); }
    void OnDisable() override {
        // The object is not a child of the panel, so when the scene is torn down it may be gone
        // first.
        if (object) object->SetActive(false);
    }

private:
    Ref<Entity> object;
};

// Switching the shade opens or closes the whole prompt, and the contents go into the dialog on it.
// Both are references to parts of the canvas, so the struct itself can be a passing local.
struct Prompt {
    Entity& shade;
    ui::Stack& dialog;
};

Prompt AddPrompt(Entity& canvas, std::string name, const std::string& titleKey, float width = 560) {
    auto& shade = Backdrop(canvas, std::move(name)).Hidden();
    auto& dialog = Dialog(shade, "Panel", width);
    Heading(dialog, titleKey);
    return {shade, dialog};
}

// Returns the button, so that a caller can chain its own action as a second OnClick beside the one
// that hides the prompt.
ui::Button& Closing(Entity& row, const Prompt& prompt, const std::string& key, Style style = Style::Normal) {
    return Button(row, key, style).OnClick(prompt.shade, &Entity::SetActive, false);
}

Entity& AddDeletePrompt(Entity& canvas, CharacterSelect& screen) {
    const Prompt prompt = AddPrompt(canvas, "DeletePrompt", "Notice");
    Label(prompt.dialog, "Notice_DelChar");
    auto& row = ButtonRow(prompt.dialog);
    ShowKey(Closing(row, prompt, "Notice_Cancel"), Key::Back);
    ShowKey(Closing(row, prompt, "OK", Style::Danger).OnClick(screen, &CharacterSelect::ReCreateCharacter),
            Key::Confirm);
    return prompt.shade;
}

// Both answers reach the screen here: Cancel calls LoadCancel as well as closing, where the delete
// prompt's Cancel just closes.
Entity& AddLoadPrompt(Entity& canvas, CharacterSelect& screen) {
    const Prompt prompt = AddPrompt(canvas, "LoadMenu", "Message_FindSaveData");
    Label(prompt.dialog, "Message_IsLoad");
    auto& row = ButtonRow(prompt.dialog);
    ShowKey(Closing(row, prompt, "Notice_Cancel").OnClick(screen, &CharacterSelect::LoadCancel), Key::Back);
    ShowKey(Closing(row, prompt, "OK", Style::Primary).OnClick(screen, &CharacterSelect::LoadData), Key::Confirm);
    return prompt.shade;
}

// The arrows frame a language and Enter takes it, as a tap would; the frame comes up on the one in use.
void AddLanguageMenu(Entity& canvas, CharacterSelect& screen, ui::Button& opener) {
    const Prompt prompt = AddPrompt(canvas, "Lang_Menu", "Language", 680);
    // Three columns of 196 take 588, more than the default dialog's 560; the 680 asked for above
    // leaves 92 for gaps and margins.
    auto& grid = Grid(prompt.dialog, "Languages", {196, kButtonHeight}, 3);
    // Pairs each code with its button for the opener's lookup below. The views point at the codes
    // in kLanguages, which have to outlive the copy kept by the click handler.
    std::vector<std::pair<std::string_view, Ref<ui::Control>>> buttons;
    for (const GameLanguage& language : kLanguages) {
        auto& button = Button(grid, "").Named(std::string(language.code));
        // The button is made with an empty key and given the language's own name as plain text, so
        // it reads the same whichever language is in use.
        button.OnClick(screen, &CharacterSelect::SetLanguage, language.number)
            .Label()
            .SetText(std::string(language.ownName));
        button.Label().language = language.code;
        MarkWhenCurrent(button, language.code);
        buttons.emplace_back(language.code, button);
    }
    auto& row = ButtonRow(prompt.dialog);
    // One button answers both keys, as there is nothing to cancel: a click on a language has
    // already called SetLanguage.
    ShowKey(Closing(row, prompt, "OK", Style::Primary).Shortcut(Key::Confirm, Key::Back), Key::Confirm);
    ui::FocusGroup& choice = KeyChoice(prompt.dialog).Add(grid).Add(row);
    // The handler outlives this function, so it copies the local list; `choice` can be held by
    // reference because it belongs to the dialog.
    opener.OnClick(prompt.shade, &Entity::SetActive, true).OnClick([&choice, buttons] {
        const auto current = std::ranges::find(buttons, LocalizationText::GetLanguage(),
                                               [](const auto& entry) { return std::string(entry.first); });
        // A current language that is not in the list leaves the frame where it was.
        if (current != buttons.end()) choice.chosen = current->second;
    });
}

void AddNotices(Entity& canvas, CharacterSelect& screen) {
    const Prompt trouble = AddPrompt(canvas, "SaveTrouble", "Notice", 620);
    screen.troubleNotice = trouble.shade;
    // The screen gets the text's LocalizedLabel besides the shade, and so has a hold on the
    // message as well as on the panel.
    screen.troubleText = Label(trouble.dialog, "Message_SaveUnreadable").Named("Content").Sibling<LocalizedLabel>();
    ShowKey(Closing(ButtonRow(trouble.dialog), trouble, "OK", Style::Primary).Shortcut(Key::Confirm, Key::Back),
            Key::Confirm);

    const Prompt update = AddPrompt(canvas, "NeedUpdate", "Notice");
    screen.NeedUpdate = update.shade;
    Label(update.dialog, "Find_Update");
    // Made without Closing, so a click calls GoUpdatePage and leaves the notice up.
    ShowKey(Button(ButtonRow(update.dialog), "OK", Style::Primary).OnClick(screen, &CharacterSelect::GoUpdatePage),
            Key::Confirm);
}

void AddSexChoice(Entity& panel, Entity& candidates, CharacterSelect& screen) {
    auto& row = ButtonRow(panel).Named("Sex");
    auto& man = Tab(row, "Sex_Man", "male:steel").Shows(AddCandidate(candidates, "Hero/Man/MDress_00"));
    auto& woman = Tab(row, "Sex_Woman", "female:gold").Shows(AddCandidate(candidates, "Hero/Woman/WDress_00"));
    // The letters are free on this screen, which asks for no name, but the arrows fit a choice of two.
    ShowKey(man, Key::Left);
    ShowKey(woman, Key::Right);
    // Set before the handler below is attached, so that building the row does not call the screen.
    man.SetOn(true);
    // One handler serves both tabs: in a choice of two, hers going off means that the man is
    // chosen.
    woman.OnChange([screen = Ref(screen)](bool on) { on ? screen->SelectWoman() : screen->SelectMan(); });
}

void AddCreationPanel(Entity& menu, Entity& candidates, Entity& loadPrompt, CharacterSelect& screen) {
    auto& panel = Panel(menu, "CreateMenu").Spacing(14).Hidden();
    // The candidates stand in the 3D scene and not under the panel, so hiding the panel alone
    // would leave them on the dais.
    panel.GetEntity().Add<ShowsOnStage>(candidates);
    Heading(panel, "CreateCharacter");
    AddSexChoice(panel, candidates, screen);
    ShowKey(Button(panel, "Create", Style::Primary).Height(64).OnClick(screen, &CharacterSelect::CreateCharacter),
            Key::Confirm);
    // Going back does not close this panel; it opens the load prompt over it.
    auto& loadOffer = Button(panel, "Title_GoBack").OnClick(loadPrompt, &Entity::SetActive, true);
    ShowKey(loadOffer, Key::Back);
    screen.loadOffer = loadOffer.GetEntity();
    screen.characterCreateMenu = panel.GetEntity();
}

void AddStartMenu(Entity& menu, Entity& deletePrompt, CharacterSelect& screen) {
    auto& panel = Panel(menu, "StartMenu").Spacing(14).Hidden();
    for (const GameLanguage& language : kLanguages) {
        auto& board = Well(panel, std::string(language.noticeBoard)).Hidden();
        Label(board, "Title_Board").Font(17).Align(Anchor::Left).language = language.code;
        // Every board shows the same text key in its own language. All start hidden, and the
        // screen finds them by language code.
        screen.noticeBoards.emplace(language.code, board.GetEntity());
    }
    auto& start = Button(panel, "StartGame", Style::Primary).Height(72);
    ShowKey(start, Key::Confirm);
    // OnClick has to come before Label(), after which the chain goes on with the label and not the
    // button.
    start.OnClick(screen, &CharacterSelect::startPlay).Label().Font(26);
    // Del, since the prompt that it opens asks again.
    ShowKey(Button(panel, "DelCharacter").Height(48).OnClick(deletePrompt, &Entity::SetActive, true), Key::Delete);
    screen.StartGameMenu = panel.GetEntity();
}

void AddStoreVersion(Entity& root) {
    auto& info = root.AddChild("StoreVersionInfo").Add<StoreVersionInfo>();
    const Json store = Settings()["store"];
    info.storePage = store["page"].AsString();
    // Versions are plain numbers here, so 1.10 would equal 1.1 and rank below 1.9.
    info.fPlayStoreMajorVersion = store["storeVersion"].AsFloat();
    info.fAppMajorVersion = store["appVersion"].AsFloat();
}

}  // namespace

void AssembleCharacterScene(Entity& root) {
    AddSoundManager(root);
    AddServices(root);
    AddMusic(root, "Music", "title");
    AddStoreVersion(root);
    // Made before the stage, the menus and the prompts, which all write into its fields or bind
    // their buttons to it.
    auto& screen = root.AddChild("CharacterSelect").Add<CharacterSelect>();
    AddCharacterStage(root, screen);

    Entity& canvas = Overlay(root.AddChild("Canvas"));
    Entity& prompts = Overlay(root.AddChild("Canvas(Prompts)"), kNoticeOrder);
    Picture(canvas, "Shadow", "glow", {1100, 1300}).At(Anchor::Right, {310, 0}).Tint(kBlack);
    auto& menu = Column(canvas, "Menu").Spacing(12).At(Anchor::Right, {-56, 10}).Width(kMenuWidth);
    menu.GetRect().leastDensity = kReadableDensity;
    HeadingValue(menu, "Title", "EMBERDELVE").Font(60).OneLine().Height(76);
    // C++ may evaluate these arguments in either order, which does no harm as the two new parts
    // hang under different parents.
    AddCreationPanel(menu, root.AddChild("Candidates"), AddLoadPrompt(prompts, screen), screen);
    AddStartMenu(menu, AddDeletePrompt(prompts, screen), screen);

    auto& language = Button(canvas, "Language").Named("Lang_Button").At(Anchor::TopLeft, {24, -20}).Height(48);
    Icon(language, "world:gold", 28).GetEntity().SetSiblingIndex(0);
    ShowKey(language, Key::Menu);
    AddLanguageMenu(prompts, screen, language);
    AddNotices(prompts, screen);
    // Comes after all the prompts on their canvas, so that the fade covers them too.
    screen.FadeImage = Picture(prompts, "Fade", "").Fill().Tint(kBlack).Blocking();
    KeyMark(Overlay(root.AddChild("Canvas(KeyMark)"), kKeyMarkOrder));
}

}  // namespace ember
