// HP and MP. Healing raises `fDestHP` and `fCurHP` climbs after it; damage lowers both at once.
#include <algorithm>

#include "allies/friend_base.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "hero/hero.h"
#include "hero/hero_health_bar.h"
#include "hero/skill_rules.h"
#include "items/inventory.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kHealingPerSecond = 0.2f;  // of the maximum
constexpr float kRecoveryPeriod = 5;       // the recovery stats count per this many seconds
constexpr int kCostumeManaRecovery = 20;

std::vector<Ref<FriendBase>> LivingMercenaries() {
    // This is a copy, so the erasing below leaves the game's own list alone.
    std::vector<Ref<FriendBase>> living = Gamemanager::Instance()->listFriend;
    std::erase_if(living, [](const Ref<FriendBase>& mercenary) {
        return !mercenary || mercenary->state == FriendBase::eFriendState::State_Die;
    });
    return living;
}

}  // namespace

void Hero::RefillVitals() {
    heroStat& stat = Record().stat;
    // The target is set together with the current value; a lower one left behind would make EaseHP
    // pull the HP straight back down.
    stat.fCurHP = stat.fDestHP = stat.fMaxHP;
    stat.fCurMP = stat.fMaxMP;
    UpdateHPBar();
    UpdateMPBar();
}

void Hero::AddMP(float amount) {
    heroStat& stat = Record().stat;
    // The whirlwind spends mana through here with a negative amount. Only the top is clamped, so a
    // caller that spends must first make sure that the mana suffices.
    stat.fCurMP = std::min(stat.fCurMP + amount, stat.fMaxMP);
    UpdateMPBar();
}

void Hero::UpdateHPBar() {
    HealthBar->UpdateHPBars();
}

void Hero::UpdateMPBar() {
    HealthBar->UpdateMPBars();
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        const IHeroState& skill = SkillSlot(slot);
        if (skill.NoMana) skill.NoMana->SetActive(ToInt(Record().stat.fCurMP) < skill.skillInfo.nNeedMP);
    }
}

// Also refills HP and MP, so it is no mere redraw of the level.
void Hero::UpdateLevelText() {
    RefillVitals();
    HealthBar->UpdateLevel();
}

void Hero::UpdateSex() {
    HealthBar->UpdateLevel();
}

void Hero::PlayLevelUpEffect() {
    PlayEffect(*GetEntity().Find("LevelUpEffect"));
}

void Hero::EaseHP() {
    heroStat& stat = Record().stat;
    // A fallen hero stays empty, even when a level gained meanwhile refills him. Not `bDie` alone: that stays set
    // through the seconds of grace after a revival's refill.
    if (bDie && currentState == state_Die.get() && (stat.fCurHP > 0 || stat.fDestHP > 0)) {
        // With the target left above zero, HP would start climbing again on the next call.
        stat.fCurHP = stat.fDestHP = 0;
        return UpdateHPBar();
    }
    if (stat.fCurHP == stat.fDestHP) return;
    // With a maximum of 500 the bar climbs by 100 a second, so 200 points of healing take two
    // seconds. A target below the current value is reached at once.
    stat.fCurHP = std::min(stat.fCurHP + Time::Delta() * stat.fMaxHP * kHealingPerSecond, stat.fDestHP);
    // A potion may push the target past the maximum: 900 of 1000 plus 400 aims at 1300. The
    // surplus is dropped here once HP reaches 1000.
    if (stat.fCurHP >= stat.fMaxHP) stat.fCurHP = stat.fDestHP = stat.fMaxHP;
    UpdateHPBar();
}

void Hero::RecoveryHPMP() {
    heroStat& stat = Record().stat;
    if (bDie || bNonAttacking || stat.fCurHP == 0) return;
    // Each call grants a fifth of the stat, so five calls add up to the whole: a stat of 10 gives
    // 2 per call.
    stat.fDestHP = std::min(stat.fDestHP + static_cast<float>(stat.nRecoveryHP) / kRecoveryPeriod, stat.fMaxHP);
    const bool costume = Inventory::Instance()->GetEquipItem(eEquipType_Avatar) != nullptr;
    AddMP(static_cast<float>(stat.nRecoveryMANA + (costume ? kCostumeManaRecovery : 0)) / kRecoveryPeriod);
}

void Hero::UseHealingPostion() {
    if (bDie) return ShowMessage("Message_NowNot");
    if (fCoolTime_AccumeTime > 0) return ShowMessage("Message_YetNot");
    heroStat& stat = Record().stat;
    const auto mercenaries = LivingMercenaries();
    const auto unhurt = [](const Ref<FriendBase>& mercenary) { return mercenary->currentHP == mercenary->stat.fMaxHP; };
    // One hurt mercenary is enough to allow the drink at full HP. With no living mercenaries the
    // hero's own HP decides.
    if (stat.fCurHP == stat.fMaxHP && std::ranges::all_of(mercenaries, unhurt)) return ShowMessage("Message_OverHP");
    // The potion is taken only after the refusals above, so a refused drink costs nothing and
    // starts no cooldown.
    if (!Inventory::Instance()->UseHealingPosion()) return;

    fCoolTime_AccumeTime = kPotionSeconds;
    SoundManager::Instance()->PlaySound("PotionDrink", true);
    const float share = HasUnique(eItemUniquePropertyType_HPPotionIncrease) ? 0.6f : 0.4f;
    // Left unclamped, because EaseHP trims the surplus. The mercenaries below have no such easing,
    // so they gain their share at once and are clamped on the spot.
    stat.fDestHP += share * stat.fMaxHP;
    for (const Ref<FriendBase>& mercenary : mercenaries) {
        mercenary->currentHP = std::min(mercenary->currentHP + share * mercenary->stat.fMaxHP, mercenary->stat.fMaxHP);
        mercenary->HealthBarUpdate();
    }
}

void Hero::UseManaPostion() {
    const heroStat& stat = Record().stat;
    // At full mana the inventory is not even asked, so no potion is lost.
    if (stat.fCurMP == stat.fMaxMP || !Inventory::Instance()->UseManaPosion()) return;
    SoundManager::Instance()->PlaySound("PotionDrink", true);
    AddMP(0.3f * stat.fMaxMP);
}

}  // namespace ember
