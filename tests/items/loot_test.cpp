#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/object_pool.h"
#include "dev/level_tour.h"
#include "game/gamemanager.h"
#include "game/record/record_json.h"
#include "game/record/save_file.h"
#include "game/title.h"
#include "items/boost_manager.h"
#include "items/drop_item_disable.h"
#include "items/fortune_spray.h"
#include "items/fotune_effect_disable.h"
#include "items/item_name_disable.h"
#include "items/toasts.h"
#include "items/treasure_box.h"
#include "platform/audio/sound_source.h"
#include "platform/core/files.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/render/camera.h"
#include "platform/render/kept_in_sight.h"
#include "platform/render/render_scene.h"
#include "platform/render/renderer.h"
#include "platform/scene/pool.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_node.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/tween.h"
#include "support/quiet_level_test.h"
#include "ui/windows/see_through_plates.h"

namespace ember {
namespace {

class LootTest : public QuietLevelTest {
protected:
    // Lets the item fall at the hero's feet.
    ItemPtr Drop(int id, eRarity rarity) {
        const ItemPtr item =
            ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(id), 4, rarity, false);
        ItemManager::Drop(item, TheHero().Position() + kRight * 0.4f, 0);
        driver.Wait(1.5f);
        return item;
    }

    // Throws rare items of these kinds from beside the hero's feet and watches their plates, frame by frame.
    void ExpectEveryNameReadable(const std::vector<int>& ids, float aside);

    static size_t Plates() { return ObjectPool::Instance()->ItemNameToolTip->InUse().size(); }
    static size_t Drops() { return ObjectPool::Instance()->DropItem_Armor->InUse().size(); }
    // Coins, gems and rubies lying about or flying to the hero.
    static size_t Fortune() {
        const ObjectPool& pools = *ObjectPool::Instance();
        return pools.DropItem_Coin01->InUse().size() + pools.DropItem_Gem->InUse().size() +
               pools.DropItem_Ruby->InUse().size();
    }

    static TreasureBox& PlaceEpicChest() {
        Entity& chest =
            Instantiate(LoadTemplate("Item/chest_Epic"), TheHero().Position(), kNoRotation, FindEntity("DungeonItems"));
        return *chest.SetName("EpicBox").Get<TreasureBox>();
    }
};

TEST_F(LootTest, TheFiltersDecideHowAnItemIsPickedUp) {
    const ItemPtr normal = Drop(1200, eRarity_Normal);
    EXPECT_FALSE(Carries(normal));
    driver.PressKey(Key::Attack);
    EXPECT_TRUE(Carries(normal) && normal->bNew);

    Record().bEnable_RareItem = false;
    const ItemPtr hidden = Drop(1200, eRarity_Rare);
    EXPECT_FALSE(TheHero().FocusDropItem);
    Record().bEnable_RareItem = true;
    Manager().RefreshDropedItems();
    driver.Wait(0.2f);
    driver.PressKey(Key::Attack);
    EXPECT_TRUE(Carries(hidden));

    EXPECT_TRUE(Carries(Drop(1301, eRarity_Unique)));
    Record().bEnable_UniqueItem = Record().bAutoEat_UniqueItem = false;
    Drop(item_id::kFirstRelic, eRarity_Unique);
    EXPECT_EQ(Plates() + Drops() + Manager().DropItems.size(), 0u);

    Restart();
    EXPECT_TRUE(Record().GetItemByID(1301));
    EXPECT_EQ(MyInfo::Instance().RelicStack(eItemRelicPropertyType_AttacPower), 1);
}

// The press takes the item whose plate the hand showed, though another lands nearer in the same frame.
TEST_F(LootTest, APressTakesTheItemTheHandShowedWhenAnotherArrives) {
    const ItemPtr ring = Drop(10000, eRarity_Rare);
    ASSERT_TRUE(TheHero().FocusDropItem);
    const ItemPtr blade =
        ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(1200), 4, eRarity_Rare, false);
    ItemManager::Drop(blade, TheHero().Position(), 0);
    ASSERT_TRUE(driver.WaitUntil([&] { return Manager().ColliDropedItem.size() == 2; }, 3));
    driver.PressKey(Key::Attack);
    EXPECT_TRUE(Carries(ring));
    EXPECT_FALSE(Carries(blade));
    driver.Wait(0.3f);
    driver.PressKey(Key::Attack);
    EXPECT_TRUE(Carries(blade));
}

// A kill's loot is thrown up to two metres round the hero who stands by it, with every plate over the hero: each press
// takes the next item, and none is swung at.
TEST_F(LootTest, PressesTakeTheDropsLyingRoundAStandingHeroOneByOne) {
    std::vector<ItemPtr> loot;
    const std::pair<int, Vec3> throws[] = {{10000, kRight}, {8000, kForward}, {1200, -kRight}};
    for (const auto& [id, way] : throws) {
        loot.push_back(
            ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(id), 4, eRarity_Rare, false));
        ItemManager::Drop(loot.back(), TheHero().Position() + way * 1.8f, 0);
    }
    ASSERT_TRUE(driver.WaitUntil([] { return Drops() == 3 && Plates() == 3; }, 3));
    driver.Wait(0.5f);
    for (size_t press = 0; press < loot.size(); ++press) {
        ASSERT_TRUE(TheHero().FocusDropItem)
            << "the hand is gone with " << std::ranges::count_if(loot, Carries) << " of 3 taken";
        driver.PressKey(Key::Attack);
        EXPECT_NE(TheHero().currentState, TheHero().state_Melee_NormalAttack.get()) << "swung instead";
        driver.Wait(0.1f);
    }
    EXPECT_TRUE(std::ranges::all_of(loot, Carries));
}

// The menu comes back on the page it was left on, but on the bag once something was picked up since it closed.
TEST_F(LootTest, TheMenuOpensOnTheBagAfterAFind) {
    const auto onBag = [] { return Bag().MenuTab->IsOn() && Bag().ItemsTab->IsOn(); };
    const auto reopen = [&] {
        driver.PressKey(Key::Back);
        driver.Wait(0.3f);
        driver.PressKey(Key::Menu);
        driver.Wait(0.3f);
    };
    driver.PressKey(Key::Menu);
    driver.Wait(0.3f);
    driver.PressKey(Key::Skill2);
    reopen();
    EXPECT_FALSE(onBag()) << "the shop, left open";
    driver.PressKey(Key::Back);
    driver.Wait(0.3f);
    const ItemPtr ring = Drop(10000, eRarity_Rare);
    driver.PressKey(Key::Attack);
    ASSERT_TRUE(Carries(ring));
    driver.PressKey(Key::Menu);
    driver.Wait(0.3f);
    EXPECT_TRUE(onBag());
}

