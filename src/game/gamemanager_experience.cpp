#include "allies/mercenary.h"
#include "combat/anim_text_disable.h"
#include "combat/object_pool.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "game/text/capital.h"
#include "game/text/localization_text.h"
#include "hero/hero.h"
#include "items/boost_manager.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/stat_up_element.h"
#include "items/toasts.h"
#include "platform/core/number_format.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/windows/message_line.h"

namespace ember {
namespace {

constexpr int kXpPerLevel = 1000;
constexpr int kAttackPerLevel = 10;
// A new skills' banner shows this long, and the skill buttons change this long after it comes.
constexpr float kUnlockBannerSeconds = 2.5f;
constexpr float kUnlockAfterSeconds = 0.5f;

struct SkillTier {
    int level;
    std::array<size_t, 3> skills;  // positions in MySkillList, one for each class
    Ref<ui::Tween> Gamemanager::*banner;
};

constexpr std::array<SkillTier, 4> kSkillTiers{{
    {5, {0, 7, 8}, &Gamemanager::Lv5Open},
    {10, {1, 6, 10}, &Gamemanager::Lv10Open},
    {15, {2, 5, 9}, &Gamemanager::Lv15Open},
    {20, {3, 4, 11}, &Gamemanager::Lv20Open},
}};

int Scaled(int xp, float factor) {
    return ToInt(static_cast<float>(xp) * factor);
}

int KillExperience(float ratio) {
    int xp = ToInt((100 + static_cast<float>(CurrentLevel()) * 0.1f) * ratio);
    if (BoostManager::isBoost(Boost_Experience)) xp = Scaled(xp, 2);
    if (Inventory::Instance()->GetEquipItem(eEquipType_Avatar)) xp = Scaled(xp, 1.5f);
    if (const RelicBase* relic = MyInfo::Instance().GetRelic(eItemRelicPropertyType_XP))
        xp = Scaled(xp, 1 + relic->fXP / 200);
    return xp;
}

void WidenParty(_CharacterInfo& record) {
    for (const auto& [level, slots] : {std::pair{50, 2}, {100, 3}, {200, 4}}) {
        if (record.nLevel < level || record.nNumCanMerc >= slots) continue;
        record.nNumCanMerc = slots;
        Mercenary::Instance()->SlotVisable();
    }
}

struct LevelFigures {
    Decimal dps;
    float hp;
    float attackSpeed;
};

LevelFigures MeasureHero() {
    const auto inventory = Inventory::Instance();
    inventory->UpdateStatInfomation();
    return {inventory->WeaponDPS(), MyInfo::Instance().GetAddHPByLevel(), MyInfo::Instance().GetAttackSpeedByLevel()};
}

void CelebrateLevel(Hero& hero) {
    hero.PlayLevelUpEffect();
    SoundManager::Instance()->PlaySound("LevelUp", true);
    if (const auto text = ObjectPool::Instance()->AnimTextPool->Take(hero.GetEntity()))
        text->Get<AnimTextDisable>()->LevelUp();
}

}  // namespace

int Gamemanager::NeededXP() {
    return Record().nLevel * kXpPerLevel;
}

// One level at most: experience beyond the next need waits for the next kill.
void Gamemanager::AddXP(float fRatio) {
    _CharacterInfo& record = Record();
    const int xp = KillExperience(fRatio);
    AddSaturated(record.nXp, xp);
    for (const ItemPtr& item : std::vector(record.MyEquipedList)) AddUniqueItemXP(item, xp);

    const int need = NeededXP();
    if (record.nXp >= need) Start(LevelUP(need));
    DrawXPBar(need);
}

void Gamemanager::DrawXPBar(int need) {
    const float fill = static_cast<float>(Record().nXp) / static_cast<float>(need);
    fillXP->fill = fill;
    stringXP->SetText("xp " + FormatNumber(fill * 100, "0.00") + " %");
}

void Gamemanager::AddUniqueItemXP(const ItemPtr& item, int xp) {
    if (!item->CanGrow()) return;
    int& experience = item->nDropGoldIncRatio;
    AddSaturated(experience, xp);
    const int need = ToInt(static_cast<double>(item->ShownLevel()) * kXpPerLevel);
    if (experience >= need) LevelUPItem(item, need);
}

void Gamemanager::LevelUPItem(const ItemPtr& item, int nNeedXp) {
    int& extraLevels = item->nMagicChanceRatio;
    int& experience = item->nDropGoldIncRatio;
    extraLevels += 1;
    AddSaturated(experience, -static_cast<double>(nNeedXp));
    ItemManager::ReCalcItemStat(*item);

    const auto inventory = Inventory::Instance();
    inventory->UpdateEquipSlot(item);
    inventory->UpdateItemSlot(item);
    inventory->UpdateStatInfomation();
    MyInfo::Instance().UpdateStat();
    inventory->ShowScrollLevelUPItem(item);
}

Routine Gamemanager::LevelUP(int nNeedXp) {
    const LevelFigures before = MeasureHero();
    Record().nLevel += 1;
    Record().nXp -= nNeedXp;
    WidenParty(Record());
    MyInfo::Instance().Save_currentCharInfo();
    const LevelFigures after = MeasureHero();
    const Decimal nDPS = after.dps - before.dps + kAttackPerLevel;
    const float fAttackSpeed = after.attackSpeed - before.attackSpeed;
    const float fHP = after.hp - before.hp;
    // The refill fills the hero to the new level's maxima. The other numbers change with the recomputation below, after
    // the toasts that announce them.
    MyInfo::Instance().UpdateMaxima();
    Hero::Instance()->UpdateLevelText();
    co_await Seconds(0.5f);

    CelebrateLevel(*Hero::Instance());
    const std::array<std::pair<const char*, Decimal>, 3> gains{{
        {"Bag_Attack", nDPS},
        // The by-level figure is already a percentage, as the bag shows it: the toast gives the same points.
        {"Item_Option_AS", Decimal(fAttackSpeed)},
        {"Bag_Max", Decimal(fHP)},
    }};
    for (const auto& gain : gains) {
        if (gain.second <= 0) continue;
        co_await Seconds(1);
        ShowScrollStatUp(WithCapital(LocalizationText::GetText(gain.first)), true, gain.second, gain.first);
    }
    MyInfo::Instance().UpdateStat();

    co_await UnlockSkills();
    if (Record().nLevel == 50 || Record().nLevel == 200) {
        co_await Seconds(2);
        MessageLine::Instance()->AddMessage([] { return LocalizationText::GetText("Message_MercSlot"); }, 0);
    }
}

void Gamemanager::TakeGivenLevel() {
    WidenParty(Record());
    MyInfo::Instance().UpdateStat();
    Hero::Instance()->UpdateLevelText();
    DrawXPBar(NeededXP());
    Start(UnlockSkills());
}

Routine Gamemanager::UnlockSkills() {
    for (const SkillTier& tier : kSkillTiers) {
        std::vector<SkillBase>& skills = Record().MySkillList;
        if (Record().nLevel < tier.level || skills.at(tier.skills[0]).bBuySkill) continue;
        for (const size_t position : tier.skills) skills.at(position).bBuySkill = true;
        MyInfo::Instance().Save_currentCharInfo();

        co_await Seconds(1.5f);
        const Ref<ui::Tween> banner = this->*tier.banner;
        Entity& area = *banner->GetEntity().Parent();
        area.SetActive(true);
        float due = 0, shown = 0;
        for (bool unlocked = false; shown < kUnlockBannerSeconds;) {
            // Nor does it show to a hero out of play, under a result window or a level being built.
            const bool aside = AlarmShows() || DefeatShows() || Hero::Instance()->bNonAttacking;
            if (aside)
                banner->Snap(false);
            else if (!banner->IsOpen())
                banner->Open();
            co_await NextFrame();
            due += Time::Delta();
            if (!aside) shown += Time::Delta();
            if (!unlocked && due >= kUnlockAfterSeconds) {
                Hero::Instance()->LockSkillIcon();
                unlocked = true;
            }
        }
        banner->Close();
        co_await Seconds(0.5f);
        area.SetActive(false);
    }
}

// The keeper's and the arena's alarms stand where the new skills' banner does, and the two drawn together read as
// neither. The alarm has the place: the new skills wait for it to have gone, or give way while it shows and then take
// up the rest of their time. The skill buttons change when they would have all the same.
bool Gamemanager::AlarmShows() const {
    return DKAppearText->Shows() || WaveText->Shows();
}

void Gamemanager::ShowScrollStatUp(const std::string& strTitle, bool bIncrease, const Decimal& nNumber,
                                   const char* titleKey) {
    scroll_StatUps.push_back({strTitle, bIncrease, nNumber, titleKey});
    if (!bShowScrollStatUp) Start(ScrollStatUpRoutine());
}

Routine Gamemanager::ScrollStatUpRoutine() {
    bShowScrollStatUp = true;
    while (!scroll_StatUps.empty()) {
        scrollStatUp->GetEntity().SetActive(true);
        scrollStatUp->Show(scroll_StatUps.front());
        while (scrollStatUp->GetEntity().IsActiveSelf()) co_await NextFrame();
        scroll_StatUps.erase(scroll_StatUps.begin());
    }
    bShowScrollStatUp = false;
}

}  // namespace ember
