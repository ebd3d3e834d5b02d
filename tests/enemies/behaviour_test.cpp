/*
 * Checks how enemies wake, chase, shoot, choose a target, suffer debuffs, die and flash when hit,
 * by running the game and reading their fields. A test spawns enemies through the yard, acts on
 * them with a blow or a clip event sent by name, lets the driver pass time, then compares states,
 * distances or materials. Debuffs and aggro share the one blow behind yard.Hit(), so a value
 * written there stays until it is overwritten. Many waits are set to end just before or just after
 * a timed effect does, so changing one can move its check to the other side of that end.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "combat/object_pool.h"
#include "combat/projectile_missile_disable.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/renderer.h"
#include "support/yard_test.h"

namespace ember {
namespace {

class BehaviourTest : public YardTest {
protected:
    // Comes back at the moment the weapon's hit area opens, so that a debuff applied next
    // interrupts a real swing. If no swing comes within 5 s the test is marked as failed, yet the
    // orc is still returned and the caller runs on.
    EnemyBase& OrcInMidSwing() {
        EnemyBase& orc = yard.Spawn("Enemy_MaskedOrc", 2);
        EXPECT_TRUE(driver.WaitUntil([&] { return HitArea(orc).IsActive(); }, 5));
        return orc;
    }

    // Sets only the kind of debuff. Stun time, knock-back force and the like must already be in
    // the shared blow, and the kind stays in it for whatever the yard's blow is used for next.
    void Debuff(EnemyBase& enemy, DeBuffType debuff) {
        yard.Hit().debuffType = debuff;
        enemy.SetDebuff(yard.Hit());
    }

    // The child is dereferenced unchecked, so this suits only enemies that have a "Coll_Weapon"
    // below them.
    static Entity& HitArea(EnemyBase& enemy) { return *enemy.GetEntity().Find("Coll_Weapon"); }
    static float DistanceToHero(const EnemyBase& enemy) { return Distance(enemy.Position(), HeroPosition()); }
};

TEST_F(BehaviourTest, SleepsUntilTheHeroComesNearAndGivesUpWhenLeftBehind) {
    const Vec3 start = HeroPosition();
    EnemyBase& orc = yard.Spawn("Enemy_MaskedOrc", 26);
    driver.Wait(3);
    EXPECT_EQ(orc.state, State_NONE);
    EXPECT_FALSE(orc.collider->IsEnabled());

    // The orc stands 26 m from the start, so 8 m forward leaves 18 m between them: near enough to
    // wake it, too far for it to fight.
    yard.MoveHero(start + TrainingGround::Ahead() * 8.0f);
    driver.Wait(1.5f);
    EXPECT_EQ(orc.state, State_Idle);
    EXPECT_TRUE(Reaches(orc, State_Patrol, 30));
    EXPECT_FALSE(orc.bCombating);

    // Measured from where the orc is now, since its patrol may have taken it away from the place
    // where it was spawned.
    yard.MoveHero(orc.Position() - TrainingGround::Ahead() * 7.0f);
    EXPECT_TRUE(Reaches(orc, State_Chase));
    // Some 46 m from where the orc was spawned, far beyond the 18 m at which it woke.
    yard.MoveHero(start - TrainingGround::Ahead() * 20.0f);
    EXPECT_TRUE(Reaches(orc, State_NONE, 1));
    driver.Wait(0.1f);
    EXPECT_TRUE(Hero::Instance()->CombatEnemies.empty());
}

// Woken at 14 m, past its find range of about 12 m, a monster that has never struck stays where it stands.
TEST_F(BehaviourTest, WokenBeyondItsFindRangeItWaitsForTheHeroToComeNearer) {
    // Kept because both later moves are measured from here, not from wherever the hero stands by
    // then: 12 m forward leaves 14 m to the orc, and 17 m leaves 9 m, inside its find range.
    const Vec3 start = HeroPosition();
    EnemyBase& orc = yard.Spawn("Enemy_MaskedOrc", 26);
    driver.Wait(1);
    const Vec3 home = orc.Position();

    yard.MoveHero(start + TrainingGround::Ahead() * 12.0f);
    driver.Wait(3);
    EXPECT_EQ(orc.state, State_Idle);
    EXPECT_FALSE(orc.bCombating);
    EXPECT_LT(Distance(orc.Position(), home), 0.1f);

    yard.MoveHero(start + TrainingGround::Ahead() * 17.0f);
    EXPECT_TRUE(Reaches(orc, State_Chase, 2));
}

TEST_F(BehaviourTest, AShooterWalksAroundAWallBeforeItShoots) {
    Entity& ground = *FindEntity("TrainingGround");
    Entity& wall = ground.AddChild("Wall").SetLayer("Wall").SetRotation(LookRotation(TrainingGround::Ahead()));
    // In the wall's own frame the box is 10 m wide and fills the depth from 1.5 to 2.5 m, so the
    // bat has to go some 5 m to the side to get past an end.
    wall.Add<BoxCollider>(Vec3(10, 3, 1), Vec3(0, 1.5f, 2));
    // Switching the surface off and on makes it take in the wall, which was added after the ground
    // was set up. Without this, paths would still lead straight through.
    ground.Get<NavSurface>()->SetEnabled(false);
    ground.Get<NavSurface>()->SetEnabled(true);

    EnemyBase& bat = yard.Spawn("Enemy_RedBat", 4.5f);
    const Vec3 start = bat.Position();
    ASSERT_TRUE(Reaches(bat, State_Attack));
    // A bat that shot from its starting place would have moved hardly at all. Four metres can only
    // come from walking round.
    EXPECT_GT(Distance(bat.Position(), start), 4);
}

// A wall's end a hand's breadth off the line to the hero: a thin line passes it, the bat's spit bursts on it.
TEST_F(BehaviourTest, AShooterWhoseLineGrazesAWallsEndWalksClearBeforeItShoots) {
    Entity& ground = *FindEntity("TrainingGround");
    Entity& wall = ground.AddChild("Wall").SetLayer("Wall").SetRotation(LookRotation(TrainingGround::Ahead()));
    // The box is 4 m wide and centred 2.1 m to one side, so it spans -4.1 to -0.1 m across: its
    // end stops 0.1 m short of the middle line.
    wall.Add<BoxCollider>(Vec3(4, 3, 1), Vec3(-2.1f, 1.5f, 2.5f));
    ground.Get<NavSurface>()->SetEnabled(false);
    ground.Get<NavSurface>()->SetEnabled(true);

    EnemyBase& bat = yard.Spawn("Enemy_RedBat", 5.5f);
    const Vec3 start = bat.Position();
    ASSERT_TRUE(Reaches(bat, State_Attack));
    // One metre is enough here, since the bat need only step clear of the wall's end, not walk
    // round the whole of it.
    EXPECT_GT(Distance(bat.Position(), start), 1);
}

TEST_F(BehaviourTest, TargetsWhoeverHasHurtItMostAndFallsBackWhenTheyAreGone) {
    EnemyBase& orc = yard.SpawnStill("Enemy_MaskedOrc", 5);
    const Ref<Entity> hero = Hero::Instance()->GetEntity();
    const Ref<Entity> ally = Entity::Create("Ally");
    // Adds one attacker's damage to the orc's table and has it choose again at once. Damage adds
    // up over calls: hero 10 and ally 10 is a tie that the hero keeps, and one more point makes
    // the ally 11 and the target.
    const auto hurtBy = [&](const Ref<Entity>& attacker, int damage) {
        yard.Hit().Attacker = attacker;
        yard.Hit().nDamage = damage;
        orc.ApplyAggro(yard.Hit());
        orc.SetTargetByAggro();
        return orc.Target;
    };
    EXPECT_EQ(hurtBy(hero, 10), hero);
    EXPECT_EQ(hurtBy(ally, 10), hero) << "a tie keeps the earlier attacker";
    EXPECT_EQ(hurtBy(ally, 1), ally);
    orc.AttackerDie(*ally);
    EXPECT_EQ(orc.Target, hero);

    // With the table emptied, the hero has no damage to his name. The ally is then destroyed
    // without AttackerDie being called, so the orc must notice by itself that its target is gone
    // and turn to the hero without an entry for him.
    orc.aggroTable.clear();
    EXPECT_EQ(hurtBy(ally, 1), ally);
    ally->DestroyNow();
    orc.SetTargetByAggro();
    EXPECT_EQ(orc.Target, hero);
}

TEST_F(BehaviourTest, AStunClosesTheHitAreaAndNoCriticalHitBreaksIt) {
    EnemyBase& orc = OrcInMidSwing();
    yard.Hit().fStunTime = 2;
    Debuff(orc, DeBuffType_Stun);
    // Time for the stun to take hold, and short enough that the swing would not have closed the
    // area by itself.
    driver.Wait(0.05f);
    EXPECT_FALSE(HitArea(orc).IsActive());

    // High enough to make the blow critical, which the assertion on bCritDamage below confirms.
    // Without that, an unbroken stun would prove nothing.
    Record().stat.fCritProb = 1000;
    // The kind set by Debuff is still in the shared blow. Left there, the strike could stun the
    // orc afresh and hide a stun that had been broken.
    yard.Hit().debuffType = DeBuffType_NONE;
    yard.StrikeDownTo(orc, 0.9f);
    ASSERT_TRUE(yard.Hit().bCritDamage);
    // About 1.75 s into a stun of 2 s, so the orc must still be held. It then has 2 s more to
    // attack again.
    driver.Wait(1.7f);
    EXPECT_EQ(orc.state, State_Stun);
    ASSERT_TRUE(Reaches(orc, State_Attack, 2));

    // The same critical blow does interrupt an orc that is not stunned, and a second one during
    // that reaction leads to the separate state State_HitNHit.
    yard.StrikeDownTo(orc, 0.9f);
    EXPECT_EQ(orc.state, State_Hit);
    driver.Wait(0.1f);
    yard.StrikeDownTo(orc, 0.9f);
    EXPECT_EQ(orc.state, State_HitNHit);
    EXPECT_TRUE(Reaches(orc, State_Idle, 1));
}

TEST_F(BehaviourTest, ASlowChillsAndWearsOff) {
    EnemyBase& orc = OrcInMidSwing();
    // Speed and shader are noted before the first slow, as they are what must come back at the
    // end.
    const float speed = orc.agent->speed;
    const Shader ownLook = orc.renderers.front()->material.shader;
    Record().stat.fColdEffectProb = 100;
    Debuff(orc, DeBuffType_Slow);
    driver.Wait(2);
    Debuff(orc, DeBuffType_Slow);
    driver.Wait(2);
    // Here the first slow is 4 s old and the second 2 s. The speed is half, not a quarter, so the
    // two do not multiply, and 1.2 s later it is whole again, so their times are not added either.
    EXPECT_FLOAT_EQ(orc.agent->speed, speed / 2) << "a second slow starts the first over, and does not add to it";
    EXPECT_EQ(orc.renderers.front()->material.shader, Shader::Cold);
    driver.Wait(1.2f);
    EXPECT_FLOAT_EQ(orc.agent->speed, speed);
    EXPECT_EQ(orc.renderers.front()->material.shader, ownLook);
}

TEST_F(BehaviourTest, AKnockBackShovesVisiblyUnlessItIsImmune) {
    EnemyBase& orc = yard.SpawnStill("Enemy_MaskedOrc", 3);
    Debuff(orc, DeBuffType_NuckbackConstat);
    driver.Wait(0.5f);
    const float shovedTo = DistanceToHero(orc);
    // Spawned at 3 m, so it must have been pushed by more than 0.6 m.
    EXPECT_GT(shovedTo, 3.6f);
    // The shove is over by now: the body is kinematic again and back on its usual layer, where
    // later blows expect to find it.
    EXPECT_TRUE(orc.rg->IsKinematic());
    EXPECT_TRUE(orc.GetEntity().IsOnLayer("Coll_Enemy"));

    // With full resistance the same blow must not move the orc at all, hence the comparison with
    // the exact distance from before.
    orc.stat.fDebuffResist = 1;
    Debuff(orc, DeBuffType_NuckbackConstat);
    driver.Wait(0.5f);
    EXPECT_FLOAT_EQ(DistanceToHero(orc), shovedTo);
}

// Two and a half times the game's hardest blow, and a pull towards a point behind the wall.
TEST_F(BehaviourTest, AThrowOrAPullStopsAtTheFaceOfAWall) {
    constexpr float kWallFace = 4;
    for (const DeBuffType debuff : {DeBuffType_NuckbackConstat, DeBuffType_Magnet}) {
        SCOPED_TRACE(debuff == DeBuffType_Magnet ? "pull" : "throw");
        yard.Clear();
        const Vec3 ahead = TrainingGround::Ahead();
        Entity& wall = Entity::Create("Wall").SetLayer("Wall");
        // The box is 1 m deep and centred on the wall's position, so half a metre is added to
        // bring its near face to 4 m. The orc at 3 m has one metre to travel before it meets it.
        wall.SetPosition(HeroPosition() + ahead * (kWallFace + 0.5f)).SetRotation(LookRotation(ahead));
        wall.Add<BoxCollider>(Vec3(10, 3, 1), Vec3(0, 1.5f, 0));
        EnemyBase& orc = yard.SpawnStill("Enemy_MaskedOrc", 3);
        yard.Hit().fNuckBackForce = 1250;
        // The pull draws towards the blow's own position, here 8 m out and well behind the wall.
        // The throw uses the force set above instead.
        yard.Hit().GetEntity().SetPosition(HeroPosition() + ahead * 8.0f);
        Debuff(orc, debuff);
        driver.Wait(1);
        EXPECT_LT(DistanceToHero(orc), kWallFace);
        // The next round builds its own wall in the same place.
        wall.DestroyNow();
    }
}

TEST_F(BehaviourTest, APullWhoseReactionIsLostStillEnds) {
    EnemyBase& orc = yard.Spawn("Enemy_MaskedOrc", 1.8f);
    // Keeps the orc from attacking at once, so that the pull can begin while it is idle and the
    // attack comes only afterwards.
    orc.fAttackDelay = 3;
    ASSERT_TRUE(Reaches(orc, State_Idle));
    driver.Wait(0.1f);
    Debuff(orc, DeBuffType_Magnet);
    // The pull frees the body to be moved. Going into State_Attack then cuts the reaction short,
    // so the restoring of body and layer must not depend on that reaction playing to its end.
    EXPECT_FALSE(orc.rg->IsKinematic());
    ASSERT_TRUE(Reaches(orc, State_Attack));
    driver.Step();
    EXPECT_TRUE(orc.rg->IsKinematic());
    EXPECT_TRUE(orc.GetEntity().IsOnLayer("Coll_Enemy"));
}

TEST_F(BehaviourTest, LateClipEventsNeitherArmNorReviveACorpse) {
    // Each kind is paired with an event that its handler must accept. Most would arm a weapon or
    // launch something if the enemy were alive.
    const std::pair<const char*, const char*> lateEvents[]{{"Enemy_MaskedOrc", "Enable_Coll_NormalAttack"},
                                                           {"Enemy_TreeScorpion", "Defense"},
                                                           {"Enemy_DK_DarkDragon", "StartFire"},
                                                           {"Enemy_DK_HumanBear", "StartJumpAttack"},
                                                           {"Enemy_DK_NightSinger", "Shot"},
                                                           {"Demon_Evil", "WhirlWind"}};
    for (const auto& [kind, event] : lateEvents) {
        yard.Clear();
        EnemyBase& enemy = yard.SpawnStill(kind, 1.5f);
        yard.StrikeDownTo(enemy, 0);
        // Holds the corpse at 1.5 m, within reach of the hero, so that a blow cannot fail to land
        // merely because the body was flung away.
        enemy.rg->SetKinematic(true);
        // Checked so that an event name nobody answers to cannot let the rest pass with nothing
        // having run.
        EXPECT_TRUE(enemy.GetEntity().Send(event));
        EXPECT_FALSE(HeroGetsHurt(2)) << kind;
        EXPECT_TRUE(enemy.IsDead()) << kind;
    }
}

// A corpse darkens as it falls, so that it never reads as a foe standing still, whichever way it lies.
TEST_F(BehaviourTest, ACorpseDarkensAsItFalls) {
    for (const char* kind : {"Enemy_Skeleton01", "Enemy_MaskedOrc"}) {
        yard.Clear();
        EnemyBase& enemy = yard.SpawnStill(kind, 3);
        // The highest red value over all the body's renderers, so a single part left bright is
        // enough to fail.
        const auto brightest = [&] {
            float most = 0;
            for (const Ref<Renderer>& body : enemy.renderers) most = std::max(most, body->material.color.r);
            return most;
        };
        const float alive = brightest();
        yard.StrikeDownTo(enemy, 0);
        driver.Wait(1);
        EXPECT_LT(brightest(), alive * 0.5f) << kind;
    }
}

// A corpse is drawn from its crowd mesh from the moment it falls, however few others are about, and its killer from
// its coarse one still.
TEST_F(BehaviourTest, ACorpseIsDrawnFromItsCrowdMeshAsSoonAsItFalls) {
    for (const char* kind : {"Enemy_Skeleton01", "Enemy_MaskedOrc"}) {
        yard.Clear();
        EnemyBase& enemy = yard.SpawnStill(kind, 3);
        EnemyBase& other = yard.SpawnStill(kind, 4);
        // Which of its meshes each of the body's renderers is drawn from in the main picture.
        const auto kinds = [](EnemyBase& drawn) {
            std::vector<std::string> names;
            // A draw is matched to its renderer by the address of the material, not by its
            // contents, since two enemies of one kind may look alike. Any mesh that is neither the
            // crowd one nor the full one counts as coarse.
            const DrawList list = Global<RenderScene>().Collect(*Camera::Main());
            for (const Ref<SkinnedRenderer>& body : drawn.GetEntity().GetAllInChildren<SkinnedRenderer>())
                for (const MeshDraw& draw : list.meshes)
                    if (draw.material == &body->material)
                        names.emplace_back(draw.mesh == body->crowd.get()  ? "crowd"
                                           : draw.mesh == body->mesh.get() ? "full"
                                                                           : "coarse");
            return names;
        };
        // Each() also holds for an empty list, so a body that is not drawn at all must be ruled
        // out separately, both here and after the death.
        ASSERT_FALSE(kinds(enemy).empty()) << kind;
        EXPECT_THAT(kinds(enemy), testing::Each(std::string("coarse"))) << kind;
        yard.StrikeDownTo(enemy, 0);
        driver.Step();
        EXPECT_THAT(kinds(enemy), testing::Each(std::string("crowd"))) << kind;
        EXPECT_FALSE(kinds(enemy).empty()) << kind;
        // The living neighbour is the control: its mesh must not change because a corpse lies
        // beside it.
        EXPECT_THAT(kinds(other), testing::Each(std::string("coarse"))) << kind;
    }
}

// A boss's broad shot flashes on the hero's body where it strikes, not a metre beside it, so that the flash gives way
// to the hero as the bursts on its place do.
TEST_F(BehaviourTest, ABossShotFlashesWhereItMeetsTheHero) {
    constexpr float kKeptRadius = 0.55f;
    const auto burstsShown = [] {
        std::vector<Vec3> places;
        for (const Ref<ProjectileMissileDisable>& shot :
             ObjectPool::Instance()->GetEntity().GetAllInChildren<ProjectileMissileDisable>()) {
            if (shot->ExpolsionEffect && shot->ExpolsionEffect->IsActive())
                places.push_back(shot->ExpolsionEffect->Position());
        }
        return places;
    };
    for (const auto& [kind, event] :
         {std::pair("Demon_Juggernaut", "Punch"), std::pair("Demon_Necromancer", "FireBall")}) {
        yard.Clear();
        EnemyBase& boss = yard.SpawnStill(kind, 6);
        // The event is sent straight to the boss, without the attack that would have turned it, so
        // it has to face the hero first.
        boss.LookAtTarget();
        for (int shot = 0; shot < 2; ++shot) {
            ASSERT_TRUE(boss.GetEntity().Send(event));
            ASSERT_TRUE(driver.WaitUntil([&] { return !burstsShown().empty(); }, 2)) << kind;
            driver.Wait(0.05f);  // till the drawn shot catches up with the struck one
            const Vec3 burst = burstsShown().front();
            // Only the distance along the ground counts, since a burst at chest height is still on
            // the body.
            EXPECT_LT(glm::length(Flat(burst - HeroPosition())), kKeptRadius) << kind << " shot " << shot;
            // Lets this burst go out. Were it still showing, the wait for the next shot would end
            // at once and measure the old one.
            driver.Wait(1.5f);
        }
    }
}

// A shot whose time is up is gone from sight at once, though its trail fades behind it: it must not fly on unseen and
// strike a hero who stands beyond its reach. A mage's bolt struck 5 m past where it vanished, and a queen's 6 m.
TEST_F(BehaviourTest, AShotStrikesOnlyWithinItsReach) {
    constexpr float kHeroRadius = 0.45f;
    // Finds the first pooled shot whose timer runs, or an empty reference if there is none. It is
    // called right after the event, with no step between, so the shot is still at its starting
    // point with its whole flight ahead.
    const auto shotInFlight = [] {
        for (const Ref<ProjectileMissileDisable>& shot :
             ObjectPool::Instance()->GetEntity().GetAllInChildren<ProjectileMissileDisable>()) {
            if (shot->bTimer) return shot;
        }
        return Ref<ProjectileMissileDisable>();
    };
    for (const auto& [kind, event] : {std::pair("Enemy_Lich", "Shot"), std::pair("Enemy_GoblinWizard", "Shot"),
                                      std::pair("Enemy_RedBat", "Shot"), std::pair("Enemy_Queen", "Shot")}) {
        for (const bool within : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", kind, within ? "within its reach" : "beyond it"));
            yard.Clear();
            EnemyBase& caster = yard.SpawnStill(kind, 4);
            ASSERT_TRUE(caster.GetEntity().Send(event));
            const Ref<ProjectileMissileDisable> shot = shotInFlight();
            ASSERT_TRUE(shot);
            const Vec3 velocity = shot->rg->Velocity();
            // The way the centre flies before its time is up, plus the shot's own radius. At 10
            // m/s for 0.8 s with a radius of 0.3 m, that is 8.3 m.
            const float reach = glm::length(velocity) * shot->DisableTime + shot->Sibling<SphereCollider>()->Radius();
            // With a reach of 8.3 m the hero stands at 7.3 m to be hit, or at 9.05 m to be missed:
            // his own radius is added, and 0.3 m to spare.
            const float from = within ? reach - 1 : reach + kHeroRadius + 0.3f;
            const Vec3 place = shot->Position() + Normalized(Flat(velocity)) * from;
            yard.MoveHero(Vec3(place.x, HeroPosition().y, place.z));
            // Watches for a second longer than the shot lives, to catch one that flies on after it
            // has vanished.
            EXPECT_EQ(HeroGetsHurt(shot->DisableTime + 1), within) << "reach " << reach;
        }
    }
}

// A blow flashes red, then grey that fades, and the body is its own again within an eighth of a second. Blows that
// follow each other closely, as under a held attack, flicker over a keeper's colours instead of holding it grey.
TEST_F(BehaviourTest, AHitFlashesOnceInFullButAStreamOfHitsOnlyFlickers) {
    const auto strike = [&](EnemyBase& enemy) {
        yard.StrikeDownTo(enemy, 0.9f);
        enemy.Start(enemy.ApplyFlash());
    };
    // The strength counts only while the flash shader is on, because the material may keep an old
    // value after its own shader is back.
    const auto flash = [](const EnemyBase& enemy) {
        const Material& material = enemy.renderers.front()->material;
        return material.shader == Shader::Flash ? material.hitStrength : 0.0f;
    };
    const auto red = [](const EnemyBase& enemy) { return enemy.renderers.front()->material.hitColor.g == 0; };

    EnemyBase& orc = yard.SpawnStill("Enemy_MaskedOrc", 3);
    strike(orc);
    driver.Step();
    EXPECT_FLOAT_EQ(flash(orc), 1) << "a single blow shows in full";
    EXPECT_TRUE(red(orc));
    driver.Wait(0.05f);
    EXPECT_FALSE(red(orc));
    EXPECT_GT(flash(orc), 0.4f);
    EXPECT_LT(flash(orc), 1);
    driver.Wait(0.1f);
    EXPECT_EQ(flash(orc), 0);
    EXPECT_FALSE(orc.isFlashing);

    yard.Clear();
    EnemyBase& keeper = yard.SpawnStill("Demon_Juggernaut", 4);
    // The two extremes start at the wrong ends of the range, so the first frame measured replaces
    // both.
    float sum = 0, faintest = 1, strongest = 0;
    int frames = 0;
    for (int blow = 0; blow < 30; ++blow) {
        strike(keeper);
        for (int frame = 0; frame < 6; ++frame, ++frames) {
            driver.Step();
            sum += flash(keeper);
            // The first ten blows are left out of the extremes, as the first may still show in
            // full before the stream is recognised. They do count towards the average, which
            // covers all 180 frames.
            if (blow < 10) continue;
            faintest = std::min(faintest, flash(keeper));
            strongest = std::max(strongest, flash(keeper));
        }
    }
    EXPECT_LT(sum / frames, 0.15f) << "on average";
    EXPECT_LT(strongest, 0.4f) << "a blow among many";
    // Guards the other side: a keeper that stopped flashing altogether would pass both limits
    // above.
    EXPECT_GT(strongest - faintest, 0.1f) << "each blow still shows";
    driver.Wait(0.2f);
    EXPECT_EQ(flash(keeper), 0);
}

}  // namespace
}  // namespace ember