// A whirlwind turns the hero's body to another layer, which touches the item's area afresh without leaving it.
TEST_F(LootTest, AnItemSpunOverLosesTheHandOnceTheHeroWalksOn) {
    const ItemPtr blade = GiveItem(1200);
    Bag().m_SelectedInvenItem = blade;
    Bag().EquipSeletedInvenItem(false);
    Manager().ReserveChangeWeapon(0);
    MyInfo::Instance().GetSkill(skillType_WhirlWind)->bBuySkill = true;
    ASSERT_TRUE(driver.WaitUntil([&] { return TheHero().currentWeapon == blade; }, 5));
    driver.Wait(1);

    const Vec3 start = TheHero().Position();
    const ItemPtr boots = Drop(8000, eRarity_Normal);
    ASSERT_TRUE(TheHero().FocusDropItem);
    for (int spin = 0; spin < 2; ++spin) {
        TheHero().RefillVitals();
        driver.SetKey(Key::Skill3, true);
        ASSERT_TRUE(driver.WaitUntil([&] { return TheHero().currentState == TheHero().state_Whirlwind.get(); }, 1));
        driver.Wait(0.3f);
        driver.SetKey(Key::Skill3, false);
        ASSERT_TRUE(driver.WaitUntil([&] { return TheHero().currentState == TheHero().state_Idle.get(); }, 3));
    }
    ASSERT_TRUE(TheHero().FocusDropItem) << "still standing in its area";
    // Left and entered again within a frame, it stays listed.
    DropItemDisable& focus = *TheHero().FocusDropItem;
    Manager().RemoveTooltip(focus);
    Manager().SortColliDropedItem(focus);
    driver.Wait(0.2f);
    EXPECT_TRUE(TheHero().FocusDropItem);

    MoveHeroTo(driver, Navigation::Sample(start + Vec3(6, 0, 0), 3).value_or(start + Vec3(6, 0, 0)));
    driver.Wait(0.3f);
    EXPECT_FALSE(TheHero().FocusDropItem);
    driver.PressKey(Key::Attack);
    driver.Wait(0.3f);
    EXPECT_FALSE(Carries(boots)) << "taken from six metres away";

    MoveHeroTo(driver, start);
    driver.Wait(0.3f);
    driver.PressKey(Key::Attack);
    EXPECT_TRUE(Carries(boots));
}

// An item left behind out of the picture keeps its name down, though the upgraded porter looks every item over each
// frame; its name stood just before the camera, far under the picture, and was pulled in to the screen's edge swollen.
TEST_F(LootTest, AnItemLeftOutOfThePictureKeepsItsNameDown) {
    Record().nPorterType = 1;
    Manager().CreatePorter(1, true);
    const Vec3 start = TheHero().Position();
    Drop(8000, eRarity_Normal);
    ASSERT_EQ(Manager().DropItems.size(), 1u);
    const DropItemDisable& drop = *Manager().DropItems.front();
    const auto named = [&] { return drop.TooltipOBJ->face->IsActive(); };
    const auto seen = [&] {
        return std::ranges::any_of(drop.GetEntity().GetAllInChildren<Renderer>(),
                                   [](const Ref<Renderer>& renderer) { return renderer->IsVisible(); });
    };
    ASSERT_TRUE(seen());
    EXPECT_TRUE(named());

    // Up the screen, so that the item falls out under its bottom edge.
    const Vec3 ahead = glm::normalize(Flat(Camera::Main()->GetEntity().Forward()));
    for (float metres = 12; metres <= 40 && seen(); metres += 4) {
        const Vec3 there = start + ahead * metres;
        MoveHeroTo(driver, Navigation::Sample(there, 3).value_or(there));
        driver.Wait(1);
    }
    ASSERT_FALSE(seen()) << "still in the picture";
    EXPECT_FALSE(named());

    MoveHeroTo(driver, start);
    EXPECT_TRUE(driver.WaitUntil(named, 2)) << "named again once it is seen";
}

// The hero walking into a chest opens it and stops at its side, and its loot still lands round it.
TEST_F(LootTest, AChestIsOpenedFromItsSideAndNotWalkedInto) {
    const Vec3 start = TheHero().Position();
    driver.SetStick({1, 0});
    driver.Wait(0.3f);
    driver.SetStick({0, 0});
    driver.Wait(0.2f);
    const Vec3 way = Normalized(Flat(TheHero().Position() - start));
    const Vec3 spot = Navigation::Sample(TheHero().Position() + way * 2.5f, 1).value_or(kZero);
    ASSERT_NE(spot, kZero);
    Entity& chest = Instantiate(LoadTemplate("Item/chest_Medium"), spot, Euler(0, ToEuler(LookRotation(way)).y, 0),
                                FindEntity("DungeonItems"));
    driver.SetStick({1, 0});
    float nearest = 10;
    for (int frame = 0; frame < 60; ++frame) {
        driver.Wait(1.0f / 20);
        nearest = std::min(nearest, Length(Flat(TheHero().Position() - chest.Position())));
    }
    driver.SetStick({0, 0});
    EXPECT_TRUE(chest.Get<TreasureBox>()->isOpen);
    EXPECT_GT(nearest, 0.6f) << "the hero stood inside the chest";
    // A chest may hold only gold and gems, which have no plates.
    EXPECT_TRUE(driver.WaitUntil([] { return Plates() + Fortune() > 0; }, 5)) << "its loot landed";
}

TEST_F(LootTest, TakingAnItemIsHeard) {
    const auto sounding = [] {
        return std::ranges::any_of(FindComponents<SoundSource>(), [](const Ref<SoundSource>& source) {
            return source->channel != Channel::Music && source->IsPlaying() && source->Length() > 0;
        });
    };
    const ItemPtr item = Drop(1200, eRarity_Normal);
    ASSERT_TRUE(driver.WaitUntil([&] { return !sounding(); }, 5));
    driver.PressKey(Key::Attack);
    EXPECT_TRUE(Carries(item));
    EXPECT_TRUE(driver.WaitUntil(sounding, 0.3f));
}

TEST_F(LootTest, WithAFullBagTheItemHopsAndCanBeTakenLater) {
    ItemPtr filler;
    while (Bag().GetRemainingNumNoramlSlot() > 0) filler = GiveItem(3000);
    const ItemPtr item = Drop(1200, eRarity_Rare);
    driver.PressKey(Key::Attack);
    EXPECT_EQ(Plates(), 0u);
    driver.Wait(2);
    EXPECT_EQ(Plates(), 1u);

    Bag().DeleteItem(filler);
    driver.PressKey(Key::Attack);
    EXPECT_TRUE(Carries(item));
}

