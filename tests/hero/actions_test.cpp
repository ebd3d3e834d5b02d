// Every button with every weapon type, pressed on the screen and played out against a standing enemy.
#include "content/world/props.h"
#include "dev/item_tools.h"
#include "hero/hero_weapon_info.h"
#include "items/drop_item_disable.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"
#include "support/training_test.h"

namespace ember {
namespace {

enum class Result { Hurts, Stuns, Moves, Enrages };

struct Action {
    Hero::State Hero::*state;
    Result result;
    float enemyAt;   // metres ahead
    float cooldown;  // seconds
};

using enum Result;
const Action kActions[3][6] = {
    {{&Hero::state_Melee_NormalAttack, Hurts, 2.5f, 0},
     {&Hero::state_Avoid, Moves, 2.5f, 5},
     {&Hero::state_PillarFire, Hurts, 2, 16},
     {&Hero::state_Whirlwind, Hurts, 2.5f, 0},
     {&Hero::state_Earthquake, Stuns, 3.5f, 10},
     {&Hero::state_OmniSlash, Enrages, 2.5f, 20}},
    {{&Hero::state_Gunner_NormalAttack, Hurts, 7, 0},
     {&Hero::state_Sliding, Moves, 2.5f, 4},
     {&Hero::state_Grenade, Stuns, 6, 12},
     {&Hero::state_Nansa, Hurts, 2, 10},
     {&Hero::state_JumpAttack, Hurts, 3, 12},
     {&Hero::state_Turret, Hurts, 8, 1}},
    {{&Hero::state_Magician_NormalAttack, Hurts, 7, 0},
     {&Hero::state_Teleport, Moves, 2.5f, 10},
     {&Hero::state_Orb, Hurts, 6, 3},
     {&Hero::state_FireBird, Stuns, 7, 10},
     {&Hero::state_Hydra, Hurts, 9, 1},
     {&Hero::state_Meteo, Hurts, 6, 12}},
};

class Actions : public TrainingTest, public testing::WithParamInterface<eWeaponType> {
protected:
    Actions() { ground.Wield(GetParam()); }

    const Action& ActionOn(int button) const { return kActions[(static_cast<int>(GetParam()) - 1) / 2][button]; }

