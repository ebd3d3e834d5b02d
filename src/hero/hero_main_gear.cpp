// The body, the wing and the weapon, and the slots that follow the weapon's class.
#include <cmath>

#include "game/record/my_info.h"
#include "hero/dummy_list.h"
#include "hero/hero_action.h"
#include "hero/hero_main.h"
#include "platform/audio/sound_source.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

constexpr float kBodyScale = 1.115f;

// The hand's first child counts as the held weapon; an empty hand gives null.
Ref<Entity> HeldIn(const Entity& hand) {
    return hand.ChildCount() > 0 ? Ref(hand.Child(0)) : nullptr;
}

// The name given here is how ChangeWing and ChangeDress find the old piece when it is time to
// replace it.
Entity& Wear(const std::string& path, std::string name, Entity& parent, float scale) {
    return Instantiate(LoadTemplate(path), parent)
        .SetName(std::move(name))
        .SetLocalPose(kZero, kNoRotation, Vec3(scale));
}

}  // namespace

void Hero_Main::LoadEquipWeaponNShield() {
    Hero::LoadEquipWeaponNShield();
    const ItemPtr weapon = WornWeapon();
    // With no weapon worn the muzzles, the slots and the icons stay as they were.
    if (!weapon) {
        Log::Debug("critical error : LoadEquipWeaponNShield");
        return;
    }

    const eWeaponType heroClass = WeaponClassOf(weapon->weaponType);
    const Ref<Entity> left = HeldIn(*Dummy_LeftHand);
    const Ref<Entity> right = HeldIn(*Dummy_RightHand);
    if (heroClass == eWeaponType_Pistol) {
        if (right) leftGunPosition = right->Find("Dummy");
        if (left) rightGunPosition = left->Find("Dummy");
    }
    if (heroClass == eWeaponType_DoubleHand && left) WeaponSound = left->Get<SoundSource>();

    // The weapon's renderers have to be listed anew, or the flash, the rim light and the frost
    // would pass the new weapon by.
    InitHitRimShader();
    // The loop below reads the slots, so they must already hold the new class's skills.
    FillSlots(heroClass);
    SetUISkillIcon();
    LockSkillIcon();
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        const IHeroState& skill = SkillSlot(slot);
        // A skill whose cooldown is partly counted keeps its display. At 0 the cover is drawn full
        // if the skill is marked as cooling down and empty if not, and the number is hidden.
        if (skill.fAccumCooltime != 0) continue;
        skill.skillInfo.cooltime->fill = skill.isCoolTime ? 1 : 0;
        skill.textCoolTime->GetEntity().SetActive(false);
    }
}

// The states are passed in slot order: the normal attack first, then skills 1 to 5. The slots only
// point at them, so changing class neither creates nor destroys a state.
void Hero_Main::FillSlots(eWeaponType heroClass) {
    const auto fill = [this](float sight, auto&... states) {
        // The two tuples must be of equal size, so a list with more or fewer than six states does
        // not compile.
        std::tie(NormalSlot, SkillSlot01, SkillSlot02, SkillSlot03, SkillSlot04, SkillSlot05) =
            std::tuple(states.get()...);
        Coll_Target->SetRadius(sight);
    };
    // A gun or a wand lists targets as far off as its attack turns to them, so that a foe standing in the open twelve
    // metres away, where the shots strike it, is fired at rather than the empty spot of the last kill.
    const float shotSight = std::sqrt(HeroCombo::kSquaredShotReach);
    if (heroClass == eWeaponType_DoubleHand)
        fill(7, state_Melee_NormalAttack, state_Avoid, state_PillarFire, state_Whirlwind, state_Earthquake,
             state_OmniSlash);
    else if (heroClass == eWeaponType_Pistol)
        fill(shotSight, state_Gunner_NormalAttack, state_Sliding, state_Grenade, state_Nansa, state_JumpAttack,
             state_Turret);
    else if (heroClass == eWeaponType_Wand)
        fill(shotSight, state_Magician_NormalAttack, state_Teleport, state_Orb, state_FireBird, state_Hydra,
             state_Meteo);
}

void Hero_Main::ChangeWing(const std::string& path) {
    // The old wing goes at once, not at the end of the frame, so that a later search by name finds
    // only the new one.
    if (const Ref<Entity> old = Dummy_Wing->Find("Wing_Root")) old->DestroyNow();
    if (path != "none") Wear(path, "Wing_Root", *Dummy_Wing, 1);
}

void Hero_Main::ChangeDress(const std::string& path) {
    const Ref<Entity> wing = Dummy_Wing ? Dummy_Wing->Find("Wing_Root") : Ref<Entity>();
    // The wing hangs from the old body and would be destroyed with it, so it is taken off here and
    // put on the new body at the end.
    if (wing) wing->SetParent(nullptr);
    if (const Ref<Entity> old = GetEntity().Find("Model")) old->DestroyNow();

    const std::string basic = Record().nSex != 0 ? "Hero/Man/MDress_00" : "Hero/Woman/WDress_00";
    const Ref<DummyList> body = Wear(path == "basic" ? basic : path, "Model", GetEntity(), kBodyScale).Get<DummyList>();
    // The animator's links still lead to the body that was destroyed, so it has to find the new
    // one's parts.
    AnimatorControl->Rebind();
    // The hands must point into the new body before the weapon is loaded below.
    Dummy_LeftHand = body->Dummy_LeftHand;
    Dummy_RightHand = body->Dummy_RightHand;
    Dummy_Wing = body->Dummy_Wing;
    listMeshObject = {Dummy_LeftHand, Dummy_RightHand, body->model, Dummy_Wing, GetEntity().Find("shadow")};

    InitHitRimShader();
    // A held weapon went with the old hands and is loaded again. If no weapon has been set yet
    // there is nothing to restore.
    if (WeaponType != eWeaponType_NONE) LoadEquipWeaponNShield();
    if (wing) {
        wing->SetParent(Dummy_Wing);
        // Clears any offset left from the time without a parent, so that the wing sits exactly on
        // its new mount.
        wing->SetLocalPose(kZero, kNoRotation, kOne);
    }
}

}  // namespace ember