// A unique is taken on touch; with the bag full it hops once and then lies under the hero with its name, for the
// button, rather than hopping again at every landing for as long as the hero stands there.
TEST_F(LootTest, WithAFullBagAnItemTakenOnTouchHopsOnceAndLiesThere) {
    ItemPtr filler;
    while (Bag().GetRemainingNumNoramlSlot() > 0) filler = GiveItem(3000);
    ItemManager::Drop(
        ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(1200), 4, eRarity_Unique, false),
        TheHero().Position() + kRight * 0.4f, 0);
    const Ref<DropItemDisable> drop = ObjectPool::Instance()->DropItem_Armor->InUse().at(0)->Get<DropItemDisable>();
    int hops = 0;
    for (int frame = 0, was = 0; frame < 8 * 60; ++frame, was = drop->bDropEnd) {
        driver.Wait(1.0f / 60);
        hops += was && !drop->bDropEnd;
    }
    EXPECT_EQ(hops, 1);
    EXPECT_EQ(Plates(), 1u);
    EXPECT_EQ(TheHero().FocusDropItem, drop);

    driver.PressKey(Key::Attack);
    EXPECT_TRUE(driver.WaitUntil([&] { return drop->bDropEnd; }, 3));
    Bag().DeleteItem(filler);
    driver.Wait(1);
    EXPECT_TRUE(drop->GetEntity().IsActive()) << "the hero has not left it, so only the button takes it";
    driver.PressKey(Key::Attack);
    EXPECT_TRUE(Carries(drop->Item));
}

// While the hero stands at a heap, its plates stand above the hero's head, where the names can be read and the hero
// seen; once it walks off, they settle back over their items.
TEST_F(LootTest, ThePlatesOfAHeapCoverNeitherEachOtherNorTheHeroStandingThere) {
    for (const int id : {1200, 3000, 5000, 10001}) Drop(id, eRarity_Normal);
    const auto onScreen = [](Vec3 place) { return Camera::Main()->WorldToScreen(place).y; };
    const auto plates = [&] {
        std::vector<float> heights;
        for (const auto& drop : Manager().DropItems) heights.push_back(onScreen(drop->TooltipOBJ->Position()));
        std::ranges::sort(heights);
        return heights;
    };
    std::vector<float> standing = plates();
    ASSERT_EQ(standing.size(), 4u);
    EXPECT_EQ(std::ranges::adjacent_find(standing, [](float lower, float upper) { return upper - lower < 12; }),
              standing.end());
    EXPECT_GT(standing.front(), onScreen(TheHero().Position() + kUp * 2.1f) + 10) << "above the hero's head";

    driver.SetStick({1, 0});
    driver.Wait(1.2f);
    driver.SetStick({0, 0});
    driver.Wait(0.5f);
    EXPECT_LT(plates().front(), standing.front() - 20) << "back over the heap";
}

// Loot thrown out round the hero: while it lands round him standing in it, as he walks off and when he comes back,
// no two plates cover each other on the screen in any frame (the focused one's zoom aside), so that every name can be
// read.
void LootTest::ExpectEveryNameReadable(const std::vector<int>& ids, float aside) {
    const auto screenBox = [](const ItemNameDisable& plate) {
        const float unzoomed = DropItemDisable::fTooltipMinSize / plate.Zoom();
        const Vec2 half = ui::Rect::Of(*plate.face).Size() * Vec2(plate.face->WorldScale()) * unzoomed / 2.0f;
        const glm::quat turn = plate.GetEntity().Rotation();
        Vec2 low(1e9f), high(-1e9f);
        for (const float x : {-half.x, half.x}) {
            for (const float y : {-half.y, half.y}) {
                const Vec2 point(Camera::Main()->WorldToScreen(plate.face->Position() + turn * Vec3(x, y, 0)));
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        return std::pair(low, high);
    };
    const auto covered = [&] {
        std::vector<std::string> names;
        std::vector<std::pair<Vec2, Vec2>> boxes;
        for (const auto& drop : Manager().DropItems) {
            if (!drop->TooltipOBJ || !drop->TooltipOBJ->face->IsActive()) continue;
            names.push_back(drop->TooltipOBJ->text->GetText());
            boxes.push_back(screenBox(*drop->TooltipOBJ));
        }
        std::vector<std::string> pairs;
        for (size_t a = 0; a < boxes.size(); ++a) {
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                const Vec2 overlap =
                    glm::min(boxes[a].second, boxes[b].second) - glm::max(boxes[a].first, boxes[b].first);
                if (overlap.x > 1 && overlap.y > 1) pairs.push_back(names[a] + " / " + names[b]);
            }
        }
        return pairs;
    };
    const auto coveredWhile = [&](float seconds) {
        std::set<std::string> pairs;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            driver.Step();
            std::ranges::copy(covered(), std::inserter(pairs, pairs.end()));
        }
        return pairs;
    };
    for (const int id : ids) {
        const ItemPtr item =
            ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(id), 4, eRarity_Rare, false);
        ItemManager::Drop(item, TheHero().Position() + kRight * aside, 1);
    }
    EXPECT_THAT(coveredWhile(2.5f), testing::IsEmpty()) << "landing round the hero standing in the heap";
    ASSERT_EQ(Manager().DropItems.size(), ids.size());
    for (const float way : {1.0f, -1.0f}) {
        driver.SetStick({way, 0});
        const auto walking = coveredWhile(1.2f);
        driver.SetStick({0, 0});
        EXPECT_THAT(walking, testing::IsEmpty()) << (way > 0 ? "walking off" : "coming back");
        EXPECT_THAT(coveredWhile(0.8f), testing::IsEmpty()) << (way > 0 ? "walked off" : "come back");
    }
}

TEST_F(LootTest, AKeepersLootThrownRoundTheHeroLeavesEveryNameReadable) {
    ExpectEveryNameReadable({1200, 1300, 1400, 3000, 4000, 5000, 6000, 7000, 8000, 10001}, 0.4f);
}

// A heap left behind at the top of the picture comes down in from its edge as a whole, as at the sides: each name
// pushed down on its own stood on the others along the edge.
TEST_F(LootTest, AHeapAtTheTopOfThePictureKeepsItsNamesApart) {
    const Vec3 start = TheHero().Position(), ahead = glm::normalize(Flat(Camera::Main()->GetEntity().Forward()));
    for (const int id : {1200, 1300, 1400, 3000, 4000}) {
        const ItemPtr item =
            ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(id), 4, eRarity_Rare, false);
        ItemManager::Drop(item, start + ahead * 7.5f, 1);
    }
    driver.Wait(2.5f);
    ASSERT_EQ(Manager().DropItems.size(), 5u);
    std::set<std::string> covered;
    size_t fewest = 5;
    // Down the screen, a step at a time, until the column stands a name or two past the top edge.
    for (float metres = 2; metres <= 6; metres += 0.25f) {
        const Vec3 there = start - ahead * metres;
        MoveHeroTo(driver, Navigation::Sample(there, 3).value_or(there));
        driver.Wait(0.3f);
        std::vector<std::pair<std::string, ui::Box>> names;
        for (const auto& drop : Manager().DropItems) {
            const ItemNameDisable& plate = *drop->TooltipOBJ;
            const std::optional<ui::Box> box = ui::Rect::Of(*plate.face).ScreenBox();
            if (!plate.face->IsActive() || !box) continue;
            const Vec2 half = box->Size() * DropItemDisable::fTooltipMinSize / plate.Zoom() / 2.0f;
            names.emplace_back(plate.text->GetText(), ui::Box{box->Center() - half, box->Center() + half});
        }
        fewest = std::min(fewest, names.size());
        for (size_t a = 0; a < names.size(); ++a) {
            for (size_t b = a + 1; b < names.size(); ++b) {
                const Vec2 overlap = names[a].second.Intersection(names[b].second).Size();
                if (overlap.x > 1 && overlap.y > 1) covered.insert(names[a].first + " on " + names[b].first);
            }
        }
    }
    EXPECT_EQ(fewest, 5u) << "every item stays in the picture";
    EXPECT_THAT(covered, testing::IsEmpty());
}

