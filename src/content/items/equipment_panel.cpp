#include "content/items/item_cells.h"
#include "content/items/items_content.h"
#include "content/menu/hero_preview.h"
#include "items/inventory.h"

namespace ember {
namespace {

using namespace kit;

constexpr float kCell = 64;
constexpr float kPitch = kCell + 7;
constexpr Vec2 kDollSize{5 * kPitch + kCell, 4 * kPitch + kCell};

struct Place {
    const char* name;
    eEquipType slot;
    const char* emptyPicture;
    int column, row;
    eWeaponType weapon = eWeaponType_NONE;
};

// Down both sides of the hero, and along the bottom.
constexpr Place kPlaces[] = {
    {"Melee", eEquipType_LHand, "broadsword", 1, 4, eWeaponType_DoubleHand},
    {"Gun", eEquipType_LHand, "revolver", 2, 4, eWeaponType_Pistol},
    {"Magic", eEquipType_LHand, "wizard-staff", 3, 4, eWeaponType_Wand},
    {"Helm", eEquipType_Helm, "visored-helm", 0, 0},
    {"Armor", eEquipType_Armor, "breastplate", 0, 1},
    {"Belt", eEquipType_Belt, "belt", 0, 2},
    {"Leg", eEquipType_Leg, "leg-armor", 0, 3},
    {"Boots", eEquipType_Boots, "boots", 0, 4},
    {"Amulet", eEquipType_Amulet, "gem-pendant", 5, 0},
    {"Gauntlet", eEquipType_Gauntlet, "gauntlet", 5, 1},
    {"LeftRing", eEquipType_LRing, "diamond-ring", 5, 2},
    {"RightRing", eEquipType_RRing, "diamond-ring", 5, 3},
    {"Costume", eEquipType_Avatar, "domino-mask", 4, 4},
    {"Wing", eEquipType_Wing, "angel-wings", 5, 4},
};

constexpr int kLastRow = 4;

// The rows spread evenly from the doll's top to its bottom, so that a taller screen spaces them out rather than
// leaving a gap; at 16:9 they stand kPitch apart.
void AddEquipCell(Entity& doll, const Place& place) {
    auto& slot = Slot<UIEquipSlot>(doll, place.name, kCell);
    ui::Rect& rect = slot.GetRect();
    rect.anchor = rect.pivot = {0, 1 - static_cast<float>(place.row) / kLastRow};
    slot.GetEntity().SetLocalPosition({place.column * kPitch, 0, 0});
    slot.m_EquipType = place.slot;
    slot.m_WeaponType = place.weapon;
    RarityFrame(slot, "Rarity");
    slot.BackgroundIcon =
        Icon(slot, place.emptyPicture, 40).Named("ItemBackground").Tint(kMuted.WithAlpha(0.22f)).GetEntity();
    AddCornerText(slot, "Level", Anchor::BottomLeft);
    AddProtectMark(slot);
}

void AddStats(Entity& panel, Inventory& inventory) {
    auto& well = Well(panel, "Stats").Align(Anchor::Center);
    auto& grid = Grid(well, "Grid", {190, 42}, 2);
    grid.spacing = {16, 2};
    const auto stat = [&](const char* key) -> ui::Text& {
        auto& cell = Column(grid, key).Spacing(0);
        Caption(cell, key).OneLine().Align(Anchor::Left).Height(19);
        ui::Text& value =
            Value(cell, "Value").Face(Typeface::Bold).Font(19).Tint(kInk).OneLine().Align(Anchor::Left).Height(23);
        // The figures change as the hero levels and changes gear, after the loading screen painted them.
        value.mayShow = "0123456789.,%+-KMBT";
        return value;
    };
    inventory.statText_DPS = stat("Bag_DPS").Tint(kGold);
    inventory.statText_AttackPower = stat("Bag_AP");
    inventory.statText_CritRatio = stat("Bag_CritProp");
    inventory.statText_CritPower = stat("Bag_CritDmg");
    inventory.statText_AttackSpeed = stat("Bag_AttSpeed");
    inventory.statText_Avoid = stat("Bag_Avoid");
    inventory.statText_Def = stat("Bag_Armor");
    inventory.statText_DmgDown = stat("Bag_DmgReduct");
}

}  // namespace

void AddEquipmentPanel(Entity& page, Inventory& inventory) {
    auto& panel = Panel(page, "Equipment").Width(kEquipmentPanelWidth).Padding(20).Spacing(10);
    auto& doll = Group(panel, "Doll", kDollSize).Grow();
    // The hero stands between the side columns, above the bottom row, in the middle of whatever height is there.
    auto& stage = Group(doll, "Stage").Fill({kPitch, 0, kPitch, kPitch});
    Picture(stage, "Halo", "glow", Vec2(340)).At(Anchor::Center, {0, -10}).Tint(kAccent.WithAlpha(0.2f)).Additive();
    AddHeroPreview(stage).At(Anchor::Center).Size({4 * kPitch - 7, 4 * kPitch - 7});
    for (const Place& place : kPlaces) AddEquipCell(doll, place);
    inventory.EquipGrid = doll.GetEntity();
    AddStats(panel, inventory);
}

}  // namespace ember