    void PlayOnce(int button) {
        const Action& action = ActionOn(button);
        const Hero::State& state = hero.*action.state;
        ground.Reset();
        const EnemyBase& enemy = ground.AddDummy(action.enemyAt);
        const Vec3 start = hero.Position();
        stat.nRecoveryMANA = 0;

        driver.Tap(button == 0 ? "NormalButton/icon/Button" : SkillButtonPath(button) + "/icon/Button");
        ASSERT_TRUE(In(state)) << "it must start in the frame of the press";
        EXPECT_FLOAT_EQ(stat.fMaxMP - stat.fCurMP, static_cast<float>(state->skillInfo.nNeedMP));
        EXPECT_EQ(state->skillInfo.nNeedMP > 0, button >= 2);
        ASSERT_TRUE(WaitFor(hero.state_Idle, 4));
        EXPECT_TRUE(hero.GetEntity().IsOnLayer("Player"));

        const auto shows = [&] {
            switch (action.result) {
                case Hurts: return enemy.currentHP < enemy.stat.nMaxHP;
                case Stuns: return enemy.currentHP < enemy.stat.nMaxHP && enemy.state == EnemyBase::State_Stun;
                case Moves: return glm::dot(hero.Position() - start, TrainingGround::Ahead()) > 4;
                default: return hero.bBersekShader;
            }
        };
        EXPECT_TRUE(driver.WaitUntil(shows, 4));
        EXPECT_FLOAT_EQ(state->skillInfo.fCoolTime, action.cooldown);
        if (action.cooldown > 5) {
            Press(button);
            EXPECT_TRUE(In(hero.state_Idle)) << "it must be refused while it cools";
        }
        EXPECT_TRUE(driver.WaitUntil([&] { return !state->isCoolTime; }, action.cooldown + 11));
        for (const auto& record : hero.GetEntity().GetAllInChildren<HeroWeaponInfo>())
            ADD_FAILURE() << record->GetEntity().Name() << " was left on";
    }
};

TEST_P(Actions, EveryButtonPlaysCostsStrikesAndCools) {
    for (int button = 0; button <= Hero::kSkillSlots; ++button) {
        // More often than any pool has prepared objects for it.
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(testing::Message() << "button " << button << ", round " << round);
            PlayOnce(button);
        }
    }
}

TEST_P(Actions, AHeldAttackRunsThroughItsComboAndEveryStepHits) {
    constexpr int kSteps[] = {4, 3, 5, 3, 4, 3};
    const int steps = kSteps[static_cast<int>(GetParam()) - 1];
    EnemyBase& enemy = ground.AddDummy(2);
    enemy.stat.fDebuffResist = 1;
    const auto code = [&] { return hero.AnimatorControl->GetInteger("state"); };

    Hold(0);
    driver.Step();
    for (int played = 0; played < 2 * steps; ++played) {
        const int step = 10 + played % steps;
        const Decimal before = enemy.currentHP;
        ASSERT_EQ(code(), step);
        ASSERT_TRUE(driver.WaitUntil([&] { return code() != step; }, 2));
        EXPECT_LT(enemy.currentHP, before) << "step " << step;
    }
    Hold(0, false);
    driver.Step();
    EXPECT_FALSE(In(hero.state_Idle)) << "the step plays to its end";
    EXPECT_TRUE(WaitFor(hero.state_Idle, 2));
}

TEST_P(Actions, AHeldSkillStartsAgainAtTheNextRestAfterItsCooldown) {
    for (int button = 1; button <= Hero::kSkillSlots; ++button) {
        SCOPED_TRACE(button);
        const Hero::State& state = hero.*ActionOn(button).state;
        if (&state == &hero.state_Whirlwind) continue;  // lasts while it is held
        ground.Reset();
        Hold(button);
        ASSERT_TRUE(WaitFor(state));
        ASSERT_TRUE(WaitFor(hero.state_Idle));
        ASSERT_TRUE(driver.WaitUntil([&] { return !state->isCoolTime || In(state); }));
        hero.RefillVitals();
        driver.SetStick({1, 0});
        driver.Wait(0.1f);
        driver.SetStick({0, 0});
        EXPECT_TRUE(WaitFor(state, 0.2f));
        Hold(button, false);
        EXPECT_TRUE(WaitFor(hero.state_Idle));
    }
}

TEST_P(Actions, TheAttackReachesEveryKindOfEnemyAndProp) {
    const bool melee = WeaponClassOf(GetParam()) == eWeaponType_DoubleHand;
    const auto attack = [&] {
        Press(0);
        driver.Wait(1.2f);
    };
    for (const auto& [kind, row] : LoadAsset("enemies/kinds.json").Members()) {
        const float touching = row.Get("radius", 0.5f) + 0.5f;
        for (const float distance : {touching, melee ? touching + 1.5f : 9}) {
            ground.Reset();
            const EnemyBase& enemy = ground.AddDummy(distance, 0, kind);
            attack();
            EXPECT_LT(enemy.currentHP, enemy.stat.nMaxHP) << kind << " at " << distance;
        }
    }
    for (const char* kind : {"Props/Jar", "Props/Crate"}) {
        ground.Reset();
        const Ref<Entity> prop = Instantiate(LoadTemplate(kind), hero.GetAroundPoint(melee ? 11 : 10));
        driver.Wait(0.1f);
        ASSERT_EQ(hero.PossibleTarget.size(), 1u);
        attack();
        EXPECT_TRUE(hero.PossibleTarget.empty()) << kind << " did not break";
        if (prop) prop->DestroyNow();
    }
}

// What stops a shot keeps the attack from turning there, and nothing else does: a low wall stops no shot, but the
// paladin must walk round it unless the blade reaches over. The pistols' bullets leave both hands, and one hand's clear
// line will do; the heavy gun's leave the right hand, so a pillar beside the line stops them where a middle ball
// passes.
TEST_P(Actions, TheAttackTurnsToWhatItsShotsReachAndHitsIt) {
    const Vec3 right = glm::cross(kUp, TrainingGround::Ahead());
    const auto solid = [&](float ahead, float across, Vec2 size, float top) {
        Entity& prop = Entity::Create("Prop").SetRotation(LookRotation(TrainingGround::Ahead()));
        prop.SetPosition(hero.Position() + TrainingGround::Ahead() * ahead + right * across);
        AddSolid(prop, size, Vec2(0), top);
        return Ref(prop);
    };
    const auto facing = [&](Vec3 direction) { return glm::dot(hero.GetEntity().Forward(), direction) > 0.95f; };
    const bool melee = WeaponClassOf(GetParam()) == eWeaponType_DoubleHand;

    // An enemy ahead behind the solid, and a farther one in the open to the right. The letters say, for each weapon
    // type in order, whether the solid hides the one ahead.
    struct Cover {
        float ahead, across;
        Vec2 size;
        float top;
        float enemyAt;
        const char* hides;
        const char* name;
        const char* kind = "Enemy_Skeleton01";
    };
    for (const Cover& cover : {
             Cover{2, 0, {4, 1}, 3, 4, "XXXXXX", "wall"},
             Cover{2, 0, {4, 1}, 0.66f, 4, "XX....", "low wall"},
             Cover{2, 0.75f, {1.2f, 1}, 3, 4, "XXXXXX", "pillar across the middle line"},
             Cover{2, 0.9f, {1.2f, 1}, 3, 4, "XX.XXX", "pillar across the middle line but clear of the left hand"},
             Cover{2, 1.1f, {1.2f, 1}, 3, 4, "...X..", "pillar beside the line on the right"},
             Cover{0.85f, 0, {4, 0.4f}, 3, 4, "XXXXXX", "wall against the hero"},
             Cover{0.75f, 0, {4, 0.4f}, 0.66f, 1.8f, "......", "low wall against the hero"},
             Cover{-0.7f, 0, {4, 0.4f}, 3, 4, "......", "wall at the hero's back"},
             // The keeper's body reaches in front of a post that it stands against, and takes the shots first.
             Cover{3.2f, 0, {0.6f, 0.2f}, 3, 4, "......", "post within a keeper's body", "Demon_Juggernaut"},
         }) {
        SCOPED_TRACE(cover.name);
        const bool hidden = cover.hides[static_cast<int>(GetParam()) - 1] == 'X';
        ground.Reset();
        Ref<Entity> prop = solid(cover.ahead, cover.across, cover.size, cover.top);
        const EnemyBase& ahead = ground.AddDummy(cover.enemyAt, 0, cover.kind);
        ground.AddDummy(0, 6);
        Hold(0);
        driver.Step();
        EXPECT_TRUE(facing(hidden ? right : TrainingGround::Ahead())) << "the enemy behind it is hidden: " << hidden;
        driver.Wait(1.5f);
        Hold(0, false);
        if (!hidden && (!melee || cover.enemyAt < 2.5f)) {
            EXPECT_LT(ahead.currentHP, ahead.stat.nMaxHP) << "it turned to an enemy that its shots do not reach";
        }
        WaitFor(hero.state_Idle);
        prop->DestroyNow();
    }

    // Only one behind a wall, near enough for the paladin's charge: the hero neither turns nor charges.
    ground.Reset();
    Ref<Entity> side = solid(0, 3, {4, 1}, 3);
    side->SetRotation(LookRotation(right));
    ground.AddDummy(0, 6);
    Press(0);
    EXPECT_TRUE(facing(TrainingGround::Ahead())) << "it turned to the wall";
    driver.Step();
    EXPECT_FALSE(In(hero.state_Charging)) << "it charged into the wall";
    WaitFor(hero.state_Idle);
    side->DestroyNow();
}

// A jar with a barrel or a wall just behind it, as in a room's corner, breaks under the held attack: the shots that
// reach the jar strike it, not the solid behind that they touch in the same moment. The hero may stand in the jar.
TEST_P(Actions, AHeldAttackBreaksAJarWithASolidJustBehindIt) {
    struct Corner {
        float jarAt, solidAt;
        Vec2 size;
        float top;
        const char* name;
    };
    for (const Corner& corner : {Corner{1.2f, 2.3f, {0.9f, 0.9f}, 1.2f, "a barrel a metre behind the jar"},
                                 Corner{0.8f, 1.7f, {4, 0.4f}, 3, "a wall behind the jar at the hero's hands"},
                                 Corner{0.2f, 1.2f, {4, 0.4f}, 3, "a wall behind the jar the hero stands in"}}) {
        SCOPED_TRACE(corner.name);
        ground.Reset();
        Entity& solid = Entity::Create("Prop").SetRotation(LookRotation(TrainingGround::Ahead()));
        solid.SetPosition(hero.Position() + TrainingGround::Ahead() * corner.solidAt);
        AddSolid(solid, corner.size, Vec2(0), corner.top);
        const Ref<Entity> jar =
            Instantiate(LoadTemplate("Props/Jar"), hero.Position() + TrainingGround::Ahead() * corner.jarAt);
        driver.Wait(0.1f);
        Hold(0);
        EXPECT_TRUE(driver.WaitUntil([&] { return hero.PossibleTarget.empty(); }, 3)) << "the jar did not break";
        Hold(0, false);
        WaitFor(hero.state_Idle);
        solid.DestroyNow();
        if (jar) jar->DestroyNow();
    }
}

// A foe that falls is done with: the held attack turns from its corpse to the next foe at once, whatever threw it.
TEST_P(Actions, AHeldAttackLeavesTheFallenForTheNextFoe) {
    const Vec3 right = glm::cross(kUp, TrainingGround::Ahead());
    EnemyBase& falling = ground.AddDummy(2);
    const EnemyBase& next = ground.AddDummy(0, 6);
    falling.currentHP = Decimal(1);
    Hold(0);
    ASSERT_TRUE(driver.WaitUntil([&] { return falling.IsDead(); }, 3));
    const auto listed = [&] { return std::ranges::count(hero.PossibleTarget, Ref(falling.GetEntity())) > 0; };
    int listedFrames = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        driver.Step();
        listedFrames += listed() ? 1 : 0;
    }
    EXPECT_EQ(listedFrames, 0) << "the corpse stayed a target";
    EXPECT_GT(glm::dot(hero.GetEntity().Forward(), right), 0.95f) << "it kept striking at the corpse";
    EXPECT_LT(next.currentHP, next.stat.nMaxHP);
    Hold(0, false);
}