// Where a name still lies over the hero's body or the open exit portal on the screen, it fades as the buttons down the
// right do, so that neither is lost behind a keeper's heap of names; every other name stays solid, and a faded one
// comes back once it covers neither. The focused name stays solid wherever it lies: it grows over the names beside it,
// and see-through over the portal, the two ran into each other.
TEST_F(LootTest, NamesOverTheHeroOrThePortalFadeAndTheOthersStaySolid) {
    const Camera& camera = *Camera::Main();
    const auto onScreen = [&](std::initializer_list<Vec3> corners) {
        ui::Box box{Vec2(1e9f), Vec2(-1e9f)};
        for (const Vec3& corner : corners) {
            const Vec3 seen = camera.WorldToScreen(corner);
            box.min = glm::min(box.min, Vec2(seen));
            box.max = glm::max(box.max, Vec2(seen));
        }
        return box;
    };
    const auto plateBox = [&](const ItemNameDisable& plate) {
        const Vec2 half = ui::Rect::Of(*plate.face).Size() * Vec2(plate.face->WorldScale()) / 2.0f;
        const glm::quat turn = plate.GetEntity().Rotation();
        const Vec3 middle = plate.face->Position(), across = turn * kRight * half.x, up = turn * kUp * half.y;
        return onScreen({middle - across - up, middle + across + up, middle - across + up, middle + across - up});
    };
    const auto bodyBox = [&](Vec3 feet, float height, float radius) {
        const Vec3 side = camera.GetEntity().Rotation() * kRight * radius, head = feet + kUp * height;
        return onScreen({feet - side, feet + side, head - side, head + side});
    };
    // The unfocused names over the sight and beside it, each with its opacity, and whether the focused one lies over it
    // (it must be solid).
    struct Names {
        std::vector<std::pair<bool, float>> unfocused;
        bool focusedOver = false;
    };
    const auto names = [&](const ui::Box& sight) {
        Names seen;
        for (const auto& drop : Manager().DropItems) {
            const ItemNameDisable& plate = *drop->TooltipOBJ;
            if (!plate.face->IsActive()) continue;
            const bool covers = !plateBox(plate).Intersection(sight).Empty();
            const float alpha = ui::Rect::Of(*plate.face).alpha;
            if (drop != TheHero().FocusDropItem) {
                seen.unfocused.emplace_back(covers, alpha);
                continue;
            }
            EXPECT_EQ(alpha, 1.0f) << "the focused name";
            seen.focusedOver = covers;
        }
        return seen;
    };
    const auto expectFadedOnlyOver = [&](const ui::Box& sight, const char* what) {
        int over = 0, beside = 0;
        const Names seen = names(sight);
        for (const auto& [covers, alpha] : seen.unfocused) {
            (covers ? over : beside) += 1;
            EXPECT_EQ(alpha, covers ? SeeThroughPlates::kSeeThrough : 1.0f) << (covers ? "over " : "beside ") << what;
        }
        EXPECT_GT(beside, 0) << what;
        return std::pair{over, seen.focusedOver};
    };
    for (const int id : {1200, 1300, 1400, 3000, 4000, 5000, 6000, 7000, 8000, 10001}) {
        const ItemPtr item =
            ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(id), 4, eRarity_Rare, false);
        ItemManager::Drop(item, TheHero().Position() + kRight * 0.4f, 1);
    }
    driver.Wait(2.5f);
    const KeptInSight& hero = *Global<RenderScene>().sight;
    // The heap stands clear of the hero now (AKeepersHeapStandsInShortColumnsClearOfTheHero), but no name over him
    // may stay solid.
    expectFadedOnlyOver(bodyBox(hero.Position(), hero.height, hero.radius), "the hero");

    // The way out opens where the keeper fell, and its loot lies round it.
    const Vec3 gate = TheHero().Position() + kRight * 2.0f;
    Entity& portal = Instantiate(LoadTemplate("Dungeons/ExitPortal"), gate).SetName("ExitPortal");
    driver.Wait(0.5f);
    const auto ring = [&](float height) { return gate + kUp * height; };
    const ui::Box gateBox = onScreen({ring(0) + kRight * 1.8f, ring(0) - kRight * 1.8f, ring(0) + kForward * 1.8f,
                                      ring(0) - kForward * 1.8f, ring(3) + kRight * 1.8f, ring(3) - kRight * 1.8f,
                                      ring(3) + kForward * 1.8f, ring(3) - kForward * 1.8f});
    const auto [overThePortal, focusedOverThePortal] = expectFadedOnlyOver(gateBox, "the portal");
    EXPECT_GT(overThePortal, 1);
    EXPECT_TRUE(focusedOverThePortal);
    portal.Destroy();
    driver.Wait(0.5f);
    expectFadedOnlyOver(bodyBox(hero.Position(), hero.height, hero.radius), "the hero");
}

