#include "dev/pilot/steward.h"

#include "dev/driver.h"
#include "dev/pilot/appraisal.h"
#include "dev/pilot/hands.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "items/inventory.h"
#include "items/item_slots.h"
#include "items/item_tooltip.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "ui/skills/skill_panel.h"
#include "ui/skills/skill_sheet.h"
#include "ui/windows/tutorials.h"

namespace ember {
namespace {

constexpr int kSpareSlots = 4;
constexpr int kTutorialFrames = 120;

// Of the worn item that this one would replace.
float WorthOfRival(const ItemBase& item) {
    std::vector<float> worths;
    for (const ItemPtr& worn : Record().MyEquipedList) {
        const bool sameKind = worn->ItemType == item.ItemType;
        if (sameKind && (item.ItemType != eItemType_Weapon || isSameWeaponType(worn->weaponType, item.weaponType)))
            worths.push_back(Worth(*worn));
    }
    const size_t places = item.ItemType == eItemType_Ring ? 2 : 1;
    return worths.size() < places ? 0 : std::ranges::min(worths);
}

// The ring slots choose which ring gives way by a rule of their own, so only a clear gain is taken.
bool IsUpgrade(const ItemPtr& item) {
    return IsGear(item->ItemType) && !item->bEquip && Worth(*item) > 1.02f * WorthOfRival(*item);
}

}  // namespace

bool Steward::HasUrgentWork() const {
    if (Inventory::Instance()->GetRemainingNumNoramlSlot() < kSpareSlots) return true;
    const ItemPtr upgrade = BestUpgrade();
    return upgrade && upgrade->ItemType == eItemType_Weapon;
}

ItemPtr Steward::BestUpgrade() const {
    // A new player puts on what is plainly better; only the stubborn keep the first gear.
    if (habits != Habits::Sensible && habits != Habits::Careful) return nullptr;
    ItemPtr best;
    for (const ItemPtr& item : Record().MyItemList) {
        if (!IsUpgrade(item)) continue;
        if (item->ItemType == eItemType_Weapon && !isSameWeaponType(item->weaponType, heroClass) &&
            !isSameWeaponType(item->weaponType, Hero::Instance()->WeaponType))
            continue;
        if (!best || Worth(*item) > Worth(*best)) best = item;
    }
    return best;
}

void Steward::VisitMenu() {
    hands.LetGo();
    AnswerTutorial();
    if (!hands.Tap(Hands::ControlFor(Key::Menu))) return;
    // A lesson that comes up in the same moment takes the tap, and the menu is tried again on a later frame.
    const auto menuIsOpen = [] { return static_cast<bool>(Hands::ControlAt("Window/Header/Menu/Inven")); };
    if (!hands.driver.WaitUntil(menuIsOpen, 2)) return;
    // The first visit is a guided tour, with a second's pause between its steps.
    for (int tries = 0; !Record().bTutorial_Menu && tries < 100; ++tries) {
        hands.Tap(Hands::ControlFor(Key::Confirm));
        hands.driver.Wait(0.2f);
    }

    WearAndSell();
    SpendSP();
    if (habits == Habits::Sensible) {
        // What a gift brings is worn before the boxes are judged by what is worn.
        if (provisions.TakeFreeOffers()) WearAndSell();
        // The boxes give more for their gold than a dearer mercenary, who takes what is left.
        provisions.BuyPotions();
        if (provisions.BuyGearBoxes()) WearAndSell();
        provisions.KeepParty();
    } else if (habits == Habits::Careful) {
        // A new player who drinks comes back to the shop for potions, and for nothing else there.
        provisions.BuyPotions();
    }
    hands.MustTap(Hands::ControlAt("Window/Header/Exit"));
}

void Steward::WearAndSell() {
    OpenPage("Inven");
    for (size_t left = Record().MyItemList.size(); left > 0; --left) {
        const ItemPtr upgrade = BestUpgrade();
        if (!upgrade) break;
        UseCarried(upgrade, Inventory::Instance()->InvenTooltip->EquipButton);
    }
    SellJunk();
}

// The first item picked up shows how to open the bag a second later, and would come up over the open bag.
void Steward::AnswerTutorial() {
    const Ref<Tutorials> tutorials = Tutorials::Instance();
    for (int frame = 0; tutorials->current_Tutorial != Tutorials::TUTORIAL_NONE && frame < kTutorialFrames; ++frame) {
        if (tutorials->mask->IsActiveSelf()) hands.Tap(Hands::ControlFor(Key::Confirm));
        hands.driver.Step();
    }
}

void Steward::TakeUpClass() {
    const auto inventory = Inventory::Instance();
    if (Hero::Instance()->WeaponType == heroClass || !inventory->GetEquipItem(eEquipType_LHand, heroClass)) return;
    hands.Tap(inventory->weaponTab.Of(heroClass).button);
}

void Steward::UseCarried(const ItemPtr& item, const Ref<Entity>& button) {
    hands.MustTap(Inventory::Instance()->GetItemSlot(item));
    hands.MustTap(button->Get<ui::Control>());
}

void Steward::SellJunk() {
    for (const ItemPtr& item : std::vector(Record().MyItemList)) {
        if (!IsGear(item->ItemType) || !Inventory::Instance()->CanPartWith(item)) continue;
        UseCarried(item, Inventory::Instance()->InvenTooltip->SellButton);
        hands.driver.Wait(0.3f);
        hands.Tap(Hands::ControlFor(Key::Confirm));
    }
}

void Steward::SpendSP() {
    while (true) {
        const SkillLine line = BestLesson(Hero::Instance()->WeaponType);
        const int before = Record().nSP;
        if (before < NextPrice(line)) return;

        const std::string& name = SheetOf(line.skill).nameKey;
        OpenPage("Skill");
        hands.driver.TapWhenReady("List/" + name);
        const Ref<SkillPanel> panel = FindEntity("Panels/" + name)->Get<SkillPanel>();
        hands.MustTap(panel->SelectionOverlay.at(line.index)->GetInParents<ui::Control>());
        hands.driver.TapWhenReady("SkillUp");
        if (Record().nSP == before) throw DriverError("the skill page took no SP for " + name);
    }
}

void Steward::OpenPage(const char* name) {
    hands.MustTap(Hands::ControlAt(std::string("Window/Header/Menu/") + name));
}

}  // namespace ember