// Held with the stick pushed, the attack walks the hero while nothing is in reach, and strikes once something is.
// With the stick let go it swings on where the hero faces.
TEST_P(Actions, AHeldAttackWithNothingInReachLetsTheHeroWalk) {
    const auto attacking = [&] { return hero.currentState == hero.NormalSlot; };
    const Vec3 start = hero.Position();
    driver.SetStick({1, 0});
    driver.Step();
    Hold(0);
    driver.Wait(0.6f);
    EXPECT_TRUE(In(hero.state_Movement));
    EXPECT_GT(Distance(hero.Position(), start), 3) << "the held attack pinned the hero";

    EnemyBase& enemy = ground.AddDummy(30);
    enemy.GetEntity().SetPosition(hero.Position() + hero.GetEntity().Forward() * 2.2f);
    EXPECT_TRUE(driver.WaitUntil(attacking, 0.5f)) << "it walked past a foe in reach";
    EXPECT_TRUE(driver.WaitUntil([&] { return enemy.currentHP < enemy.stat.nMaxHP; }, 3));

    enemy.GetEntity().DestroyNow();
    EXPECT_TRUE(WaitFor(hero.state_Movement, 2)) << "the attack went on with nothing left to strike";
    driver.SetStick({0, 0});
    EXPECT_TRUE(driver.WaitUntil(attacking, 0.5f)) << "let go, the stick leaves the held attack swinging";
    Hold(0, false);
}