// A keeper's heap of ten and of twenty names thrown round the hero standing in it, as the camera shows them: no name
// touches another or the hero's body, and no column of names is taller than a quarter of the screen, five or six
// names: the eye takes such a column in at once, and the heap, lifted over the hero's head, stays clear of the bars
// along the top of the screen, under which a name is not drawn (a column of ten reached them). Walked off, the hero
// leaves the heap at the screen's edge, where its names once were pushed in onto one another.
TEST_F(LootTest, AKeepersHeapStandsInShortColumnsClearOfTheHero) {
    constexpr int kKeepersLoot[] = {1200, 1300, 1400, 3000, 4000, 5000, 6000, 7000, 8000, 10001,
                                    1201, 1301, 1401, 3001, 4001, 5001, 6001, 7001, 8001, 10000};
    const Camera& camera = *Camera::Main();
    const KeptInSight& hero = *Global<RenderScene>().sight;
    const SeeThroughPlates::Lens lens(camera);  // pixels from the top left, as the interface's
    // Where the names are drawn, each as if it had no focus: the focused one grows over the others, on purpose.
    const auto shown = [] {
        std::vector<std::pair<std::string, ui::Box>> names;
        for (const auto& drop : Manager().DropItems) {
            const ItemNameDisable& plate = *drop->TooltipOBJ;
            const std::optional<ui::Box> box = ui::Rect::Of(*plate.face).ScreenBox();
            if (!box || !plate.face->IsActive()) continue;
            const Vec2 half = box->Size() * DropItemDisable::fTooltipMinSize / plate.Zoom() / 2.0f;
            names.emplace_back(plate.text->GetText(), ui::Box{box->Center() - half, box->Center() + half});
        }
        return names;
    };
    const auto expectApart = [](const std::vector<std::pair<std::string, ui::Box>>& names, const std::string& what) {
        for (size_t a = 0; a < names.size(); ++a) {
            for (size_t b = a + 1; b < names.size(); ++b) {
                const Vec2 common = names[a].second.Intersection(names[b].second).Size();
                EXPECT_FALSE(common.x > 1 && common.y > 1) << names[a].first << " / " << names[b].first << ", " << what;
            }
        }
    };
    for (const int pieces : {10, 20}) {
        for (int i = 0; i < pieces; ++i) {
            const ItemPtr item = ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(kKeepersLoot[i]),
                                                           4, eRarity_Rare, false);
            ItemManager::Drop(item, TheHero().Position() + kRight * 0.4f, 1);
        }
        driver.Wait(2.5f);
        const auto names = shown();
        ASSERT_EQ(names.size(), static_cast<size_t>(pieces));
        const std::string of = "of " + std::to_string(pieces);
        expectApart(names, of);
        const Vec3 side = camera.GetEntity().Rotation() * kRight * hero.radius, head = kUp * hero.height;
        const Vec3 feet = hero.Position();
        const ui::Box body = *lens.Round(std::array{feet - side, feet + side, feet + head - side, feet + head + side});
        for (const auto& [name, box] : names) EXPECT_TRUE(box.Intersection(body).Empty()) << name << " over the hero";
        // Through the middle of each name, from the foot of the lowest name to the head of the highest on that line.
        float tallest = 0;
        for (const auto& [name, at] : names) {
            float low = at.min.y, high = at.max.y;
            for (const auto& [other, box] : names) {
                if (box.min.x > at.Center().x || box.max.x < at.Center().x) continue;
                low = std::min(low, box.min.y);
                high = std::max(high, box.max.y);
            }
            tallest = std::max(tallest, high - low);
        }
        EXPECT_LE(tallest, lens.pixels.y / 4) << "the tallest column " << of << ", in pixels";

        const Vec3 stood = TheHero().Position();
        driver.SetStick({1, 0});
        driver.Wait(1.2f);
        driver.SetStick({0, 0});
        driver.Wait(0.5f);
        expectApart(shown(), of + ", walked off");
        for (const auto& drop : std::vector(Manager().DropItems)) drop->SellItem();
        MoveHeroTo(driver, stood);
        driver.Wait(1);
    }
}

// A keeper's ten and twenty names stand together over the heap as a block of as few columns as five names a column
// need, side by side, and the block stands over the heap, every name drawn: a column began over each name's own item
// and the next one a plate's width beside that, so that ten names took four ragged columns and twenty reached across
// most of the screen, far from the loot, and which name was whose could not be told. A banner up while the loot lands
// comes and goes, and the heap's columns are laid out as without it: where it kept them from going on up, a column
// grew to seven names and others were begun at the screen's edge.
TEST_F(LootTest, AHeapsNamesStandInAFewColumnsOverIt) {
    constexpr int kKeepersLoot[] = {1200, 1300, 1400, 3000, 4000, 5000, 6000, 7000, 8000, 10001,
                                    1201, 1301, 1401, 3001, 4001, 5001, 6001, 7001, 8001, 10000};
    const SeeThroughPlates::Lens lens(*Camera::Main());
    struct Case {
        int pieces;
        bool underABanner;
    };
    for (const Case c : {Case{10, false}, Case{20, false}, Case{20, true}}) {
        if (c.underABanner) Manager().DKAppearText->Open();
        for (int i = 0; i < c.pieces; ++i) {
            const ItemPtr item = ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(kKeepersLoot[i]),
                                                           4, eRarity_Rare, false);
            ItemManager::Drop(item, TheHero().Position() + kRight * 0.4f, 1);
        }
        driver.Wait(2.5f);
        if (c.underABanner) Manager().DKAppearText->Close();
        driver.Wait(0.5f);
        const std::vector<ui::Box>& controls = ui::Interface::Get().Layout().KeptClear();
        const std::string of = std::to_string(c.pieces) + (c.underABanner ? " under a banner" : "");
        // In pixels across the screen: the names as drawn without their zoom, and the items they name.
        float left = 1e9f, right = -1e9f, widest = 0, items = 0;
        for (const auto& drop : Manager().DropItems) {
            const ItemNameDisable& plate = *drop->TooltipOBJ;
            const ui::Box box = ui::Rect::Of(*plate.face).ScreenBox().value();
            const Vec2 half = box.Size() * DropItemDisable::fTooltipMinSize / plate.Zoom() / 2.0f;
            const ui::Box name{box.Center() - half, box.Center() + half};
            EXPECT_TRUE(std::ranges::none_of(
                controls, [&](const ui::Box& control) { return !control.Intersection(name).Empty(); }))
                << plate.text->GetText() << " under a control, of " << of;
            left = std::min(left, name.min.x);
            right = std::max(right, name.max.x);
            widest = std::max(widest, name.Size().x);
            const Vec3 at = drop->GetEntity().Position();
            items += lens.Round(std::array{at, at})->Center().x;
        }
        ASSERT_EQ(Manager().DropItems.size(), static_cast<size_t>(c.pieces));
        items /= static_cast<float>(c.pieces);
        const float columns = std::ceil(static_cast<float>(c.pieces) / 5);
        EXPECT_LE(right - left, columns * widest * 1.1f) << "the block of " << of << ", in pixels";
        EXPECT_NEAR((left + right) / 2, items, widest * 0.75f) << "the block's middle of " << of << ", in pixels";
        for (const auto& drop : std::vector(Manager().DropItems)) drop->SellItem();
        driver.Wait(1);
    }
}

