/*
 * Handles everything that makes a landed item visible: its name plate, its beam, the hero's focus
 * and the loot filter. DrawTooltip sets these up after the landing and LoseDisplay takes them
 * away. In between, the filter, the view and the porter decide whether the plate shows and whether
 * the collider can be touched. The two zoom flags keep a single zoom running at a time.
 */
#include <fmt/format.h>

#include <climits>
#include <utility>

#include "combat/object_pool.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "hero/hero.h"
#include "items/drop_item_disable.h"
#include "items/drop_look.h"
#include "items/item_manager.h"
#include "items/item_name_disable.h"
#include "items/item_rules.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

// A set piece carries its level in front, so level 3 reads "+3" and then the name.
std::string PlateName(const ItemBase& item) {
    if (!item.IsSet()) return DisplayName(item);
    return fmt::format("+{} {}", item.nItemLevel, LocalizationText::GetText(item.ItemName));
}

// The upgraded porter sells what the filter hides, on screen or off, so it must be able to touch it.
bool PorterSells() {
    return Record().nPorterType == _CharacterInfo::kUpgradedPorter;
}

}  // namespace

// The collider is off for a frame, so that a hero who already stands here touches the item once it has its plate.
Routine DropItemDisable::DrawTooltip() {
    TooltipOBJ = ObjectPool::Instance()->ItemNameToolTip->Take(Position() + kUp)->Get<ItemNameDisable>();
    // The name is passed as a function holding the item, so a refresh after TakeSetLevel can build
    // it with the new level.
    TooltipOBJ->Show([item = Item] { return PlateName(*item); }, DropLookOf(*Item).picture,
                     ItemManager::GetItemColor(*Item));
    TooltipOBJ->SetZoom(fTooltipMinSize);
    TooltipOBJ->SetVisible(false);
    ItemColl->SetEnabled(false);
    co_await NextFrame();
    ShowEffect();
    PlaySound();
    // A filtered item stays untouchable unless the upgraded porter has to reach it.
    ItemColl->SetEnabled(CheckItemNameVisable() || PorterSells());
    TooltipOBJ->StandClear();
    Gamemanager::Instance()->AddDropItem(*this);
}

// May run twice for one item, as when Leave is followed by OnDisable; clearing the reference makes
// the second call do nothing.
void DropItemDisable::DisableToolTip() {
    if (TooltipOBJ) TooltipOBJ->GetEntity().SetActive(false);
    TooltipOBJ = nullptr;
}

void DropItemDisable::LoseDisplay() {
    // The zoom must stop before the plate is let go, because ZoomTo uses TooltipOBJ on each frame
    // without a check.
    StopZoom();
    DropFocus();
    DisableToolTip();
    HideEffect();
    Gamemanager::Instance()->InitDropedItem(*this);
}

// Relics always pass, and so does a rarity without a switch, whereas CheckAutoEatItem refuses the
// latter.
bool DropItemDisable::PassesFilter() const {
    if (Item->eRelicType != eItemRelicPropertyType_NONE) return true;
    const _CharacterInfo& record = Record();
    switch (Item->Rarity) {
        case eRarity_Normal: return record.bEnable_NormalItem;
        case eRarity_Rare: return record.bEnable_RareItem;
        case eRarity_Epic: return record.bEnable_EpicItem;
        case eRarity_Unique: return record.bEnable_UniqueItem;
        case eRarity_Set: return record.bEnable_SetItem;
        default: return true;
    }
}

bool DropItemDisable::CheckItemNameVisable() {
    // Before the landing, or after the plate is gone, there is nothing to filter and the item
    // counts as shown.
    if (!TooltipOBJ) return true;
    const bool shown = PassesFilter();
    // The upgraded porter looks every item over each frame, seen or not: one out of the picture keeps its name down,
    // which the layout would pull in to the screen's edge from wherever it stands, swollen if just before the camera.
    TooltipOBJ->SetVisible(shown && !bHide);
    if (!shown) DropFocus();
    return shown;
}

void DropItemDisable::Reevaluate() {
    if (CheckItemNameVisable()) return ItemColl->SetEnabled(true);
    // A false answer comes only from an item with a plate, so TooltipOBJ needs no check below.
    Gamemanager::Instance()->InitDropedItem(*this);
    if (IsZoominTooltip || IsZoomoutTooltip) StopZoom();
    TooltipOBJ->SetZoom(fTooltipMinSize);
    ItemColl->SetEnabled(PorterSells());
}

void DropItemDisable::TakeSetLevel() {
    if (!Item || !Item->IsSet()) return;
    Item->nItemLevel = SetLevelOf(*Item);
    if (TooltipOBJ) LocalizedLabel::RefreshAll(TooltipOBJ->GetEntity());
}