// The only foe in reach hidden by what stands between, down a corridor with a rock wall along the hero's right hand, or
// behind a post: the held attack, the stick let go, steps out to where it strikes the foe instead of swinging at the
// stones for as long as the button is held, and it steps no farther than it must.
TEST_P(Actions, AHeldAttackStepsOutToStrikeAFoeThatAWallBesideOrAPostHides) {
    const Vec3 right = glm::cross(kUp, TrainingGround::Ahead());
    struct Hide {
        Vec3 at, facing;
        Vec2 size;
        float foeAt;
        const char* name;
    };
    for (const Hide& hide : {Hide{right * 0.7f + TrainingGround::Ahead(), right, {4, 0.4f}, 8, "wall on the right"},
                             Hide{TrainingGround::Ahead() * 2.0f, right, {0.6f, 0.6f}, 6, "post"}}) {
        SCOPED_TRACE(hide.name);
        ground.Reset();
        const Vec3 start = hero.Position();
        Entity& solid = Entity::Create("Prop").SetRotation(LookRotation(hide.facing));
        solid.SetPosition(start + hide.at);
        AddSolid(solid, hide.size, Vec2(0), 3);
        const EnemyBase& foe = ground.AddDummy(hide.foeAt);
        driver.Step();
        Hold(0);
        EXPECT_TRUE(driver.WaitUntil([&] { return foe.currentHP < foe.stat.nMaxHP; }, 4)) << "it never struck the foe";
        Hold(0, false);
        WaitFor(hero.state_Idle);
        const bool blade = WeaponClassOf(GetParam()) == eWeaponType_DoubleHand;
        EXPECT_TRUE(blade || Distance(Flat(hero.Position()), Flat(start)) < 2.5f)
            << "it walked on past the place to shoot from";
        solid.DestroyNow();
    }
}