// A name at the foot of a column beside the heap that would touch a control by a pixel or two rises on up the column,
// and the rest of the column stands: refused as a whole, the column left ten names in three columns, off to one side.
TEST_F(LootTest, ANameTouchingAControlAtAColumnsFootLeavesTheColumnStanding) {
    constexpr int kLoot[] = {1200, 1300, 1400, 3000, 4000, 5000, 6000, 7000, 8000, 10001};
    const Vec3 spot = TheHero().Position() + kRight * 3.0f;
    const auto box = [](const DropItemDisable& drop) {
        const ItemNameDisable& plate = *drop.TooltipOBJ;
        const ui::Box seen = ui::Rect::Of(*plate.face).ScreenBox().value();
        const Vec2 half = seen.Size() * DropItemDisable::fTooltipMinSize / plate.Zoom() / 2.0f;
        return ui::Box{seen.Center() - half, seen.Center() + half};
    };
    // The names as drawn without their zoom, in pixels, the first's first. The rest land a little to the right of the
    // first, so that a column is begun on the right; `landed` is called once the first name stands.
    const auto heap = [&](const std::function<void(const ui::Box&)>& landed) {
        for (const int id : kLoot) {
            const ItemPtr item =
                ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(id), 4, eRarity_Rare, false);
            ItemManager::Drop(item, spot + kRight * (id == kLoot[0] ? 0 : 0.2f), 0);
            driver.Wait(id == kLoot[0] ? 1 : 0.1f);
            if (id == kLoot[0]) landed(box(*Manager().DropItems.front()));
        }
        driver.Wait(2);
        std::vector<ui::Box> names;
        std::ranges::transform(Manager().DropItems, std::back_inserter(names),
                               [&](const auto& drop) { return box(*drop); });
        for (const auto& drop : std::vector(Manager().DropItems)) drop->SellItem();
        driver.Wait(1);
        return names;
    };
    const std::vector<ui::Box> free = heap([](const ui::Box&) {});
    ASSERT_EQ(free.size(), std::size(kLoot));
    // The column beside the heap's first, its foot, and the name in it that reaches furthest to the right.
    const ui::Box& first = free.front();
    const auto beside = [&](const ui::Box& name) { return name.min.x > first.max.x; };
    std::vector<ui::Box> column;
    std::ranges::copy_if(free, std::back_inserter(column), beside);
    ASSERT_FALSE(column.empty()) << "ten names in one column";
    const ui::Box foot = *std::ranges::max_element(column, {}, [](const ui::Box& name) { return name.max.y; });
    const ui::Box wider = *std::ranges::max_element(column, {}, [](const ui::Box& name) { return name.max.x; });
    ASSERT_GT(wider.max.x - foot.max.x, 4) << "no name in the column is wider than its foot";
    ASSERT_NEAR(foot.max.y, first.max.y, 1) << "the columns begin at one height";

    // A button to the right of the column, laid out from where the first name stands. A short one reaches down from
    // halfway up the foot, and the foot's name misses its kept-clear area where a wider name standing there would touch
    // it by a couple of pixels. A tall one, which every name of the column would touch, reaches two names higher
    // than the column, where a name that rose past it would stand apart from the heap.
    const float density = Camera::Main()->PixelSize().y / ui::Canvas::kDesignSize.y, clearance = 16 * density;
    const float touches = (foot.max.x + wider.max.x) / 2 - first.Center().x, touchesAll = touches - 4;
    const float columnTop = std::ranges::min(free, {}, [](const ui::Box& name) { return name.min.y; }).min.y;
    for (const bool tall : {false, true}) {
        ui::Box kept{};
        Entity* button = nullptr;
        const std::vector<ui::Box> names = heap([&](const ui::Box& standing) {
            const float top = tall ? columnTop - 2 * first.Size().y : standing.Center().y;
            const Vec2 from{standing.Center().x + (tall ? touchesAll : touches) + clearance, top + clearance};
            const Vec2 size = Vec2(120, standing.max.y + 40 * density - top) / density;
            button = &Manager().Canvas_Overlay->AddChild("Button");
            button->Add<ui::Image>().Size(size).At(ui::Anchor::TopLeft, Vec2(from.x, -from.y) / density);
            button->Add<ui::Button>();
            kept = {from - clearance, from + size * density + clearance};
        });
        const std::vector<ui::Box> controls = ui::Interface::Get().Layout().KeptClear();
        button->DestroyNow();
        const char* which = tall ? "a tall button" : "a short button";
        ASSERT_TRUE(std::ranges::any_of(
            controls,
            [&](const ui::Box& control) {
                return glm::distance(control.min, kept.min) + glm::distance(control.max, kept.max) < 1;
            }))
            << which << " stands elsewhere";
        float left = 1e9f, right = -1e9f, top = 1e9f, widest = 0;
        for (const ui::Box& name : names) {
            EXPECT_TRUE(std::ranges::none_of(controls, [&](const ui::Box& c) { return !c.Intersection(name).Empty(); }))
                << "a name under " << which;
            left = std::min(left, name.min.x);
            right = std::max(right, name.max.x);
            top = std::min(top, name.min.y);
            widest = std::max(widest, name.Size().x);
        }
        // A column may begin a step or two higher than the heap's first, but not stand apart from it.
        EXPECT_GE(top, names.front().max.y - (first.max.y - columnTop) - first.Size().y)
            << "the block's top beside " << which << ", in pixels";
        if (tall) continue;
        EXPECT_LE(right - left, 2 * widest * 1.1f) << "the block's width, in pixels";
        EXPECT_NEAR((left + right) / 2, names.front().Center().x + (wider.Center().x - first.Center().x) / 2,
                    widest * 0.25f)
            << "the block's middle, in pixels";
    }
}

// A plate that landed under a heap already lifted over the hero once rose from its place on its own, sliding up
// through the names above it.
TEST_F(LootTest, APlateLandingUnderAHeapLiftedOverTheHeroRisesWithIt) {
    ExpectEveryNameReadable({7000, 7000, 1404, 3000, 6000}, 0);
}

TEST_F(LootTest, OverlappingShakesLeaveAChestWhereItStood) {
    TreasureBox& chest = PlaceEpicChest();
    const Vec3 place = chest.Position();
    chest.Hit();
    chest.Hit();
    EXPECT_NE(chest.Position(), place);
    driver.Wait(0.2f);
    EXPECT_LT(Length(chest.Position() - place), 1e-4f);
    chest.Start(chest.Open2());
    EXPECT_TRUE(driver.WaitUntil([&] { return chest.isOpen; }, 0.6f));
}

TEST_F(LootTest, MoneyFliesToTheHeroAndOnlyLootIsCounted) {
    BoostManager::Instance()->AddBoost(Boost_ItemDropProbability, 60);
    for (int i = 0; i < 10; ++i) {
        for (const ItemPtr& money :
             std::initializer_list<ItemPtr>{std::make_shared<Item_Gold>(1), std::make_shared<Item_Gem>(1, false),
                                            std::make_shared<Item_Gem>(1, true)}) {
            ItemManager::Drop(money, TheHero().Position(), 1);
        }
    }
    Record().bEnable_UniqueItem = false;
    Drop(1200, eRarity_Unique);
    Manager().DropItems.at(0)->SellItem();

    EXPECT_TRUE(driver.WaitUntil([] { return Manager().DropFotunes.empty(); }, 12));
    EXPECT_EQ(std::tuple(Record().nMoney, Record().nSP, Record().nRuby), std::tuple(50, 50, 10));
    EXPECT_EQ(std::pair(Manager().nGoldInDungeon, Manager().nSPInDungeon), std::pair(10, 10));
}

