// The action buttons: what a press may start, and what the buttons show.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/text/localization_text.h"
#include "hero/hero.h"
#include "hero/skill_rules.h"
#include "items/drop_item_disable.h"
#include "platform/core/number_format.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/windows/message_line.h"
#include "ui/windows/tutorials.h"

namespace ember {
namespace {

struct SlotMembers {
    IHeroState* Hero::*state;
    bool Hero::*pressed;
    bool (Hero::*down)();
    void (Hero::*up)();
};

constexpr SlotMembers kSlots[Hero::kSkillSlots] = {
    {&Hero::SkillSlot01, &Hero::bPressed_Skill01, &Hero::OnDown_Skill01, &Hero::OnUp_Skill01},
    {&Hero::SkillSlot02, &Hero::bPressed_Skill02, &Hero::OnDown_Skill02, &Hero::OnUp_Skill02},
    {&Hero::SkillSlot03, &Hero::bPressed_Skill03, &Hero::OnDown_Skill03, &Hero::OnUp_Skill03},
    {&Hero::SkillSlot04, &Hero::bPressed_Skill04, &Hero::OnDown_Skill04, &Hero::OnUp_Skill04},
    {&Hero::SkillSlot05, &Hero::bPressed_Skill05, &Hero::OnDown_Skill05, &Hero::OnUp_Skill05},
};

// The skills that are bought and levelled. The three evasions are free and have no record.
constexpr std::pair<Hero::State Hero::*, eSkillTpye> kSkills[] = {
    {&Hero::state_PillarFire, skillType_Fury},
    {&Hero::state_Whirlwind, skillType_WhirlWind},
    {&Hero::state_Earthquake, skillType_Earthquake},
    {&Hero::state_OmniSlash, skillType_OmniMode},
    {&Hero::state_Grenade, skillType_Grenade},
    {&Hero::state_Nansa, skillType_Nansa},
    {&Hero::state_JumpAttack, skillType_FlyingAttack},
    {&Hero::state_Turret, skillType_Sentry},
    {&Hero::state_Orb, skillType_Orb},
    {&Hero::state_FireBird, skillType_FireBird},
    {&Hero::state_Hydra, skillType_Hydra},
    {&Hero::state_Meteo, skillType_Meteo},
};

// A cooling skill's seconds left, in tenths rounded up: the last tenth reads "0.1", never "0.0", since the button
// is not ready until the number is gone. The small allowance keeps a float a hair above a tenth on that tenth.
std::string CountdownText(float seconds) {
    constexpr float kAllowance = 1e-3f;
    return FormatNumber(std::ceil(seconds * 10 - kAllowance) / 10, "N1");
}

}  // namespace

IHeroState& Hero::SkillSlot(int slot) const {
    return *(this->*kSlots[slot - 1].state);
}

bool& Hero::SkillPressed(int slot) {
    return this->*kSlots[slot - 1].pressed;
}

bool Hero::PressSkill(int slot) {
    return (this->*kSlots[slot - 1].down)();
}

void Hero::ReleaseSkill(int slot) {
    (this->*kSlots[slot - 1].up)();
}

void Hero::PressHeldSkill() {
    if (bPressed_NormalAttack) return;
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        if (!SkillPressed(slot)) continue;
        PressSkill(slot);
        return;
    }
}

bool Hero::AttackHeld() const {
    // Longer than a tap, short enough that a player holding on for the fight hardly waits.
    constexpr float kTapSeconds = 0.3f;
    return bPressed_NormalAttack && (pickUpPressedAt < 0 || Time::Now() - pickUpPressedAt >= kTapSeconds);
}

void Hero::ShowMessage(const char* key) {
    MessageLine::Instance()->AddMessage([key] { return LocalizationText::GetText(key); }, 0);
}

bool Hero::OnDown_NormalAttack() {
    if (bNonAttacking) {
        // Held before the hero may fight (Space kept down through a floor's door and its first tutorial), the button
        // counts as held too: he attacks as soon as he may.
        bPressed_NormalAttack = true;
        return false;
    }
    if (bPause) {
        ShowMessage("Message_NowNot");
        // Pressed while frozen, the button still counts as held: the attack starts as soon as the hero thaws, rather
        // than standing idle until the button is let go and pressed again.
        bPressed_NormalAttack = true;
        return false;
    }
    if (FocusDropItem) {
        // The press is spent on the item; the button held on fights (AttackHeld).
        bPressed_NormalAttack = true;
        pickUpPressedAt = Time::Now();
        const Ref<DropItemDisable> shown = Gamemanager::Instance()->ShownDropItem(FocusDropItem);
        const bool wasFocus = shown == FocusDropItem;
        shown->EatItem();
        // Another item that took the focus meanwhile keeps it, and the hand with it.
        if (wasFocus) {
            FocusDropItem = nullptr;
            SetLootIcon(false);
        }
        if (!Record().bTutorial_OpenInven) Tutorials::Instance()->Start_Tuto_Menu();
        return false;
    }
    pickUpPressedAt = -1;
    return MyInfo::Instance().isEquipedWeapon();
}