// A target in the sight lines that no blow or shot of the hero's ever reaches, as a foe beyond the lava's rim once was,
// holds the attack only for a while: the stick then walks the hero on. Here the blows that reach the foe are forgotten
// as they land.
TEST_P(Actions, AHeldAttackSetsAsideATargetThatItNeverStrikes) {
    EnemyBase& untouched = ground.AddDummy(2);
    driver.Step();
    const Vec3 start = hero.Position();
    driver.SetStick({-1, 0});
    Hold(0);
    const auto walkedOn = [&] {
        untouched.fStruckByHeroAt = -1;
        return Distance(hero.Position(), start) > 3;
    };
    EXPECT_TRUE(driver.WaitUntil(walkedOn, 5)) << "the held attack kept the hero standing for a target it never struck";

    driver.SetStick({0, 0});
    Hold(0, false);
    WaitFor(hero.state_Idle);
}

// A gun or a wand turns to a foe as far off as its attack reaches, whose shots fly farther still: a gunner holding the
// attack after a kill must not fire on at the empty spot while the next foe stands in the open twelve metres off.
// Farther than that reach, the attack still fires where the hero faces.
TEST_P(Actions, AHeldRangedAttackTurnsToAFoeAsFarAsItReaches) {
    if (GetParam() <= eWeaponType_TwoHand) GTEST_SKIP() << "a blade reaches only what it walks up to";
    for (const auto& [right, turns] : {std::pair(12.0f, true), std::pair(13.5f, false)}) {
        SCOPED_TRACE(testing::Message() << right << " m to the right");
        ground.Reset();
        EnemyBase& foe = ground.AddDummy(0, right);
        Hold(0);
        const bool struck = driver.WaitUntil([&] { return foe.currentHP < foe.stat.nMaxHP; }, 3);
        Hold(0, false);
        EXPECT_EQ(struck, turns);
        WaitFor(hero.state_Idle);
    }
}

