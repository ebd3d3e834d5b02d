#include "dev/ally_tools.h"

#include <sstream>

#include <fmt/format.h>

#include "allies/drone_base.h"
#include "allies/friend_base.h"
#include "allies/mercenary.h"
#include "allies/open_merc_window.h"
#include "allies/porter_base.h"
#include "allies/summon_base.h"
#include "combat/object_pool.h"
#include "dev/item_tools.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/played_record.h"
#include "dev/pilot/prepared_record.h"
#include "dev/registry.h"
#include "dev/window_tour.h"
#include "enemies/surroundings.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "items/drop_item_disable.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/item_name_disable.h"
#include "items/open_item_window.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "ui/windows/message_box.h"
#include "ui/windows/see_through_plates.h"

namespace ember {

ItemPtr HireMercenary(int kind, eRarity rarity) {
    const ItemDBClass* row = ItemManager::Instance().ItemDB.GetItemByID(item_id::kFirstMercenary + kind);
    if (!row || row->ItemType != eItemType_Mercenary)
        throw DriverError(fmt::format("{} is no mercenary's kind: they are numbered from 0", kind));
    const ItemPtr merc = ItemManager::GenerateItem(row, 1, rarity, false);
    Mercenary::Instance()->AddItem(merc, true);
    return merc;
}

namespace {

void TourAllies(Driver& driver, const Sightseer& shoot) {
    SavePreparedRecord(12);
    EnterLevel(driver);
    Record().nNumCanMerc = 3;
    Mercenary::Instance()->SlotVisable();
    for (int kind = 0; kind < 7; ++kind) HireMercenary(kind, kind % 2 == 0 ? eRarity_Unique : eRarity_Normal);
    const auto& roster = Record().MyMercenaryList;
    for (const int kind : {0, 3}) Mercenary::Instance()->EquipMerc(roster[kind]);
    roster[1]->JoinWaveParty();
    roster[3]->JoinWaveParty();
    roster[3]->Fall(42);

    driver.TapWhenReady("ModeButtons/Wave", 5);
    driver.TapWhenReady("Party/Slot#3/Add", 2);
    shoot("wave");
    driver.PressKey(Key::Back);
    driver.Wait(1);
    driver.PressKey(Key::Menu);
    driver.Tap("Menu/Merc");
    shoot("roster");
    driver.Tap("List/Content/Slot");
    shoot("details");
    driver.PressKey(Key::Back);
    driver.Tap("Menu/Inven");
    driver.Tap("OpenPorter");
    shoot("porter");
    Gamemanager::Instance()->MessageBox->TempItem = roster[4];
    Gamemanager::Instance()->MessageBox->SaveCloud();
    shoot("hired", 0.5f);
}

const Listed<WindowTour> kAllyTour{{"allies", TourAllies}};

const Listed<ScriptCommand> kAllyCommand{{"ally", [](Driver&, const std::string& kind) {
                                              Record().nNumCanMerc = Mercenary::kPartySlots;
                                              Mercenary::Instance()->SlotVisable();
                                              Mercenary::Instance()->EquipMerc(HireMercenary(std::stoi(kind)));
                                          }}};

// Leaves every mercenary in the level with that share of its hit points, to see one fall sooner.
const Listed<ScriptCommand> kWoundCommand{{"wound", [](Driver&, const std::string& share) {
                                               for (const Ref<FriendBase>& ally : Gamemanager::Instance()->listFriend) {
                                                   ally->currentHP = ally->stat.fMaxHP * std::stof(share);
                                                   ally->HealthBarUpdate();
                                               }
                                           }}};

// "party": each member's health and state, and where each member and the porter stand: in metres from the hero, as the
// crow flies and on foot, and from the nearest other one.
const Listed<ScriptCommand> kPartyCommand{
    {"party", [](Driver&, const std::string&) {
         std::vector<std::pair<std::string, Vec3>> party;
         for (const Ref<FriendBase>& ally : Gamemanager::Instance()->listFriend)
             party.emplace_back(fmt::format("{} ({}, {:.0f} of {:.0f} HP, state {})", ally->GetEntity().Name(),
                                            ally->GetEntity().Parent()->Name(), ally->currentHP, ally->stat.fMaxHP,
                                            static_cast<int>(ally->state)),
                                ally->Position());
         if (const auto& porter = Gamemanager::Instance()->porter) party.emplace_back("porter", porter->Position());
         const Vec3 hero = Hero::Instance()->Position();
         fmt::print("hero at {:.2f},{:.2f}\n", hero.x, hero.z);
         for (const auto& [name, at] : party) {
             float nearest = 1e9f;
             for (const auto& [other, there] : party)
                 if (other != name) nearest = std::min(nearest, Distance(Flat(at), Flat(there)));
             const NavPath way = Navigation::FindPath(at, hero);
             float walk = 0;
             for (size_t corner = 1; corner < way.corners.size(); ++corner)
                 walk += Distance(way.corners[corner - 1], way.corners[corner]);
             fmt::print("{} at {:.2f},{:.2f}: {:.2f} from the hero ({:.2f} to walk{}), {:.2f} from the nearest\n", name,
                        at.x, at.z, Distance(Flat(at), Flat(hero)), walk,
                        way.status == PathStatus::Complete ? "" : ", no way through", nearest);
         }
     }}};

// "summons": each skeleton of the berserk and the drone: shown or not, its state and how far it stands from the hero.
const Listed<ScriptCommand> kSummonsCommand{
    {"summons", [](Driver&, const std::string&) {
         const Hero& hero = *Hero::Instance();
         std::vector<const Escort*> escorts;
         escorts.reserve(hero.summons_Omni.size() + 1);
         for (const Ref<SummonBase>& summon : hero.summons_Omni) escorts.push_back(summon.Get());
         escorts.push_back(hero.drone.Get());
         for (const Escort* escort : escorts)
             fmt::print("{}: {}, state {}, {:.2f} from the hero\n", escort->GetEntity().Name(),
                        escort->GetEntity().IsActive() ? "shown" : "hidden", static_cast<int>(escort->state),
                        Distance(Flat(escort->Position()), Flat(hero.Position())));
     }}};

// Before `enter`, while the logo shows: a character ready for that level, who has seen every tutorial.
// "fall" lets the hero die where it stands, to reach the defeat window without a fight.
const Listed<ScriptCommand> kFallCommand{{"fall", [](Driver&, const std::string&) {
                                              Record().stat.fCurHP = Record().stat.fDestHP = 0;
                                              Hero::Instance()->Die();
                                          }}};

// "purse GOLD GEMS" sets the wallet, to see what the log and the windows say of given sums.
const Listed<ScriptCommand> kPurseCommand{{"purse", [](Driver&, const std::string& sums) {
                                               std::istringstream words(sums);
                                               words >> Record().nMoney >> Record().nSP;
                                           }}};

// "give ID" puts an epic item of that kind in the bag.
const Listed<ScriptCommand> kGiveCommand{
    {"give", [](Driver&, const std::string& id) { GiveItem(std::stoi(id), eRarity_Epic); }}};

// "present item ID" and "present merc KIND" give an epic item or a mercenary of that kind and present it in its window,
// as goods paid for are.
const Listed<ScriptCommand> kPresentCommand{{"present", [](Driver&, const std::string& rest) {
                                                 std::istringstream words(rest);
                                                 std::string what;
                                                 int id = -1;
                                                 words >> what >> id;
                                                 const UIMessageBox& windows = *Gamemanager::Instance()->MessageBox;
                                                 if (what == "item" && id >= 0)
                                                     return windows.openItemWindow->Open(GiveItem(id, eRarity_Epic));
                                                 if (what == "merc" && id >= 0)
                                                     return windows.openMercWindow->Open(HireMercenary(id));
                                                 throw DriverError("present takes \"item ID\" or \"merc KIND\"");
                                             }}};

// "drop ID [ID...]" throws rare items of those kinds from the hero's feet, as a kill's loot flies.
const Listed<ScriptCommand> kDropCommand{
    {"drop", [](Driver&, const std::string& ids) {
         std::istringstream words(ids);
         for (int id = 0; words >> id;) {
             const ItemPtr item =
                 ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(id), 4, eRarity_Rare, false);
             ItemManager::Drop(item, Hero::Instance()->Position(), 1);
         }
     }}};

// "drop-set ID [ID...]" throws set pieces of those kinds, at the record's set levels, from the hero's feet.
const Listed<ScriptCommand> kDropSetCommand{
    {"drop-set", [](Driver&, const std::string& ids) {
         std::istringstream words(ids);
         for (int id = 0; words >> id;) {
             const ItemDBClass* row = ItemManager::Instance().ItemDB.GetItemByID(id);
             const int level =
                 row && row->ItemType == eItemType_Weapon ? Record().nSetWeaponLevel : Record().nSetArmorLevel;
             ItemManager::Drop(ItemManager::GenerateItem(row, level, eRarity_Set, false), Hero::Instance()->Position(),
                               1);
         }
     }}};

// The name plate of a dropped item as the player sees it, in pixels from the screen's top left.
struct SeenPlate {
    std::string name;
    ui::Box box;
    bool underAControl = false;  // then the interface does not draw it
    bool focused = false;        // it grows over the others while it has the focus
};

std::optional<SeenPlate> SeePlate(const ItemNameDisable& plate, const SeeThroughPlates::Lens& lens,
                                  const std::vector<ui::Box>& controls) {
    Entity& face = *plate.face;
    if (!face.IsActive()) return std::nullopt;
    const Vec2 half = ui::Rect::Of(face).Size() * Vec2(face.WorldScale()) / 2.0f;
    const Vec3 across = face.Rotation() * kRight * half.x, up = face.Rotation() * kUp * half.y;
    const std::optional<ui::Box> box =
        lens.Round(std::array{face.Position() - across - up, face.Position() + across + up});
    if (!box) return std::nullopt;
    const bool under =
        std::ranges::any_of(controls, [&](const ui::Box& control) { return !box->Intersection(control).Empty(); });
    return SeenPlate{plate.text->GetText(), *box, under, plate.Zoom() > DropItemDisable::fTooltipMinSize + 0.001f};
}

// "plates" prints every dropped item lying in the level: where it lies, and its name plate's box on the screen, or "-"
// while the plate does not show; then every two drawn plates that lie on one another by more than a pixel each way.
void PrintPlates(Driver&, const std::string&) {
    const Camera* camera = Camera::Main();
    if (!camera) throw DriverError("plates wants a camera");
    const SeeThroughPlates::Lens lens(*camera);
    const std::vector<ui::Box> controls = ui::Interface::Get().Layout().KeptClear();
    std::vector<SeenPlate> drawn;
    fmt::print("plates of {} dropped items\n", ObjectPool::Instance()->DropItem_Armor->InUse().size());
    for (const Ref<Entity>& drop : ObjectPool::Instance()->DropItem_Armor->InUse()) {
        const Ref<ItemNameDisable>& plate = drop->Get<DropItemDisable>()->TooltipOBJ;
        const std::optional<SeenPlate> seen = plate ? SeePlate(*plate, lens, controls) : std::nullopt;
        const Vec3 at = drop->Position();
        if (!seen) {
            fmt::print("{:.2f} {:.2f}\t-\n", at.x, at.z);
            continue;
        }
        const ui::Box& box = seen->box;
        fmt::print("{:.2f} {:.2f}\t{:.0f} {:.0f} {:.0f} {:.0f}\t{}{}\n", at.x, at.z, box.min.x, box.min.y, box.max.x,
                   box.max.y, seen->name,
                   seen->underAControl ? "\t(under a control)"
                   : seen->focused     ? "\t(focused)"
                                       : "");
        if (!seen->underAControl) drawn.push_back(*seen);
    }
    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = a + 1; b < drawn.size(); ++b)
            if (const Vec2 shared = drawn[a].box.Intersection(drawn[b].box).Size(); shared.x > 1 && shared.y > 1)
                fmt::print("on one another{}: {} / {}, {:.0f} x {:.0f} px\n",
                           drawn[a].focused || drawn[b].focused ? " (the focused one grown)" : "", drawn[a].name,
                           drawn[b].name, shared.x, shared.y);
}

