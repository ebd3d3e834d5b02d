/*
 * Turns the JSON of the item and shop tables into database rows, checking them on the way. Each
 * item row is paired with the base that it names, read into an ItemDBClass, scaled if it belongs
 * to a set, and added. Each shop row has its "gives" part read into a ShopOffer by a reader for
 * that kind of offer. The shop's readers look item ids up in the item table, so that table must be
 * filled first. A fault is reported through Fail on the value concerned, which ends the reading;
 * rows added before it stay in the table.
 */
#include "items/item_table_reader.h"

#include <fmt/format.h>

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
    // The position in the list decides the value, so the names must stand in the enumeration's
    // order: "Pistol", third among the weapon types, becomes 3. A name inserted in the middle
    // would shift all those after it.
    return static_cast<Enum>(name.AsChoice(names) + 1);
}

eItemType ReadItemType(const Json& name) {
    return Choice<eItemType>(
        name, {"Weapon", "Shield",    "Armor",         "Leg",        "Helm",          "Gauntlet",    "Belt",   "Boots",
               "Amulet", "Ring",      "HealingPosion", "ManaPosion", "Gold",          "Gem",         "Avatar", "Relic",
               "Wing",   "Mercenary", "RevivalStone",  "SmeltStone", "WeaponEnchant", "ArmorEnchant"});
}

eWeaponType ReadWeaponType(const Json& name) {
    return Choice<eWeaponType>(name, {"DoubleHand", "TwoHand", "Pistol", "HeavyGun", "Wand", "Staff"});
}

// A row together with the base that it starts from.
struct RowSource {
    Json row, base;
    // A key is taken whole from one side and never merged: a row with its own "options" gets none
    // of the base's. A key that neither has is looked up in the row, so a complaint about it
    // concerns the row.
    Json operator[](std::string_view key) const { return row.Has(key) || !base.Has(key) ? row[key] : base[key]; }
};

// `first` is where the pair starts, which lets one array hold several pairs. A missing range
// leaves min and max as they were, so a caller that needs it must check for it. Equal limits are
// allowed.
void ReadRange(const Json& range, int& min, int& max, int first = 0) {
    if (!range.Exists()) return;
    min = range[first].AsInt();
    max = range[first + 1].AsInt();
    if (min > max) range.Fail("the minimum is above the maximum");
}

// Expects ReadRow to have set TemplatePath already, because the full path is built from it at the
// end.
void ReadWeapon(const RowSource& source, ItemDBClass& row) {
    row.weaponType = ReadWeaponType(source["weapon"]);
    // This enumeration starts at 0, so the position is cast without the 1 that Choice adds.
    row.WeaponSpeedType = static_cast<eWeaponSpeedType>(
        source["speed"].AsChoice({"VeryFast", "Fast", "Normal", "Slow", "VerySlow", "VeryVerySlow"}));
    ReadRange(source["damage"], row.nWeaponDmgMinMin, row.nWeaponDmgMinMax);
    // For [10, 12, 20, 25] the low end of the damage lies between 10 and 12 and the high end
    // between 20 and 25. Since 12 is not above 20, no roll can put the low end over the high end.
    ReadRange(source["damage"], row.nWeaponDmgMaxMin, row.nWeaponDmgMaxMax, 2);
    if (row.nWeaponDmgMinMin < 2 || row.nWeaponDmgMinMax > row.nWeaponDmgMaxMin) {
        source["damage"].Fail("the low end must be at least 2 and not above the high end");
    }
    // A flag that is left out counts as false.
    row.bTwoHand = source["twoHand"].Exists() && source["twoHand"].AsBool();
    row.bDoubleHand = source["doubleHand"].Exists() && source["doubleHand"].AsBool();
    // Only Template gets the folder in front; TemplatePath keeps the relative path.
    row.Template = kWeaponTemplateFolder + row.TemplatePath;
}

void ReadOptions(const Json& options, ItemDBClass& row) {
    for (const auto& [name, range] : options.Members()) {
        // The option's name finds its rule, and the rule knows which fields of the row hold the
        // limits, so a new option needs no change here.
        const auto rule = std::ranges::find(OptionRules(), name, &OptionRule::name);
        // Fail throws, so the rule is valid in the lines below.
        if (rule == OptionRules().end()) range.Fail("unknown option");
        if (range[0].AsFloat() > range[1].AsFloat()) range.Fail("the minimum is above the maximum");
        row.PropertyList.push_back(rule->kind);
        // A whole field drops the fraction: limits of 1.2 and 1.8 would both be stored as 1. The
        // comparison above is made on the values before that.
        rule->min.Set(row, range[0].AsFloat());
        rule->max.Set(row, range[1].AsFloat());
    }
}

