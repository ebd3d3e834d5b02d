#include "items/item_table_reader.h"

#include <algorithm>

#include "items/item_options.h"
#include "platform/core/json.h"

// The item table has "rows", and "bases" that rows start from. A row's keys:
//   like          a base, each of whose keys holds unless the row has it too
//   id, name, icon, stack
//   kind, weapon, speed, relic   the ends of the enumerations' names: "Helm", "Pistol", "Fast", "XP"
//   template      the model's resource path; a weapon's is relative to the weapons' folder
//   damage        [lowest low end, highest low end, lowest high end, highest high end]
//   defence, relicAmount         [min, max]
//   twoHand, doubleHand          flags; the latter puts a model in each hand
//   options       name: [min, max]; the names are those of item_options.cpp. "AttackPower" is per item level
//   unique        the effects that the item has when it is rolled unique
//   set           1 to 6
namespace ember {
namespace {

// The enumerations count from 1, or keep 0 for "none".
template <class Enum>
Enum Choice(const Json& name, std::initializer_list<std::string_view> names) {
    return static_cast<Enum>(name.AsChoice(names) + 1);
}

// A row together with the base that it starts from.
struct RowSource {
    Json row, base;
    Json operator[](std::string_view key) const { return row.Has(key) || !base.Has(key) ? row[key] : base[key]; }
};

void ReadRange(const Json& range, int& min, int& max, int first = 0) {
    if (!range.Exists()) return;
    min = range[first].AsInt();
    max = range[first + 1].AsInt();
    if (min > max) range.Fail("the minimum is above the maximum");
}

void ReadWeapon(const RowSource& source, ItemDBClass& row) {
    row.weaponType =
        Choice<eWeaponType>(source["weapon"], {"DoubleHand", "TwoHand", "Pistol", "HeavyGun", "Wand", "Staff"});
    row.WeaponSpeedType = static_cast<eWeaponSpeedType>(
        source["speed"].AsChoice({"VeryFast", "Fast", "Normal", "Slow", "VerySlow", "VeryVerySlow"}));
    ReadRange(source["damage"], row.nWeaponDmgMinMin, row.nWeaponDmgMinMax);
    ReadRange(source["damage"], row.nWeaponDmgMaxMin, row.nWeaponDmgMaxMax, 2);
    if (row.nWeaponDmgMinMin < 2 || row.nWeaponDmgMinMax > row.nWeaponDmgMaxMin) {
        source["damage"].Fail("the low end must be at least 2 and not above the high end");
    }
    row.bTwoHand = source["twoHand"].Exists() && source["twoHand"].AsBool();
    row.bDoubleHand = source["doubleHand"].Exists() && source["doubleHand"].AsBool();
    row.Template = kWeaponTemplateFolder + row.TemplatePath;
}

void ReadOptions(const Json& options, ItemDBClass& row) {
    for (const auto& [name, range] : options.Members()) {
        const auto rule = std::ranges::find(OptionRules(), name, &OptionRule::name);
        if (rule == OptionRules().end()) range.Fail("unknown option");
        if (range[0].AsFloat() > range[1].AsFloat()) range.Fail("the minimum is above the maximum");
        row.PropertyList.push_back(rule->kind);
        rule->min.Set(row, range[0].AsFloat());
        rule->max.Set(row, range[1].AsFloat());
    }
}

ItemDBClass ReadRow(const RowSource& source) {
    ItemDBClass row;
    row.nItemID = source["id"].AsInt();
    row.ItemType = Choice<eItemType>(
        source["kind"],
        {"Weapon", "Shield",    "Armor",         "Leg",        "Helm",          "Gauntlet",    "Belt",   "Boots",
         "Amulet", "Ring",      "HealingPosion", "ManaPosion", "Gold",          "Gem",         "Avatar", "Relic",
         "Wing",   "Mercenary", "RevivalStone",  "SmeltStone", "WeaponEnchant", "ArmorEnchant"});
    row.ItemName = source["name"].AsString();
    row.IconPath = row.Icon_sprite = source["icon"].AsString();
    row.Template = row.TemplatePath = source.row.Get("template", "");
    row.nStackCount = source.row.Get("stack", 1);
    row.setiTemType = static_cast<eItemSetType>(source.row.Get("set", 0));

    // With a weapon type, enchanted armour would count for that class's sets only.
    row.weaponType = eWeaponType_NONE;
    if (row.ItemType == eItemType_Weapon) ReadWeapon(source, row);
    if (row.ItemType == eItemType_Relic) {
        row.RelicPropertyList.push_back(Choice<eItemRelicPropertyType>(
            source["relic"], {"AttacPower", "HP", "XP", "AttackFriend", "CritDmg", "NormalAtt", "SkillDmg"}));
    }
    ReadRange(source["defence"], row.nArmorMinDefense, row.nArmorMaxDefense);
    ReadRange(source["relicAmount"], row.nMinRelicAvil, row.nMaxRelicAvil);
    ReadOptions(source["options"], row);
    for (const Json& effect : source["unique"].Items()) {
        row.UniquePropertyList.push_back(Choice<eItemUniquePropertyType>(
            effect, {"MeteoHitHPRecovery", "BirdStunMPRecovery", "HydraHitHPRecovery", "WandLastComboOneMoreFB",
                     "HPPotionIncrease", "SetEffectIncrease", "Herricane", "MercOmniMode", "BombLava", "JumpAttDef",
                     "WandSpeed", "AddHydra", "MercDefInc", "MaxHPCrit", "ComboMeteo"}));
    }
    return row;
}

}  // namespace

void ReadItemTable(const Json& file, ItemDataBase& table) {
    const float setFactor = file["setAttackPowerFactor"].AsFloat();
    for (const Json& json : file["rows"].Items()) {
        json.AllowKeys({"like", "id", "name", "icon", "stack", "kind", "weapon", "speed", "relic", "template", "damage",
                        "defence", "relicAmount", "twoHand", "doubleHand", "options", "unique", "set"});
        ItemDBClass row = ReadRow({json, json.Has("like") ? file["bases"][json["like"].AsString()] : Json()});
        if (table.GetItemByID(row.nItemID)) json["id"].Fail("used twice");
        if (row.setiTemType != eItemSetType_NONE) {
            row.fMinAttackPower *= setFactor;
            row.fMaxAttackPower *= setFactor;
        }
        table.Add(std::move(row));
    }
}

void ReadShopTable(const Json& file, ShopDataBase& table) {
    for (const Json& json : file["database"].Items()) {
        table.database.push_back({
            .nID = json["nID"].AsInt(),
            .strName = json["strName"].AsString(),
            .strContent = json.Get("strContent", ""),
            .strShopContent = json.Get("strShopContent", ""),
            .nGoldPrice = json.Get("nGoldPrice", 0),
            .nRubyPrice = json.Get("nRubyPrice", 0),
            .nSPGemPrice = json.Get("nSPGemPrice", 0),
            .strCreditPrice = json.Get("strCreditPrice", ""),
            .nNormalSPrice = json.Get("nNormalSPrice", 0),
            .nRareSPrice = json.Get("nRareSPrice", 0),
            .nEpicPrice = json.Get("nEpicPrice", 0),
            .nUniquePrice = json.Get("nUniquePrice", 0),
            .Icon = json["Icon"].AsString(),
        });
    }
}

}  // namespace ember
