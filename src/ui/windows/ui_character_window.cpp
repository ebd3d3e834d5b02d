/*
 * Keeps a copy of the hero's model under nodeModel from OnEnable to OnDisable. Every late update
 * compares the hero's parts and worn weapon with those noted at the last copy, and on a difference
 * MakeCopy builds the whole copy anew.
 */
#include "ui/windows/ui_character_window.h"

#include "hero/hero.h"
#include "items/item_base.h"
#include "items/item_manager.h"
#include "platform/animation/animator.h"
#include "platform/scene/entity.h"
#include "platform/scene/template.h"

namespace ember {
namespace {

Ref<Entity> HeroModel() {
    const Ref<Hero> hero = Hero::Instance();
    return hero ? hero->GetEntity().Find("Model") : Ref<Entity>();
}

void ListParts(Entity& part, std::vector<Ref<Entity>>& parts) {
    parts.emplace_back(part);
    for (int i = 0; i < part.ChildCount(); ++i) ListParts(part.Child(i), parts);
}

std::vector<Ref<Entity>> HeroParts() {
    std::vector<Ref<Entity>> parts;
    if (const Ref<Entity> model = HeroModel()) ListParts(*model, parts);
    return parts;
}

}  // namespace

void UI_CharacterWindow::OnEnable() {
    MakeCopy();
}

void UI_CharacterWindow::OnDisable() {
    RemoveCopy();
}

void UI_CharacterWindow::OnLateUpdate() {
    const Ref<Hero> hero = Hero::Instance();
    // Without a hero the list is empty, so a copy left from before is removed and not replaced.
    if (HeroParts() != copiedParts || (hero && hero->WornWeapon() != shownWeapon)) MakeCopy();
}

void UI_CharacterWindow::RemoveCopy() {
    if (const Ref<Entity> copy = nodeModel ? nodeModel->Find("Model") : Ref<Entity>()) copy->DestroyNow();
}

void UI_CharacterWindow::MakeCopy() {
    // The old copy has to be gone first, as the copy is later looked up by the name "Model".
    RemoveCopy();
    copiedParts = HeroParts();
    if (copiedParts.empty()) return;
    InstantiateCopy(*HeroModel(), *nodeModel).SetLocalPose(kZero, kNoRotation, Vec3(kModelScale));
    // Unscaled time keeps the copy moving while the game is stopped.
    for (const Ref<Animator>& animator : nodeModel->GetAllInChildren<Animator>(true)) animator->unscaledTime = true;

    const Hero& hero = *Hero::Instance();
    const ItemPtr weapon = hero.WornWeapon();
    shownWeapon = weapon;
    if (weapon != hero.currentWeapon) HoldWornWeapon(weapon);
    Animator& animator = *nodeModel->Get<Animator>();
    // The animator sits on nodeModel, whose children have just been replaced, so it is bound again
    // before its parameters are set.
    animator.Rebind();
    animator.SetInteger("state", 0);
    // The animator counts from one lower: type 3 becomes 2, while 0 and 1 both become 0.
    animator.SetInteger("WeaponType", std::max(static_cast<int>(weapon ? weapon->weaponType : hero.WeaponType) - 1, 0));
}

void UI_CharacterWindow::HoldWornWeapon(const ItemPtr& weapon) {
    const Ref<Entity> copy = nodeModel->Find("Model");
    const Ref<Entity> left = copy ? copy->FindDescendant("Dummy_LeftHand") : nullptr;
    const Ref<Entity> right = copy ? copy->FindDescendant("Dummy_RightHand") : nullptr;
    if (!left || !right) return;
    for (const Ref<Entity>& hand : {left, right})
        for (const Ref<Entity>& held : hand->Children()) held->DestroyNow();
    const ItemDBClass* row = weapon ? ItemManager::Instance().ItemDB.GetItemByID(weapon->nItemID) : nullptr;
    // Both hands are already cleared here, so no weapon means empty hands.
    if (!row) return;
    const Template model = LoadTemplate(row->Template);
    Instantiate(model, left);
    if (row->bDoubleHand) Instantiate(model, right);
}

}  // namespace ember