// Loot lying where the hero fights takes the press of the attack, and the button then held fights on: a player holding
// Space through a keeper's fight must not stand idle because a kill's drop had landed at his feet, whether the bag
// takes the item or, full, throws it back up.
TEST_P(Actions, AnAttackHeldOnFromAPickUpFights) {
    for (const bool fullBag : {false, true}) {
        SCOPED_TRACE(fullBag ? "full bag" : "room in the bag");
        ground.Reset();
        EnemyBase& foe = ground.AddDummy(ActionOn(0).enemyAt);
        if (fullBag) {
            while (Inventory::Instance()->GetRemainingNumNoramlSlot() > 0) GiveItem(3000);
        }
        const ItemPtr loot =
            ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(10000), 4, eRarity_Rare, false);
        ItemManager::Drop(loot, hero.Position(), 0);
        ASSERT_TRUE(driver.WaitUntil([&] { return static_cast<bool>(hero.FocusDropItem); }, 3));

        Hold(0);
        driver.Wait(0.1f);
        EXPECT_EQ(std::ranges::count(Record().MyItemList, loot), fullBag ? 0 : 1);
        EXPECT_FALSE(hero.currentState == hero.NormalSlot) << "the press that took the item also swung";
        EXPECT_TRUE(driver.WaitUntil([&] { return foe.currentHP < foe.stat.nMaxHP; }, 2.5f)) << "the held button idled";
        Hold(0, false);
        WaitFor(hero.state_Idle);
    }
}

// Pressed while the hero is frozen, the held attack starts once he thaws.
// The stick leaning the hero into a wall or a room's corner does not aim the held attack at the stones: the hero
// strikes the foe beside him, as a player pressing on into a niche while a foe hits him from the side expects.
TEST_P(Actions, AHeldAttackLeaningIntoAWallStrikesTheFoeBeside) {
    driver.SetStick({1, 0});
    driver.Wait(0.3f);
    const Vec3 way = hero.GetEntity().Forward();
    const Vec3 side = glm::cross(kUp, way);
    Entity& wall = Entity::Create("Prop").SetRotation(LookRotation(way));
    wall.SetPosition(hero.Position() + way * 1.0f);
    AddSolid(wall, {6, 0.4f}, Vec2(0), 3);
    driver.Wait(0.5f);
    ASSERT_LT(glm::dot(wall.Position() - hero.Position(), way), 0.9f) << "the hero is not pressed on the wall";

    EnemyBase& foe = ground.AddDummy(0);
    foe.GetEntity().SetPosition(hero.Position() + side * 1.9f - way * 0.6f);
    foe.currentHP = foe.stat.nMaxHP = Decimal(1'000'000);
    Hold(0);
    driver.Wait(1.5f);
    const Decimal early = foe.currentHP;
    driver.Wait(2.5f);
    EXPECT_LT(foe.currentHP, early) << "it swung at the wall after its first blow";
    EXPECT_GT(glm::dot(Flat(hero.GetEntity().Forward()), Normalized(Flat(foe.Position() - hero.Position()))), 0.8f);
    Hold(0, false);
    driver.SetStick({0, 0});
    wall.DestroyNow();
}

