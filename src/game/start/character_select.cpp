/*
 * Runs the character screen: it reads the saved character, picks the start or creation panel,
 * applies a language and leads into the Game scene. OnCreate prepares the item tables and clears
 * the current record; OnStart then goes through TryLoad, whose result decides both the panel and
 * the source of the language. Creating, loading and changing the language share MyInfo's current
 * record and `saveNeedsCopy`, which holds back writes while an unusable save still has no copy.
 * The black cover is lifted after the start and drawn again before play.
 */
#include "game/start/character_select.h"

#include "game/cover_fade.h"
#include "game/record/my_info.h"
#include "game/record/new_character.h"
#include "game/record/save_file.h"
#include "game/start/store_version_info.h"
#include "game/text/languages.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "items/item_manager.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/host/web_page.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/image.h"

namespace ember {

void CharacterSelect::OnCreate() {
    // The game scene may have been left from a window that had stopped the clock.
    Time::SetScale(1);
    ItemManager::Instance().LoadDB();
    MyInfo::Instance().currentCharInfo.reset();
    SealSaveFile(false);
    MyInfo::Instance().onSaveFailed = [screen = Ref(this)] {
        if (screen) screen->Tell("Message_SaveWriteFail");
    };
}

void CharacterSelect::OnStart() {
    const bool found = TryLoad();
    ShowStartMenu(found);
    if (found) LoadCharacter();
    // A found record brings its own language; without one, the device's locale decides, so "de_AT"
    // starts the screen in German.
    SetLanguage(found ? Record().nLanguage : LanguageByLocale(World::Current().Setup().locale).number);

    FadeImage->Tint(kBlack).GetEntity().SetActive(true);
    Invoke("startFade", 0.1f, [this] { startFade(); });
    NeedUpdate->SetActive(FindSingleton<StoreVersionInfo>()->NeedUpdate());
    Log::Debug("Platform: Linux");
}

// True means that a record was loaded, not that it can be played: an unplayable one still opens
// the start menu, and startPlay turns it away later. No record and an unreadable file both give
// false, but only the unreadable file shows a message.
bool CharacterSelect::TryLoad() {
    try {
        if (!MyInfo::Instance().Load_CharacterInfo()) return false;
        // Choosing the language saves, which would rewrite whatever could still be rescued.
        if (!IsPlayable(Record())) SetSaveAside();
        return true;
    } catch (const UnreadableSave& trouble) {
        Log::Warning("Could not read {}: {}", SavePath(), trouble.what());
        SetSaveAside();
        Tell("Message_SaveUnreadable");
        return false;
    }
}

void CharacterSelect::SetSaveAside() {
    // The flag stays set when the copy fails. SetLanguage then skips its save, and CreateCharacter
    // tries the copy again.
    saveNeedsCopy = !KeepDamagedCopy(SavePath());
}

void CharacterSelect::Tell(const std::string& key) {
    troubleText->key = key;
    troubleText->Refresh();
    troubleNotice->SetActive(true);
}

void CharacterSelect::ShowStartMenu(bool shown) {
    StartGameMenu->SetActive(shown);
    characterCreateMenu->SetActive(!shown);
    // Depends on the current record, so this has to run after a load or after a new record is in
    // place.
    loadOffer->SetActive(MyInfo::Instance().currentCharInfo != nullptr);
}

// A number outside the table shows English, yet `Language` and the record keep the number as
// given.
void CharacterSelect::SetLanguage(int number) {
    Language = number;
    const std::string_view code = LanguageByNumber(number).code;
    LocalizationText::SetLanguage(code);
    for (const auto& [boardCode, board] : noticeBoards) board->SetActive(boardCode == code);
    if (MyInfo::Instance().currentCharInfo) {
        Record().nLanguage = number;
        // While the copy is outstanding, the new language is kept only in memory, because a save
        // would replace the file that is yet to be copied.
        if (!saveNeedsCopy) MyInfo::Instance().Save_currentCharInfo();
    }
    SetTextByLanguage();
}

void CharacterSelect::SetTextByLanguage() {
    LocalizedLabel::RefreshAll(Scenes::Everything());
    LocalizedWindow::RewriteAll(Scenes::Everything());
}

void CharacterSelect::CreateCharacter() {
    // Last chance to copy the old save before the new character overwrites it. If the file is
    // still there and the copy fails again, creation stops with a message and the file stays as it
    // is.
    if (saveNeedsCopy && FileExists(SavePath())) {
        SetSaveAside();
        if (saveNeedsCopy) return Tell("Message_SaveWriteFail");
    }
    auto record = std::make_unique<_CharacterInfo>();
    record->nSex = nSex;
    InitCharacterStat(*record, Language);
    // The save reads `record` and so comes before the move, which leaves the pointer empty.
    // ShowStartMenu and LoadCharacter come after it, once the record is the current one.
    MyInfo::Instance().Save_CharacterInfo(*record);
    MyInfo::Instance().currentCharInfo = std::move(record);
    ShowStartMenu(true);
    LoadCharacter();
}

void CharacterSelect::ReCreateCharacter() {
    ShowStartMenu(false);
    // Only the preview goes. The current record stays, which is why ShowStartMenu can still offer
    // the way back to it.
    RemovePreview();
}

void CharacterSelect::LoadData() {
    const bool found = TryLoad();
    ShowStartMenu(found);
    if (!found) return;
    LoadCharacter();
    SetLanguage(Record().nLanguage);
}

void CharacterSelect::LoadCancel() {
    ShowStartMenu(false);
}

void CharacterSelect::startFade() {
    Start(FadeOut());
}

// Draws the cover, despite the name; FadeOut is the one that uncovers the screen. `endFade` is
// false while either runs and turns true one frame after the cover is done.
Routine CharacterSelect::FadeIn() {
    endFade = false;
    co_await DrawCover(FadeImage);
    co_await NextFrame();
    endFade = true;
}

Routine CharacterSelect::FadeOut() {
    endFade = false;
    co_await ClearCover(FadeImage, FadeClock::Game);
    co_await NextFrame();
    FadeImage->Hidden();
    endFade = true;
}

void CharacterSelect::startPlay() {
    // Checked here because TryLoad lets an unplayable record through. The player is sent back to
    // creation instead of into the game.
    if (IsPlayable(Record())) {
        Start(_GoGame());
    } else {
        ReCreateCharacter();
        Tell("Message_SaveUnreadable");
    }
}

// The cover stops every finger, so this cannot start twice.
Routine CharacterSelect::_GoGame() {
    co_await FadeIn();
    Scenes::Load("Game");
}

void CharacterSelect::GoUpdatePage() {
    OpenWebPage(FindSingleton<StoreVersionInfo>()->storePage);
    World::Current().Quit();
}

void CharacterSelect::Test_Descipt() {
    const std::optional<std::string> text = ReadFile(SavePath());
    // A file that cannot be read or decrypted ends the method without writing anything.
    const std::optional<std::string> json = text ? DecryptSave(*text) : std::nullopt;
    if (!json) return;
    if (const auto failure = ReplaceFile(DataPath("Desc_Account.dle"), *json)) {
        Log::Warning("Could not write the decrypted save: {}", failure.message());
    }
}

}  // namespace ember