bool Hero::MayStartSkill(int slot) {
    const IHeroState& skill = SkillSlot(slot);
    if (bNonAttacking) {
        // Held before the hero may fight, as the attack is: the skill starts as soon as he may (PressHeldSkill).
        SkillPressed(slot) = true;
        return false;
    }
    if (!IsBought(skill)) return false;

    const auto refuse = [](const char* key) { return ShowMessage(key), false; };
    const bool held = &skill == state_Teleport.get() ? bFrost && !WearsSet(eItemSetType_SET06, 2) : bPause;
    if (held) {
        // As the attack: pressed while frozen, the button counts as held and the skill starts at the thaw.
        SkillPressed(slot) = true;
        return refuse("Message_NowNot");
    }
    if (skill.isCoolTime) return refuse("Message_YetNot");
    if (!MyInfo::Instance().isEquipedWeapon()) return false;
    if (ToInt(Record().stat.fCurMP) < skill.skillInfo.nNeedMP) return refuse("Message_NotMana");
    return true;
}

bool Hero::IsBought(const IHeroState& skill) const {
    for (const auto& [state, kind] : kSkills) {
        if ((this->*state).get() != &skill) continue;
        const SkillBase* record = MyInfo::Instance().GetSkill(kind);
        return record && record->bBuySkill;
    }
    return true;
}

void Hero::AddEventTrigger() {
    const auto button = [this](const std::string& path) { return CanvasOverlay->Find(path)->Get<ui::Button>(); };
    const Ref<ui::Button> attack = button(AttackButtonPath());
    attack->onDown.Set(ui::Call(*this, &Hero::OnDown_NormalAttack));
    attack->onUp.Set(ui::Call(*this, &Hero::OnUp_NormalAttack));
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        const Ref<ui::Button> skill = button(SkillButtonPath(slot) + "/icon/Button");
        skill->onDown.Set(ui::Call(*this, &Hero::PressSkill, slot));
        skill->onUp.Set(ui::Call(*this, &Hero::ReleaseSkill, slot));
    }
    button(PlatePath(kPotionPlate, "Button"))->onClick.Set(ui::Call(*this, &Hero::UseHealingPostion));
}

void Hero::SetUISkillIcon() {
    icon_NormalBackup = NormalSlot->skillInfo.iconSprite;
    NormalIcon->sprite = icon_NormalBackup;
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        IHeroState& skill = SkillSlot(slot);
        const Ref<Entity> button = CanvasOverlay->Find(SkillButtonPath(slot));
        button->Find("icon/Button")->Get<ui::Image>()->sprite = skill.skillInfo.iconSprite;
        skill.skillInfo.cooltime = button->Find("icon/Cooltime")->Get<ui::Image>();
        skill.SetSlotText(*CanvasOverlay, slot);
        if (slot == 1) continue;
        skill.skillInfo.iconNode = button->Find("icon");
        skill.skillInfo.lockNode = button->Find("Lock");
    }
}

void Hero::UpdateManaCost() {
    for (const auto& [state, kind] : kSkills) (this->*state)->skillInfo.nNeedMP = MyInfo::Instance().CalcManaCost(kind);
}

void Hero::LockSkillIcon() {
    if (!WornWeapon()) return;
    for (int slot = 2; slot <= kSkillSlots; ++slot) {
        const IHeroState& skill = SkillSlot(slot);
        const bool bought = IsBought(skill);
        skill.skillInfo.iconNode->SetActive(bought);
        skill.skillInfo.lockNode->SetActive(!bought);
    }
}

void Hero::SetLootIcon(bool bLootIcon) {
    if (!Record().bTutorial_Loot) Tutorials::Instance()->Start_Tuto_Loot();
    NormalIcon->sprite = bLootIcon ? icon_Looting : icon_NormalBackup;
}

void Hero::Show_SkillButtons(bool show) {
    CanvasOverlay->Find(PlatePath(kAttackPlate))->SetActive(show);
    bPressed_NormalAttack = false;
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        CanvasOverlay->Find(SkillButtonPath(slot))->SetActive(show);
        SkillPressed(slot) = false;
    }
    CanvasOverlay->Find(PlatePath(kPotionPlate))->SetActive(show);
}

void Hero::_HeroStateCoolTime(IHeroState& state) {
    if (state.fAccumCooltime <= 0) return;
    state.fAccumCooltime = std::max(state.fAccumCooltime - Time::Delta(), 0.0f);
    state.isCoolTime = state.fAccumCooltime > 0;
}

void Hero::UpdateCoolTime() {
    if (fCoolTime_AccumeTime > 0) {
        fCoolTime_AccumeTime = std::max(fCoolTime_AccumeTime - Time::Delta(), 0.0f);
        CoolTime_HealingPotion->fill = fCoolTime_AccumeTime / kPotionSeconds;
    }

    // The skills of the other classes keep cooling; only those in the slots show it.
    const auto cool = [this](IHeroState& skill) {
        if (skill.fAccumCooltime <= 0) return;
        _HeroStateCoolTime(skill);
        if (std::ranges::none_of(kSlots, [&](const SlotMembers& slot) { return this->*slot.state == &skill; })) return;
        skill.textCoolTime->GetEntity().SetActive(skill.isCoolTime);
        skill.textCoolTime->SetText(CountdownText(skill.fAccumCooltime));
        skill.skillInfo.cooltime->fill = skill.fAccumCooltime / skill.skillInfo.fCoolTime;
    };
    for (const auto& skill : kSkills) cool(*(this->*skill.first));
    for (IHeroState* evasion : {state_Avoid.get(), state_Sliding.get(), state_Teleport.get()}) cool(*evasion);
}

}  // namespace ember