TEST_P(Actions, AButtonPressedDuringAFreezeStartsAtTheThaw) {
    for (int button = 0; button <= Hero::kSkillSlots; ++button) {
        SCOPED_TRACE(button);
        ground.Reset();
        stat.fCurMP = stat.fMaxMP;
        const EnemyBase& enemy = ground.AddDummy(2);
        Strike(1, DeBuffType_Frost);
        ASSERT_TRUE(hero.bFrost);
        Hold(button);
        driver.Step();
        EXPECT_TRUE(In(hero.state_Idle)) << "it acted while frozen";
        IHeroState* const action = button == 0 ? hero.NormalSlot : &hero.SkillSlot(button);
        EXPECT_TRUE(driver.WaitUntil([&] { return hero.currentState == action; }, 4)) << "it stood after the thaw";
        EXPECT_FALSE(hero.bFrost);
        if (button == 0) {
            EXPECT_TRUE(driver.WaitUntil([&] { return enemy.currentHP < enemy.stat.nMaxHP; }, 2));
        }
        Hold(button, false);
        driver.Wait(1);
    }
}

TEST_P(Actions, EveryButtonIsHeard) {
    const auto anythingSounds = [] {
        return std::ranges::any_of(FindComponents<SoundSource>(), [](const Ref<SoundSource>& source) {
            return source->channel == Channel::Effect && source->IsPlaying() && source->Length() > 0;
        });
    };
    for (int button = 0; button <= Hero::kSkillSlots; ++button) {
        ground.Reset();
        ASSERT_TRUE(driver.WaitUntil([&] { return !anythingSounds(); }, 10));
        Press(button);
        EXPECT_TRUE(driver.WaitUntil(anythingSounds, 0.8f)) << "button " << button;
        driver.Wait(5);
    }
}

using ActionPlates = TrainingTest;

// Loot name plates in the world pass under the action buttons: under the whole round plate, a locked slot's padlock
// included, and not only under the part that takes the touch.
TEST_F(ActionPlates, LootPlatesGiveWayToEveryPlateAndItsLock) {
    driver.Step();
    std::vector<std::string> plates = {PlatePath(kAttackPlate), PlatePath(kPotionPlate)};
    for (int slot = 1; slot <= Hero::kSkillSlots; ++slot) plates.push_back(SkillButtonPath(slot));
    for (int slot = 2; slot <= Hero::kSkillSlots; ++slot) {
        Ref<Entity> plate = driver.FindVisible(SkillButtonPath(slot));
        ASSERT_TRUE(plate) << slot;
        // As a slot whose skill is not bought shows.
        plate->Find("icon")->SetActive(false);
        plate->Find("Lock")->SetActive(true);
        plates.push_back(SkillButtonPath(slot) + "/Lock");
    }
    driver.Step();
    const ui::LayoutTree& layout = ui::Interface::Get().Layout();
    for (const std::string& path : plates) {
        const Ref<Entity> entity = driver.FindVisible(path);
        ASSERT_TRUE(entity) << path;
        const auto node = std::ranges::find(layout.Nodes(), entity.Get(), &ui::LayoutNode::entity);
        ASSERT_NE(node, layout.Nodes().end()) << path;
        const ui::Box box = (*node)->ScreenBox();
        EXPECT_TRUE(std::ranges::any_of(layout.KeptClear(), [&](const ui::Box& clear) {
            return glm::all(glm::lessThanEqual(clear.min, box.min)) && glm::all(glm::lessThanEqual(box.max, clear.max));
        })) << path;
    }
}

std::string WeaponName(const testing::TestParamInfo<eWeaponType>& info) {
    constexpr const char* kNames[] = {"Dual", "TwoHanded", "Pistols", "HeavyGun", "Wand", "Staff"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Weapons, Actions,
                         testing::Values(eWeaponType_DoubleHand, eWeaponType_TwoHand, eWeaponType_Pistol,
                                         eWeaponType_HeavyGun, eWeaponType_Wand, eWeaponType_Staff),
                         WeaponName);

}  // namespace
}  // namespace ember
