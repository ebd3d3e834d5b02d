#include <gtest/gtest.h>

#include "combat/object_pool.h"
#include "dev/driver.h"
#include "dev/level_tour.h"
#include "dev/pilot/enter.h"
#include "enemies/wave_manager.h"
#include "game/gamemanager.h"
#include "hero/hero.h"
#include "items/drop_item_disable.h"
#include "items/item_manager.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"

namespace ember {
namespace {

constexpr int kThrows = 60;

// How many of the items thrown from there do not come to lie where the hero can walk up to them.
int CountLost(Driver& driver, Vec3 from, float force) {
    const ItemDBClass* row = ItemManager::Instance().ItemDB.GetItemByID(3000);
    for (int i = 0; i < kThrows; ++i)
        ItemManager::Drop(ItemManager::GenerateItem(row, 2, eRarity_Normal, false), from, force);
    driver.Wait(6);
    Pool& pool = *ObjectPool::Instance()->DropItem_Armor;
    const auto lost = std::ranges::count_if(pool.InUse(), [](const Ref<Entity>& drop) {
        return !drop->Get<DropItemDisable>()->bDropEnd || !Navigation::Sample(drop->Position(), 1.2f);
    });
    pool.DisableAll();
    return static_cast<int>(lost);
}

TEST(LootReach, ThrownItemsComeDownWithinReach) {
    Driver driver;
    OpenGameScene(driver);
    const auto enter = [&](int level, std::optional<int> dungeon = {}) {
        BuildLevel(driver, level, dungeon);
        EnterLevel(driver);
        Hero::Instance()->GetEntity().SetLayer("GSW");
    };
    for (int dungeon = 0; dungeon < 9; ++dungeon) {
        enter(2, dungeon);
        // From beside a wall, as hard as a chest on a floor throws.
        const Vec3 edge = Navigation::Sample(Hero::Instance()->Position() + Vec3(-8, 0, -7), 12).value();
        EXPECT_EQ(CountLost(driver, edge, 1.8f), 0) << "dungeon " << dungeon;
    }
    for (const int level : {5, 10, 15}) {
        enter(level);
        EXPECT_EQ(CountLost(driver, WaveManager::Instance()->dummy_chest->Position(), 2.9f), 0) << "level " << level;
    }
}

}  // namespace
}  // namespace ember
