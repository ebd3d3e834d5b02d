/*
 * Holds the fixed table of icons, text keys and hero levels for the skills, and finds a skill's
 * entry by its kind. The table is built on the first call of SheetOf and then shared by all
 * callers. A panel joins it to the player record by position: row i of a sheet describes sub-skill
 * i of the record.
 */
#include "ui/skills/skill_sheet.h"

#include <algorithm>

namespace ember {
namespace {

// Each entry fills the fields of SkillSheet in the order they are declared: kind, icon, name,
// info, hero level, rows and, if given, the key for a capped row. Several neighbours are plain
// strings, so two that change places still compile and only show the wrong text.
std::vector<SkillSheet> MakeSheets() {
    using Row = SkillSheet::Row;
    // Rows that several skills share. A skill whose title or value wording differs writes its row
    // out in place, as skillType_OmniMode does for its duration.
    const Row damage{"Skill_Title_AP", "Skill_stat_Attack"};
    const Row guard{"Skill_Title_RedDmg", "Skill_stat_DmgDown"};
    const Row mana{"Skill_Title_RedMana", "Skill_stat_Mana"};
    const Row stun{"Skill_Title_StunTime", "Skill_stat_StunTime"};
    const Row cooldown{"Skill_Title_Cooltime", "Skill_stat_Cooltime"};
    const Row longer{"Skill_Title_Longer", "Skill_stat_Longer"};
    // The order of the entries is free, since they are found by kind, but the order of the rows
    // inside one is not. Moving a row would put its title and wording beside the level and price
    // of another sub-skill. Within each class the four active skills unlock at hero levels 5, 10,
    // 15 and 20.
    return {
        {skillType_Fury,
         "eruption:fire",
         "Skill_Name_FuryStrike",
         "Skill_Info_Fury",
         5,
         {longer, damage, guard, cooldown, mana}},
        {skillType_WhirlWind,
         "sword-spin:frost",
         "Skill_Name_Whirlwind",
         "Skill_Info_Whirl",
         10,
         {damage, guard, mana}},
        {skillType_Earthquake,
         "quake-stomp:gold",
         "Skill_Name_Earthquake",
         "Skill_Info_Earthquake",
         15,
         {damage, stun, cooldown, mana}},
        {skillType_OmniMode,
         "enrage:blood",
         "Skill_Name_Berserk",
         "Skill_Info_Berserk",
         20,
         {{"Skill_Title_Longer", "Skill_stat_DurationSec"},
          {"Skill_Title_AttSpeed", "Skill_stat_AttackSpeed"},
          cooldown,
          mana}},
        {skillType_Grenade,
         "grenade:poison",
         "Skill_Name_Highexplo",
         "Skill_Info_He",
         5,
         {{"Skill_Title_KillRadius", "Skill_stat_GranadeRadius"}, stun, damage, cooldown, mana}},
        {skillType_Nansa,
         "bullet-impacts:gold",
         "Skill_Name_Blindly",
         "Skill_Info_Blindly",
         10,
         {{"Skill_Title_Longer", "Skill_stat_DurationTime"}, damage, guard, cooldown, mana}},
        {skillType_FlyingAttack,
         "acrobatic:frost",
         "Skill_Name_Flying",
         "Skill_Info_JumpAtt",
         15,
         {longer, damage, cooldown, mana},
         "Message_NoSP"},
        {skillType_Sentry,
         "sentry-gun:steel",
         "Skill_Name_Sentry",
         "Skill_Info_Sentry",
         20,
         {{"Skill_Title_NumGun", "Skill_stat_NumSentry"},
          {"Skill_Title_Firerate", "Skill_stat_SentrySpeed"},
          damage,
          mana}},
        {skillType_Orb,
         "frozen-orb:lightning",
         "Skill_Name_Orb",
         "Skill_Info_Orb",
         5,
         {{"Skill_Title_OrbSize", "Skill_stat_OrbSize"}, damage, cooldown, mana}},
        {skillType_FireBird,
         "eagle-emblem:fire",
         "Skill_Name_Eagle",
         "Skill_Info_EagleStrike",
         10,
         {{"Skill_stat_BirdSize2", "Skill_stat_BirdSize"}, damage, stun, cooldown, mana}},
        {skillType_Hydra,
         "hydra:emerald",
         "Skill_Name_Hydra",
         "Skill_Info_Hydra",
         15,
         {{"Skill_Title_Summons", "Skill_stat_NumHydra"},
          damage,
          {"Skill_Title_AttSpeed", "Skill_stat_HydraSpeed"},
          mana}},
        {skillType_Meteo,
         "burning-meteor:fire",
         "Skill_Name_Meteo",
         "Skill_Info_Meteo",
         20,
         {{"Skill_Title_NumAtt", "Skill_stat_NumMeteo"}, damage, cooldown, mana},
         "Message_NoSP"},
        {SkillType_Passive_Attack,
         "crossed-swords:bronze",
         "Skill_Name_EnhancedAttack",
         "Skill_Info_EnAttack",
         0,
         {{"Skill_Title_GeneralDmg", "Skill_stat_NormalDmg"},
          {"Skill_Title_SkillDmg", "Skill_stat_SkillDmg"},
          {"Skill_Title_Crtical", "Skill_stat_CritDmg"}}},
        {SkillType_Passive_Defence,
         "heart-shield:bronze",
         "Skill_Name_EnhancedDefense",
         "Skill_Info_EnDefense",
         0,
         {{"Skill_Title_DmgReduc", "Skill_stat_AllDmgDown"}, {"Skill_Title_HP", "Skill_stat_HPUP"}}},
    };
}

}  // namespace

// The kind must have an entry in the table, because the search result is used without a test. A
// new skill therefore needs its sheet before a panel can show it.
const SkillSheet& SheetOf(eSkillTpye kind) {
    // Built once and not changed afterwards, so the references handed out stay valid while the
    // program runs.
    static const std::vector<SkillSheet> sheets = MakeSheets();
    return *std::ranges::find(sheets, kind, &SkillSheet::kind);
}

}  // namespace ember