TEST_F(LootTest, ExperienceRelicsWidenEverySprayOfMoney) {
    const ItemPtr gold = std::make_shared<Item_Gold>(1);
    const ItemPtr gem = std::make_shared<Item_Gem>(1, false);
    RelicBase& relic = *MyInfo::Instance().GetRelic(eItemRelicPropertyType_XP);
    struct Case {
        int relics, goldBound, gemBound;
    };
    for (const auto [relics, goldBound, gemBound] : {Case{0, 4, 4}, {9, 4, 4}, {10, 6, 4}, {50, 6, 6}, {100, 8, 8}}) {
        relic.nStack = relics;
        EXPECT_EQ(FortuneBound(*gold, 4), goldBound) << relics;
        EXPECT_EQ(FortuneBound(*gem, 4), gemBound) << relics;
    }

    std::set<size_t> pieces;
    for (int spray = 0; spray < 12; ++spray) {
        const size_t before = Manager().DropFotunes.size();
        TheHero().Start(SprayFortune(gold, 4, 0.02f, TheHero().GetEntity()));
        driver.Wait(0.1f);
        pieces.insert(Manager().DropFotunes.size() - before);
    }
    EXPECT_EQ(pieces, (std::set<size_t>{1, 2, 3}));
}

// The floor's builder may put the epic chest at the start, where the hero touches it while the floor's name comes in.
TEST_F(LootTest, AnEpicChestsMenuStandsOverTheFloorsName) {
    const Title& title = *Gamemanager::Instance()->title;
    title.EndTween->Snap(true);
    title.StartTween->Snap(false);
    title.StartTween->Open();
    PlaceEpicChest();
    driver.Wait(0.6f);

    const ui::LayoutTree& tree = ui::Interface::Get().Layout();
    const auto drawn = [&](const char* name) {
        const std::vector<const ui::LayoutNode*>& nodes = tree.Nodes();
        const ui::LayoutNode* node = tree.Find(*FindEntity(name));
        EXPECT_TRUE(node && node->IsInSight()) << name;
        return std::pair(std::find(nodes.begin(), nodes.end(), node) - nodes.begin(),
                         node ? node->ScreenBox() : ui::Box{});
    };
    const auto [nameAt, nameBox] = drawn("DungeonName");
    for (const char* part : {"Game_EpicChect_Title", "Game_EpicChect_Con", "Game_EpicChect_Open"}) {
        const auto [partAt, partBox] = drawn(part);
        EXPECT_GT(partAt, nameAt) << part << " is drawn under the floor's name";
    }
    const auto [lineAt, lineBox] = drawn("Game_EpicChect_Con");
    EXPECT_FALSE(lineBox.Intersection(nameBox).Empty()) << "the two no longer meet, so this shows nothing";
}

TEST_F(LootTest, AnEpicChestPaysOnceAndNotAfterItWasGivenUp) {
    Record().bNoAds = true;
    Record().bAutoEat_UniqueItem = false;
    TreasureBox& declined = PlaceEpicChest();
    driver.TapWhenReady("Game_EpicChect_Giveup");
    declined.Open();
    driver.Wait(2);
    EXPECT_EQ(Drops(), 0u);
    declined.GetEntity().DestroyNow();

    TreasureBox& chest = PlaceEpicChest();
    driver.TapWhenReady("Game_EpicChect_Open");
    chest.Open();
    driver.Wait(5);
    EXPECT_FALSE(driver.IsVisible("EpicChestMenu"));
    EXPECT_GE(Drops(), 1u);
    EXPECT_LE(Drops(), 5u);
    EXPECT_EQ(Plates(), Drops()) << "every item must come down inside the level";
    EXPECT_GT(Record().nSP + std::ssize(Manager().DropFotunes), 0);
}

TEST_F(LootTest, BoostsAddUpAndRunOnlyDuringPlay) {
    BoostManager& boosts = *BoostManager::Instance();
    boosts.AddBoost(Boost_Gold, 2);
    boosts.AddBoost(Boost_Gold, 3);
    EXPECT_EQ(BoostManager::GetBoostElem(Boost_Gold)->fRemainTime, 5);
    OpenBag();
    driver.Wait(10);
    EXPECT_GE(BoostManager::GetBoostElem(Boost_Gold)->fRemainTime, 3);
    driver.PressKey(Key::Back);
    EXPECT_TRUE(driver.IsVisible("Boosts/IncGold"));
    driver.Wait(6.1f);
    EXPECT_FALSE(BoostManager::isBoost(Boost_Gold) || driver.IsVisible("Boosts/IncGold"));
}

// Back from the video, the door card shows the boost it just gave, and play begins with it, once.
TEST_F(LootTest, TheFreeBoostIsGrantedOnceAndShownOnTheCard) {
    Record().nRandomBoostSec = 190;
    Manager().BuildCurrentLevel();
    driver.TapWhenReady("RandomFreeBoost");
    driver.Until("AdScreen");
    driver.Wait(4);
    EXPECT_FALSE(driver.IsVisible("RandomFreeBoost"));
    ASSERT_EQ(Record().BoostList.size(), 1u);
    BoostManager::Display& won = BoostManager::Instance()->DisplayOf(Record().BoostList.front().type);
    EXPECT_THAT(won.RemainTimeText->GetText(), testing::EndsWith(" : 20m"));
    EXPECT_TRUE(won.SelectImage->IsActive());
    // A kill on the way down must not take back what the video paid for.
    const _CharacterInfo saved = RecordFromJson(DecryptSave(ReadFile(SavePath()).value()).value());
    ASSERT_EQ(saved.BoostList.size(), 1u);
    EXPECT_EQ(saved.BoostList.front().type, Record().BoostList.front().type);
    EXPECT_EQ(saved.nRandomBoostSec, 0);
    EnterLevel(driver);
    driver.Wait(1);
    EXPECT_EQ(Record().BoostList.size(), 1u);
    EXPECT_EQ(Record().nRandomBoostSec, 0);
}

// On a tall window the door card keeps together at the middle: the floor's number, the boosts and the door stand
// within the page that a 4:3 screen shows, not a screen's height apart, and the boosts' buttons still take a finger
// over the tap that continues.
TEST_F(LootTest, TheDoorCardKeepsTogetherOnATallWindow) {
    Global<Screen>() = {720, 1280};
    Record().nRandomBoostSec = 190;
    Manager().BuildCurrentLevel();
    driver.Until("Loading_Descend");
    constexpr float kPageTop = 640 - 480 * 0.5625f, kPageBottom = 640 + 480 * 0.5625f;  // 960 units, in pixels
    for (Entity* part : {&Manager().loadingTitle->GetEntity(), driver.FindVisible("Loading_Descend").Get(),
                         driver.FindVisible("RandomFreeBoost").Get(), &Manager().loadingAmountImage->GetEntity()}) {
        const ui::Box box = ui::Rect::Of(*part).ScreenBox().value();
        EXPECT_GE(box.min.y, kPageTop) << part->Name();
        EXPECT_LE(box.max.y, kPageBottom) << part->Name();
    }
    driver.TapWhenReady("RandomFreeBoost");
    driver.Until("AdScreen");
}

