/*
 * Sets up a bare floor inside a running level and lets drills equip the hero and place targets
 * there. The constructor enters level 1, stops its countdown, lays the floor and ends with a
 * reset. Wield and WearSet only work out item ids, and Wear does the equipping for both. Dummies
 * hang under one child of the floor, which is how Reset finds them again. Several calls advance
 * the driver, so game time passes before they return.
 */
#include "dev/training_ground.h"

#include "combat/magician_object_pool.h"
#include "combat/object_pool.h"
#include "dev/contact_sheet.h"
#include "dev/driver.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/prepared_record.h"
#include "enemies/enemy_base.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero_main.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/scene/template.h"

namespace ember {
namespace {

const Vec3 kCentre{-400, 0, -400};
constexpr int kSetPieces = 7;

}  // namespace

TrainingGround::TrainingGround(Driver& driver) : driver(driver) {
    SavePreparedRecord(1);
    EnterLevel(driver);
    // The drills roll afresh from the driver's seed, so that they do not hang on what the first floor's build rolled.
    Random::Seed(driver.Options().seed);
    Gamemanager::Instance()->dungeonTimer->StopTimer();
    for (SkillBase& skill : Record().MySkillList) skill.bBuySkill = true;
    GetHero().LockSkillIcon();

    Entity& ground = Entity::Create("TrainingGround").SetPosition(kCentre).SetLayer("Ground");
    ground.Add<BoxCollider>(Vec3(120, 2, 120), -kUp);
    AddStudio(ground).SetEnabled(false);
    // Must be set before Reset runs, since Reset walks its children.
    dummies = ground.AddChild("Dummies");
    Reset();
    driver.Wait(3);  // for the camera and the level's banner
}

Hero_Main& TrainingGround::GetHero() const {
    return *Hero::Instance().As<Hero_Main>();
}

void TrainingGround::Wear(int itemId) {
    const ItemDBClass* row = ItemManager::Instance().ItemDB.GetItemByID(itemId);
    eRarity rarity = row->UniquePropertyList.empty() ? eRarity_Normal : eRarity_Unique;
    // A set outranks unique options: a row that has both is made as a set item.
    if (row->setiTemType != eItemSetType_NONE) rarity = eRarity_Set;
    // The item rolls its figures from a stream of its own row, so that what the hero wears here does not hang on
    // what was rolled before, such as the level's layout; the game's own stream goes on as if nothing was rolled.
    const RandomSource gameRolls = Random::Source();
    Random::Seed(static_cast<uint64_t>(itemId));
    const ItemPtr item = ItemManager::GenerateItem(row, 1, rarity, true);
    Random::Source() = gameRolls;

    Inventory& inventory = *Inventory::Instance();
    inventory.AddItem(item, true);
    // The equip call takes no item, so the selection has to be made first.
    inventory.m_SelectedInvenItem = item;
    inventory.EquipSeletedInvenItem(false);
    if (item->ItemType != eItemType_Weapon) return;

    // The integer division pairs neighbouring types: 1 and 2 give 0, 3 and 4 give 1.
    Gamemanager::Instance()->ReserveChangeWeapon((static_cast<int>(item->weaponType) - 1) / 2);
    const Hero& hero = GetHero();
    if (!driver.WaitUntil([&] { return hero.currentWeapon == item && hero.currentState == hero.state_Idle.get(); }, 5))
        throw DriverError("the hero did not take up the weapon");
}

void TrainingGround::Wield(eWeaponType type) {
    Wear(1000 + 100 * static_cast<int>(type));
}

void TrainingGround::WearSet(eItemSetType set) {
    // Set 2, for example, wears rows 12200 to 12206.
    for (int piece = 0; piece < kSetPieces; ++piece) Wear(12000 + 100 * static_cast<int>(set) + piece);
}

EnemyBase& TrainingGround::AddDummy(float ahead, float right, const std::string& kind) {
    // Measured from kCentre, not from where the hero is now: ahead 3 and right -1 lands three in
    // front and one to the left.
    const Vec3 place = kCentre + LookRotation(Ahead()) * Vec3(right, 0, ahead);
    EnemyBase& dummy =
        *Instantiate(LoadTemplate("Enemy/" + kind), place, LookRotation(-Ahead()), dummies).Get<EnemyBase>();
    // The enemy's first frames pass before its routines are stopped and its health is raised, so
    // start-up work cannot undo either.
    driver.Wait(0.1f);
    dummy.StopAllRoutines();
    dummy.currentHP = dummy.stat.nMaxHP = 1'000'000'000;
    return dummy;
}

void TrainingGround::Reset() {
    Hero_Main& hero = GetHero();
    for (const Ref<Entity>& dummy : dummies->Children()) dummy->DestroyNow();
    ObjectPool::Instance()->AllDisablePoolObject();
    hero.ResetData();
    hero.GetEntity().SetPosition(kCentre);
    hero.Face(Ahead());
    hero.rg->SetVelocity(kZero);
    driver.Step();
    for (int slot = 1; slot <= Hero::kSkillSlots; ++slot) {
        float& secondsLeft = hero.SkillSlot(slot).fAccumCooltime;
        // Cuts 8 seconds to 0.001 and leaves 0 as it is; the closing wait lets the remainder run
        // out.
        secondsLeft = std::min(secondsLeft, 0.001f);
    }
    driver.Wait(0.1f);
}

int TrainingGround::RowWith(eItemUniquePropertyType option) {
    // A row found here has unique options, so Wear never makes it a normal item.
    for (const ItemDBClass& row : ItemManager::Instance().ItemDB.database)
        if (std::ranges::count(row.UniquePropertyList, option) > 0) return row.nItemID;
    throw DriverError("no item has the option");
}

Vec3 TrainingGround::Ahead() {
    // Read from the camera on each call, so dummies line up with the hero's facing only while the
    // camera keeps its heading.
    return Camera::Main()->GetEntity().Right();
}

Key TrainingGround::KeyOf(int button) {
    // A button outside 0 to 5 makes at() throw std::out_of_range.
    return std::array{Key::Attack, Key::Skill1, Key::Skill2, Key::Skill3, Key::Skill4, Key::Skill5}.at(button);
}

}  // namespace ember