void DropItemDisable::OnBecameInvisible() {
    bHide = true;
    if (TooltipOBJ) TooltipOBJ->SetVisible(false);
    // An item still in flight keeps its collider, without which it could not touch the ground and
    // land.
    if (bDropEnd && !PorterSells()) ItemColl->SetEnabled(false);
    HideEffect();
}

void DropItemDisable::OnBecameVisible() {
    if (!TooltipOBJ) return;
    // The flag is cleared before the filter runs, since CheckItemNameVisable keeps the plate down
    // while bHide is set. Its old value limits ShowEffect to items that were really out of view.
    const bool wasHidden = std::exchange(bHide, false);
    if (CheckItemNameVisable()) ItemColl->SetEnabled(true);
    if (wasHidden) ShowEffect();
}

void DropItemDisable::ZoomInTooltip() {
    // An opposite zoom is stopped first, or the two routines would pull the plate both ways.
    if (IsZoomoutTooltip) StopZoom();
    if (!TooltipOBJ || IsZoominTooltip || TooltipOBJ->Zoom() >= fTooltipMaxSize) return;
    const Ref<Hero> hero = Hero::Instance();
    hero->FocusDropItem = this;
    hero->SetLootIcon(true);
    TooltipOBJ->GetEntity().SetSiblingIndex(INT_MAX);
    Start(cZoominTooltip());
}

void DropItemDisable::ZoomOutTooltip() {
    if (IsZoominTooltip) StopZoom();
    // Focus is given up even if the plate is already at its smallest and no zoom starts.
    DropFocus();
    if (TooltipOBJ && !IsZoomoutTooltip && TooltipOBJ->Zoom() > fTooltipMinSize) Start(cZoomOutTooltip());
}

void DropItemDisable::StopZoom() {
    // This ends all of the component's routines, not just the zoom. The flags are cleared by hand
    // because a stopped routine never reaches the line that would do it.
    StopAllRoutines();
    IsZoominTooltip = IsZoomoutTooltip = false;
}

void DropItemDisable::DropFocus() {
    const Ref<Hero> hero = Hero::Instance();
    // Another item may hold the focus by now, and it must keep it.
    if (hero->FocusDropItem.Get() != this) return;
    hero->FocusDropItem = nullptr;
    hero->SetLootIcon(false);
}

Routine DropItemDisable::cZoominTooltip() {
    IsZoominTooltip = true;
    co_await ZoomTo(fTooltipMaxSize);
    IsZoominTooltip = false;
}

Routine DropItemDisable::cZoomOutTooltip() {
    IsZoomoutTooltip = true;
    co_await ZoomTo(fTooltipMinSize);
    IsZoomoutTooltip = false;
}

Routine DropItemDisable::ZoomTo(float zoom) {
    // MoveTowards lands exactly on its target, so comparing floats ends the loop. From 0.25 to
    // 0.35 at one unit a second takes about 0.1 seconds.
    while (TooltipOBJ->Zoom() != zoom) {
        TooltipOBJ->SetZoom(MoveTowards(TooltipOBJ->Zoom(), zoom, Time::Delta()));
        co_await NextFrame();
    }
}

void DropItemDisable::ShowEffect() {
    // The type is tested before the rarity, so a relic gets its own beam whatever its rarity. Epic
    // items share the tinted beam of the lower rarities.
    if (Item->ItemType == eItemType_Relic) {
        effect_Relic->SetActive(true);
    } else if (Item->Rarity == eRarity_Unique) {
        effect_Unique->SetActive(true);
    } else if (Item->Rarity == eRarity_Set) {
        effect_Set->SetActive(true);
    } else if (Item->Rarity != eRarity_NONE) {
        SetEffectcolor();
        effect_NormalRare->SetActive(true);
    }
}

void DropItemDisable::HideEffect() {
    for (const auto& effect : {effect_NormalRare, effect_Epic, effect_Unique, effect_Relic, effect_Set})
        ShowIfPresent(effect, false);
}

void DropItemDisable::SetEffectcolor() {
    const Color color = ItemManager::GetItemColor(*Item);
    // Epic gets a denser tint, which sets it apart on the shared beam.
    const float strength = Item->Rarity == eRarity_Epic ? 0.5f : 0.3f;
    for (const auto& part : effect_NormalRare->Find("Plane")->GetAllInChildren<Renderer>(true)) {
        part->material.SetColor("_TintColor", color.WithAlpha(strength));
    }
    effect_NormalRare->Find("sparkle")->Get<Renderer>()->material.tint = color;
}

void DropItemDisable::PlaySound() {
    if (Item->Rarity >= eRarity_Unique) SoundManager::Instance()->PlaySound("Item_Unique");
}

}  // namespace ember
