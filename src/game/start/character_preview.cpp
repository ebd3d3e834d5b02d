/*
 * Builds the hero shown on the character selection screen from the current record. LoadCharacter
 * removes the old model, attaches the worn costume or a default dress, then hangs wings and weapon
 * on the new model's attachment points. The item lookups go by the bEquip flag, and the item table
 * supplies the template for each piece.
 */
#include <algorithm>

#include "game/record/my_info.h"
#include "game/start/character_select.h"
#include "hero/dummy_list.h"
#include "items/item_manager.h"
#include "platform/animation/animator.h"
#include "platform/scene/entity.h"
#include "platform/scene/template.h"

namespace ember {
namespace {

const ItemDBClass* RowOf(const ItemPtr& item) {
    return item ? ItemManager::Instance().ItemDB.GetItemByID(item->nItemID) : nullptr;
}

// None when there is no such row or template.
Ref<Entity> Attach(const ItemDBClass* row, const Ref<Entity>& parent) {
    const Template what = row ? LoadTemplate(row->Template) : Template();
    return what ? &Instantiate(what, parent) : nullptr;
}

}  // namespace

ItemPtr CharacterSelect::GetEquipAvrtarItem() {
    const auto& costumes = Record().MyAvatarList;
    const auto found = std::ranges::find(costumes, true, &ItemBase::bEquip);
    return found == costumes.end() ? nullptr : *found;
}

ItemPtr CharacterSelect::GetEquipItem(eEquipType slot, eWeaponType weapon) {
    for (const ItemPtr& item : Record().MyItemList) {
        if (!item->bEquip || item->EquipedType != slot) continue;
        // The weapon type matters for the left hand only, where items of several types may be
        // marked as equipped; other slots take the first match.
        if (slot != eEquipType_LHand || isSameWeaponType(item->weaponType, weapon)) return item;
    }
    return nullptr;
}

void CharacterSelect::RemovePreview() {
    // Relies on LoadCharacter having named the model "Model".
    if (const Ref<Entity> model = HeroNode->Find("Model")) model->DestroyNow();
}

void CharacterSelect::LoadCharacter() {
    RemovePreview();
    const ItemPtr costume = GetEquipAvrtarItem();
    const Ref<Entity> model =
        costume
            ? Attach(RowOf(costume), HeroNode)
            : &Instantiate(LoadTemplate(Record().nSex != 0 ? "Hero/Man/MDress_00" : "Hero/Woman/WDress_00"), HeroNode);
    if (!model) return;
    const Ref<DummyList> points = model->SetName("Model").Get<DummyList>();
    const Ref<Animator> animator = HeroNode->Get<Animator>();
    // The animator sits on HeroNode and outlives each model, so it is rebound once the new one is
    // in place.
    animator->Rebind();

    if (const auto wing = Attach(RowOf(GetEquipItem(eEquipType_Wing, eWeaponType_NONE)), points->Dummy_Wing)) {
        wing->SetName("Wing_Root");
    }
    if (const ItemPtr weapon = GetEquipItem(eEquipType_LHand, Record().WeaponType)) {
        const ItemDBClass* row = RowOf(weapon);
        Attach(row, points->Dummy_LeftHand);
        // A weapon with bDoubleHand is one item shown twice, with the same template in each hand.
        if (row && row->bDoubleHand) Attach(row, points->Dummy_RightHand);
        // The animator counts weapon types from one lower than the enum: type 1 is passed as 0.
        animator->SetInteger("WeaponType", static_cast<int>(weapon->weaponType) - 1);
    }
}

}  // namespace ember