ItemDBClass ReadRow(const RowSource& source) {
    ItemDBClass row;
    row.nItemID = source["id"].AsInt();
    row.ItemType = ReadItemType(source["kind"]);
    row.ItemName = source["name"].AsString();
    row.IconPath = row.Icon_sprite = source["icon"].AsString();
    row.Template = row.TemplatePath = source.row.Get("template", "");
    row.nStackCount = source.row.Get("stack", 1);
    row.setiTemType = static_cast<eItemSetType>(source.row.Get("set", 0));

    // With a weapon type, enchanted armour would count for that class's sets only.
    row.weaponType = eWeaponType_NONE;
    // Must come after the weapon type is reset to none, or the reset would wipe out what
    // ReadWeapon stores.
    if (row.ItemType == eItemType_Weapon) ReadWeapon(source, row);
    if (row.ItemType == eItemType_Relic) {
        row.RelicPropertyList.push_back(Choice<eItemRelicPropertyType>(
            source["relic"], {"AttacPower", "HP", "XP", "AttackFriend", "CritDmg", "NormalAtt", "SkillDmg"}));
    }
    // Read for every kind of item; without the key, the row keeps its default limits.
    ReadRange(source["defence"], row.nArmorMinDefense, row.nArmorMaxDefense);
    ReadRange(source["relicAmount"], row.nMinRelicAvil, row.nMaxRelicAvil);
    ReadOptions(source["options"], row);
    // The effects are matched exactly as spelt here, "Herricane" included, and their order is that
    // of the enumeration.
    for (const Json& effect : source["unique"].Items()) {
        row.UniquePropertyList.push_back(Choice<eItemUniquePropertyType>(
            effect, {"MeteoHitHPRecovery", "BirdStunMPRecovery", "HydraHitHPRecovery", "WandLastComboOneMoreFB",
                     "HPPotionIncrease", "SetEffectIncrease", "Herricane", "MercOmniMode", "BombLava", "JumpAttDef",
                     "WandSpeed", "AddHydra", "MercDefInc", "MaxHPCrit", "ComboMeteo"}));
    }
    return row;
}

int ReadPositive(const Json& value) {
    const int read = value.AsInt();
    if (read <= 0) value.Fail("must be above 0");
    return read;
}

// Returns the id only if the item table already holds it, so a shop row cannot point at an item
// that does not exist.
int ReadItemId(const Json& id, const ItemDataBase& items) {
    if (!items.GetItemByID(id.AsInt())) id.Fail("is not in ItemDB.json");
    return id.AsInt();
}

void ReadGearBox(const Json& gives, ShopOffer& offer) {
    gives.AllowKeys({"kind", "item", "weapon", "levels", "lockHours", "click", "success"});
    offer.gear = ReadItemType(gives["item"]);
    // The weapon type is read for weapon boxes only; in a box of other gear the key is accepted
    // but has no effect.
    if (offer.gear == eItemType_Weapon) offer.weapon = ReadWeaponType(gives["weapon"]);
    ReadRange(gives["levels"], offer.least, offer.most);
    // ReadRange passes over a missing range in silence, so its absence is caught here.
    if (!gives.Has("levels")) gives["levels"].Fail("missing");
}

// The offer names either one item or a run of ids. If both keys are present, "among" wins and
// "item" is not read.
void ReadWing(const Json& gives, ShopOffer& offer, const ItemDataBase& items) {
    gives.AllowKeys({"kind", "item", "among", "lockHours", "click", "success"});
    if (gives.Has("among")) {
        const Json among = gives["among"];
        offer.least = among[0].AsInt();
        offer.most = among[1].AsInt();
        // The upper end is not part of the run: [100, 103] means items 100, 101 and 102, and [100,
        // 100] is refused as empty. Every id in the run must exist, so the table may have no gap
        // there.
        if (offer.least >= offer.most) among.Fail("holds no item");
        for (int id = offer.least; id < offer.most; ++id)
            if (!items.GetItemByID(id)) among.Fail(fmt::format("item {} is not in ItemDB.json", id));
    } else {
        offer.item = ReadItemId(gives["item"], items);
    }
}

void ReadSmeltStones(const Json& gives, ShopOffer& offer, const ItemDataBase& items) {
    gives.AllowKeys({"kind", "item", "amount", "cost", "shortage", "lockHours", "click", "success"});
    offer.item = ReadItemId(gives["item"], items);
    // The stone below is taken to be the one with the next lower id: an offer of item 501 needs an
    // item 500. Stones must therefore be numbered without gaps.
    if (!items.GetItemByID(offer.item - 1)) gives["item"].Fail("has no stone below it");
    offer.amount = ReadPositive(gives["amount"]);
    offer.cost = ReadPositive(gives["cost"]);
    offer.shortage = gives["shortage"].AsString();
}

