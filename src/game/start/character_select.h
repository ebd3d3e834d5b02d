#pragma once

#include <map>
#include <string>

#include "items/item_kinds.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

class LocalizedLabel;

// The screen before play: it loads the tables and the saved character or creates one, and sets the language.
class CharacterSelect : public Component {
public:
    void OnCreate() override;
    void OnStart() override;

    // `number` is the system's number for the language.
    void SetLanguage(int number);
    void SetTextByLanguage();

    void SelectMan() { nSex = 1; }
    void SelectWoman() { nSex = 0; }
    void CreateCharacter();
    // Back to creation. The character stays in memory and on disk until a new one is created.
    void ReCreateCharacter();
    void LoadData();
    void LoadCancel();
    void startFade();
    void startPlay();
    void GoUpdatePage();
    // Writes the save file's JSON beside it as "Desc_Account.dle", for looking into a player's report.
    static void Test_Descipt();

    // character_preview.cpp
    void LoadCharacter();
    static ItemPtr GetEquipAvrtarItem();
    static ItemPtr GetEquipItem(eEquipType slot, eWeaponType weapon);

    Ref<ui::Image> FadeImage;
    Ref<Entity> HeroNode;
    Ref<Entity> characterCreateMenu, StartGameMenu;
    Ref<Entity> loadOffer;  // on the creation panel, while there is a character to go back to
    Ref<Entity> NeedUpdate;
    Ref<Entity> troubleNotice;
    Ref<LocalizedLabel> troubleText;
    std::map<std::string, Ref<Entity>, std::less<>> noticeBoards;  // by language code
    int nSex = 1;
    int Language = 0;
    bool endFade = false;

private:
    bool TryLoad();
    void ShowStartMenu(bool shown);
    void RemovePreview();
    void Tell(const std::string& key);
    void SetSaveAside();
    Routine FadeIn();
    Routine FadeOut();
    Routine _GoGame();

    bool saveNeedsCopy = false;
};

}  // namespace ember