const Listed<ScriptCommand> kPlatesCommand{{"plates", PrintPlates}};

// "chest small|medium|epic X Z": a chest of that kind that far from the hero, on the level; the epic one as the floor's
// builder places it, so that its menu finds it.
const Listed<ScriptCommand> kChestCommand{{"chest", [](Driver&, const std::string& rest) {
                                               std::istringstream words(rest);
                                               std::string kind = "small";
                                               float x = 0, z = 2.5f;
                                               words >> kind >> x >> z;
                                               kind[0] = static_cast<char>(std::toupper(kind[0]));
                                               const Vec3 place = Hero::Instance()->Position() + Vec3(x, 0, z);
                                               if (kind == "Epic") return static_cast<void>(CreateEpicChest(place, 0));
                                               Instantiate(LoadTemplate("Item/chest_" + kind), place, kNoRotation,
                                                           FindEntity("DungeonItems"));
                                           }}};

// "altar X Z": the guardian's altar that far from the hero; it stands back from its place, as it stands back from the
// keeper's, so that the default, 3 3, puts the hero on the spot that opens its menu.
const Listed<ScriptCommand> kAltarCommand{{"altar", [](Driver&, const std::string& rest) {
                                               std::istringstream words(rest);
                                               float x = 3, z = 3;
                                               words >> x >> z;
                                               Instantiate(LoadTemplate("Dungeons/GuadiansAngel"),
                                                           Hero::Instance()->Position() + Vec3(x, 0, z), kNoRotation,
                                                           FindEntity("DungeonItems"));
                                           }}};