void ReadBoosts(const Json& gives, ShopOffer& offer) {
    gives.AllowKeys({"kind", "boosts", "seconds", "lockHours", "click", "success"});
    for (const Json& boost : gives["boosts"].Items())
        offer.boosts.push_back(
            Choice<BoostType>(boost, {"ItemRarity", "ItemDropProbability", "Experience", "Gold", "Gem"}));
    // An empty list would otherwise be accepted, as the loop above would just do nothing.
    if (offer.boosts.empty()) gives["boosts"].Fail("names none");
    offer.seconds = gives["seconds"].AsFloat();
    if (offer.seconds <= 0) gives["seconds"].Fail("must be above 0");
}

// Reads the keys that all offers share, then leaves the rest to the case for the kind. Each case
// lists its allowed keys in full, so a new shared key has to be added to every one of those lists.
ShopOffer ReadOffer(const Json& gives, const ItemDataBase& items) {
    using enum ShopOffer::Kind;
    ShopOffer offer;
    // The names stand in the order of ShopOffer::Kind, which counts from 0, so the position is the
    // value.
    offer.kind = static_cast<ShopOffer::Kind>(
        gives["kind"].AsChoice({"gearBox", "wing", "potions", "revivalStones", "store", "porter", "mercenary",
                                "smeltStones", "costume", "gold", "boosts"}));
    // An offer without "lockHours" gets 0.
    offer.lockHours = gives.Get("lockHours", 0);
    if (offer.lockHours < 0) gives["lockHours"].Fail("must not be below 0");
    offer.click = gives.Get("click", "");
    offer.success = gives.Get("success", "");
    switch (offer.kind) {
        case GearBox: ReadGearBox(gives, offer); break;
        case Wing: ReadWing(gives, offer, items); break;
        case Potions:
        case RevivalStones:
        case Gold:
            gives.AllowKeys({"kind", "amount", "lockHours", "click", "success"});
            offer.amount = ReadPositive(gives["amount"]);
            break;
        case Store:
            gives.AllowKeys({"kind", "product", "lockHours", "click", "success"});
            offer.product = gives["product"].AsInt();
            // Both ends are included: 1 and 4 pass, 0 and 5 fail.
            if (offer.product < 1 || offer.product > 4) gives["product"].Fail("the store sells products 1 to 4");
            break;
        case Porter: gives.AllowKeys({"kind", "lockHours", "click", "success"}); break;
        case Mercenary:
            gives.AllowKeys({"kind", "item", "brave", "lockHours", "click", "success"});
            offer.item = ReadItemId(gives["item"], items);
            offer.brave = gives.Get("brave", false);
            break;
        case Costume:
            gives.AllowKeys({"kind", "item", "lockHours", "click", "success"});
            offer.item = ReadItemId(gives["item"], items);
            break;
        case SmeltStones: ReadSmeltStones(gives, offer, items); break;
        case Boosts: ReadBoosts(gives, offer); break;
    }
    return offer;
}

}  // namespace

void ReadItemTable(const Json& file, ItemDataBase& table) {
    const float setFactor = file["setAttackPowerFactor"].AsFloat();
    for (const Json& json : file["rows"].Items()) {
        json.AllowKeys({"like", "id", "name", "icon", "stack", "kind", "weapon", "speed", "relic", "template", "damage",
                        "defence", "relicAmount", "twoHand", "doubleHand", "options", "unique", "set"});
        // A row without "like" gets an empty base, so only its own keys count. Bases do not chain:
        // a "like" inside a base is not followed.
        ItemDBClass row = ReadRow({json, json.Has("like") ? file["bases"][json["like"].AsString()] : Json()});
        // Also catches an id that was in the table before this call.
        if (table.GetItemByID(row.nItemID)) json["id"].Fail("used twice");
        // Set pieces get stronger attack power limits from one factor for the whole file: with a
        // factor of 1.5, limits of 2 and 4 become 3 and 6. ReadRow must have filled the limits
        // before this.
        if (row.setiTemType != eItemSetType_NONE) {
            row.fMinAttackPower *= setFactor;
            row.fMaxAttackPower *= setFactor;
        }
        table.Add(std::move(row));
    }
}

// `items` must already be complete, because each offer's item ids are checked against it while its
// row is read.
void ReadShopTable(const Json& file, ShopDataBase& table, const ItemDataBase& items) {
    for (const Json& json : file["database"].Items()) {
        json.AllowKeys({"nID", "strName", "strContent", "strShopContent", "nGoldPrice", "nRubyPrice", "nSPGemPrice",
                        "strCreditPrice", "nNormalSPrice", "nRareSPrice", "nEpicPrice", "nUniquePrice", "Icon",
                        "gives"});
        // Prices that are left out become 0 and optional texts become empty.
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
            .gives = ReadOffer(json["gives"], items),
        });
    }
}

}  // namespace ember