TEST_F(LootTest, ToastsTakeTurnsAndCountUpEvenUnderTheMenu) {
    OpenBag();
    for (const int gold : {1500, 7}) Bag().ShowScrollItem(std::make_shared<Item_Gold>(gold));
    Manager().ShowScrollStatUp("A", true, Decimal(0.4f));
    Manager().ShowScrollStatUp("B", true, 1234);
    std::vector<std::string> names, counts;
    const auto note = [](std::vector<std::string>& seen, const ui::Text& label) {
        if (seen.empty() || seen.back() != label.PlainText()) seen.push_back(label.PlainText());
    };
    EXPECT_TRUE(driver.WaitUntil(
        [&] {
            note(names, *Bag().scrollItem->ItemName);
            note(counts, *Manager().scrollStatUp->ScrollText);
            return !Bag().bShowScrollItem && !Manager().bShowScrollStatUp;
        },
        6));
    EXPECT_EQ(names, (std::vector<std::string>{"1,500", "7"}));
    EXPECT_EQ(counts, (std::vector<std::string>{"A : +0.4", "B : +0", "B : +176", "B : +352", "B : +528", "B : +704",
                                                "B : +880", "B : +1056", "B : +1232", "B : +1234"}));
}

// A toast unrolls and folds up, but what it says is never squeezed with it: every frame shows the name at the size it
// has once open, and only as much of it as the plate has unrolled.
TEST_F(LootTest, AToastUnrollsOverItsNameWithoutSqueezingIt) {
    Bag().ShowScrollItem(std::make_shared<Item_Gold>(1500));
    const ui::LayoutTree& tree = ui::Interface::Get().Layout();
    const auto boxOf = [&](const Entity& entity) { return tree.Find(entity)->ScreenBox(); };
    std::vector<ui::Box> names, plates;
    for (int frame = 0; frame < 300 && Bag().bShowScrollItem; ++frame) {
        driver.Step();
        Entity& plate = Bag().scrollItem->GetEntity();
        if (!plate.IsActive()) continue;
        plates.push_back(boxOf(plate));
        // A plate a pixel or two wide or high shows nothing to read.
        const bool shows = glm::all(glm::greaterThan(plates.back().Size(), Vec2(2)));
        if (shows) names.push_back(boxOf(Bag().scrollItem->ItemName->GetEntity()));
    }
    ASSERT_GT(names.size(), 20u);
    const ui::Box open = names[names.size() / 2];
    EXPECT_LT(plates.front().Size().x, plates[plates.size() / 2].Size().x / 2) << "it unrolls";
    EXPECT_LT(plates.back().Size().y, plates[plates.size() / 2].Size().y / 2) << "it folds up";
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_NEAR(names[i].Size().x, open.Size().x, 0.5f) << "frame " << i;
        EXPECT_NEAR(names[i].Size().y, open.Size().y, 0.5f) << "frame " << i;
    }
}

// A toast's last frames of folding up showed a slice of its plate a pixel or two high: its name, cut across, made a
// dashed line over the whole width that a player took for a fault in the floor's drawing. Each toast shows itself
// either at least a few pixels wide and high, or not at all.
TEST_F(LootTest, NoToastShowsAsASliverOfItself) {
    const ItemPtr grown = GiveItem(1200, eRarity_Rare);
    const std::pair<std::function<void()>, std::function<Entity&()>> toasts[] = {
        {[] { Bag().ShowScrollItem(std::make_shared<Item_Gold>(1500)); },
         []() -> Entity& { return Bag().scrollItem->GetEntity(); }},
        {[&] { Bag().ShowScrollLevelUPItem(grown); }, []() -> Entity& { return Bag().scrollLevelUPItem->GetEntity(); }},
        {[] { Manager().ShowScrollStatUp("A", true, 12); },
         []() -> Entity& { return Manager().scrollStatUp->GetEntity(); }},
    };
    const ui::LayoutTree& tree = ui::Interface::Get().Layout();
    for (const auto& [show, plate] : toasts) {
        show();
        std::vector<Vec2> shown;
        bool seen = false;
        for (int frame = 0; frame < 300 && !(seen && !plate().IsActive()); ++frame) {
            driver.Step();
            if (!plate().IsActive()) continue;
            seen = true;
            const ui::LayoutNode* node = tree.Find(plate());
            ASSERT_NE(node, nullptr);
            if (const Vec2 size = node->ScreenBox().Size(); size.x > 0.5f && size.y > 0.5f) shown.push_back(size);
        }
        ASSERT_GT(shown.size(), 20u) << plate().Name();
        for (const Vec2& size : shown)
            EXPECT_GE(std::min(size.x, size.y), 4.0f) << plate().Name() << ": " << size.x << " x " << size.y;
    }
}

// A toast unrolls over the whole of its opening, as a window eases in, rather than reaching its full size within its
// first few frames and spending the rest on a settle too slight to see, which read as a toast popping in at a game's
// lower frame rate. It is well short of its size a third of the way through, and has its size once the opening ends.
TEST_F(LootTest, AToastUnrollsOverTheWholeOfItsOpening) {
    const ItemPtr grown = GiveItem(1200, eRarity_Rare);
    struct Case {
        std::function<void()> show;
        std::function<Entity&()> plate;
        int axis;       // that it unrolls along
        float opening;  // seconds
    };
    const Case toasts[] = {
        {[] { Bag().ShowScrollItem(std::make_shared<Item_Gold>(1500)); },
         []() -> Entity& { return Bag().scrollItem->GetEntity(); }, 0, 0.5f},
        {[&] { Bag().ShowScrollLevelUPItem(grown); }, []() -> Entity& { return Bag().scrollLevelUPItem->GetEntity(); },
         0, 0.5f},
        {[] { Manager().ShowScrollStatUp("A", true, 12); },
         []() -> Entity& { return Manager().scrollStatUp->GetEntity(); }, 1, 0.25f},
    };
    const ui::LayoutTree& tree = ui::Interface::Get().Layout();
    for (const Case& toast : toasts) {
        toast.show();
        std::vector<float> sizes;  // from the frame it was shown, a frame each
        for (int frame = 0; frame < 60; ++frame) {
            driver.Step();
            if (!toast.plate().IsActive()) break;
            sizes.push_back(tree.Find(toast.plate())->ScreenBox().Size()[toast.axis]);
        }
        ASSERT_EQ(sizes.size(), 60u) << toast.plate().Name();
        const float open = sizes.back();
        const auto frames = [](float seconds) { return static_cast<size_t>(seconds * 60); };
        const size_t nearlyOpen = static_cast<size_t>(
            std::ranges::find_if(sizes, [&](float size) { return size >= 0.9f * open; }) - sizes.begin());
        EXPECT_GE(nearlyOpen, frames(toast.opening / 3)) << toast.plate().Name() << " popped in";
        EXPECT_NEAR(sizes[frames(toast.opening) + 1], open, 0.01f * open) << toast.plate().Name() << " opened";
        EXPECT_TRUE(driver.WaitUntil([&] { return !toast.plate().IsActive(); }, 5));
    }
}

}  // namespace
}  // namespace ember