// "prepare LEVEL [paladin|gunner|magician]": the hero, gear and gold that unbroken play held there, with every
// tutorial seen.
const Listed<ScriptCommand> kPrepareCommand{{"prepare", [](Driver&, const std::string& rest) {
                                                 std::istringstream words(rest);
                                                 int level = 1;
                                                 std::string heroClass = "paladin";
                                                 words >> level >> heroClass;
                                                 SavePlayedRecord(level, ClassNamed(heroClass), true);
                                             }}};

// "wear ID [ID...]" puts on new epic items of those kinds, as the bag's wear button does: a weapon of the hero's
// class, a costume or wings show on the hero at once.
const Listed<ScriptCommand> kWearCommand{{"wear", [](Driver&, const std::string& ids) {
                                              Inventory& inventory = *Inventory::Instance();
                                              std::istringstream words(ids);
                                              for (int id = 0; words >> id;) {
                                                  inventory.m_SelectedInvenItem = GiveItem(id, eRarity_Epic);
                                                  inventory.EquipSeletedInvenItem(false);
                                              }
                                          }}};

// Puts on five armour pieces of that item set, 1 to 6: enough for every set bonus.
const Listed<ScriptCommand> kWearSetCommand{{"wear-set", [](Driver&, const std::string& set) {
                                                 Inventory& inventory = *Inventory::Instance();
                                                 for (int piece = 1; piece <= 5; ++piece) {
                                                     inventory.m_SelectedInvenItem =
                                                         GiveItem(12000 + 100 * std::stoi(set) + piece, eRarity_Set);
                                                     inventory.EquipSeletedInvenItem(false);
                                                 }
                                             }}};

}  // namespace
}  // namespace ember
