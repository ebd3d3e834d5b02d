/*
 * Registers a template for each enemy class. RegisterKind takes the row's name from the class,
 * reads and checks the row at once, and stores it in the builder. When the builder runs, it adds
 * the component, has BuildEnemyBody make the common body, gives a boss its plan, and ends with the
 * Wire overload that fits the class. Wire looks up children by name, so it depends on the finished
 * body, and the strings here must match the names of those children.
 */
#include "combat/effect_lifetimes.h"
#include "combat/fragmenet.h"
#include "combat/linear_spike.h"
#include "content/enemies/enemy_parts.h"
#include "enemies/species/melee_bosses.h"
#include "enemies/species/melee_monsters.h"
#include "enemies/species/odd_monsters.h"
#include "enemies/species/ranged_bosses.h"
#include "enemies/species/ranged_monsters.h"
#include "enemies/species/unique_monsters.h"
#include "enemies/surroundings.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/audio/sound_source.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/modelling/model.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"

// One template for each row of the table. Wire() connects what a kind has beyond the common body.
namespace ember {
namespace {

Entity& Sound(Entity& root, const char* clip) {
    return AddOneShotSound(root, clip, clip);
}

// Plays once whenever it is switched on.
Entity& Flourish(Entity& root, const char* effect) {
    Entity& child = AddEffect(root, effect).GetEntity();
    child.Add<SelfParticleSystemDisable>();
    // Left off, so that it does not play before the kind's code asks for it.
    return child.SetActive(false);
}

// Unlike a flourish, the entity stays on and only the particles wait, so they are started through
// the returned system and not by switching the entity.
ParticleSystem& IdleEffect(Entity& parent, const char* effect) {
    ParticleSystem& particles = AddEffect(parent, effect);
    particles.playOnEnable = false;
    return particles;
}

// The "Spike" child is used without a check, so a boss that calls this must have one. The line and
// its sound sit on that child, and the sound waits to be started.
LinearSpike& SpikeLine(Boss& boss, std::string_view spike) {
    Entity& start = *boss.GetEntity().Find("Spike");
    start.Add<SoundSource>("Boss_Spike").playOnEnable = false;
    auto& line = start.Add<LinearSpike>();
    line.enemy = boss;
    line.spikeTemplate = EnemyTemplate(spike);
    return line;
}

// The fallback for kinds that need nothing beyond the common body: a kind without an overload of
// its own converts to EnemyBase and lands here. Overloads must stand above RegisterKind. One
// placed below it would not be found, and the kind would silently end up here, with its references
// unset.
void Wire(EnemyBase&, Entity&) {}

void Wire(Enemy_Queen& queen, Entity& root) {
    queen.MagicStartPos = root.Find("MagicStartPos");
}

void Wire(Enemy_RedBat& bat, Entity& root) {
    bat.Dummy = root.Find("Dummy");
}

void Wire(Enemy_GoblinWizard& wizard, Entity& root) {
    wizard.Dummy = root.Find("Dummy");
}

void Wire(Enemy_BraveArcher& archer, Entity& root) {
    archer.ArrowStartPos = root.Find("ArrowStartPos");
}

// The child is called "dummy" here, but "Dummy" for the bat and the wizard. Each string follows
// its own kind's child, so they cannot be made alike without renaming the child too.
void Wire(Enemy_Bomber& bomber, Entity& root) {
    bomber.dummy = root.Find("dummy");
}

void Wire(Enemy_FallenGuardian& guardian, Entity& root) {
    guardian.dummy = root.Find("dummy");
}

void Wire(Enemy_TreeScorpion& scorpion, Entity& root) {
    scorpion.effect_Guard = AddEffect(root, "enemy/scorpion_guard").GetEntity().SetActive(false);
}

void Wire(Enemy_Vulcan& vulcan, Entity& root) {
    constexpr int kPieces = 7;
    Entity& fragments = root.AddChild("Fragments");
    vulcan.frag = fragments.Add<Fragmenet>();
    for (int i = 0; i < kPieces; ++i) {
        // A spiral up the body, from large pieces to small.
        const float step = static_cast<float>(i);
        // Each piece turns 137 degrees further than the one before, so neighbours do not stand
        // above one another: 0, 137, 274, then 411, which is 51 again.
        const Quat turn = Euler(0, 137 * step, 0);
        Entity& piece = fragments.AddChild("Piece").SetLayer("GSW").SetActive(false);
        // Turning the offset as well as the piece sets it 0.35 out from the axis, facing outwards.
        // The first piece is at height 0.6 with scale 1.3, the seventh at 1.92 with scale 0.7.
        piece.SetLocalPose(turn * Vec3(0, 0.6f + 0.22f * step, 0.35f), turn, Vec3(1.3f - 0.1f * step));
        AttachModel(piece, "enemy_gear/magma_shard").material.shader = Shader::Fade;
        piece.Add<BoxCollider>(Vec3(0.4f));
        // These bodies are not kinematic. They hang in place only because the pieces are switched
        // off, and move freely once switched on.
        piece.Add<Body>(Body::Setup{.drag = 0.6f, .angularDrag = 1, .bounce = 0.2f});
    }
}

// Shared by the uniques that leap. The row must have an area "JumpAttack", which is used here
// without a check.
void WireLeap(LeapingUnique& leaper, Entity& root) {
    Entity& landing = AddEffect(root, "enemy/leap_landing").GetEntity().SetActive(false);
    landing.Add<SoundSource>("Leap_Land").positional = true;
    const Ref<Entity> shock = root.Find("JumpAttack");
    // Moves the hit area from the enemy to the landing effect, so that it goes wherever the effect
    // goes and cannot be active while the effect is off. It is itself still switched off, as
    // AddHitArea left it, so switching on the landing alone does not open it.
    shock->SetParent(landing, false);
    landing.Add<Explosion01Disable>().Coll = shock;
    leaper.effect_JumpAttack = landing;
    leaper.coll_JumpAttack = shock->Get<Collider>();
}

void Wire(Enemy_DK_DarkDragon& dragon, Entity& root) {
    WireLeap(dragon, root);
    dragon.FireParticle = IdleEffect(*root.Find("Maw"), "enemy/dragon_breath");
    // The reverse of other hit areas: AddHitArea switched the entity off, but the breath keeps its
    // entity on and has its collider off instead. Code that opens the breath must therefore enable
    // the collider.
    dragon.coll_Fire = root.Find("Coll_Fire")->SetActive(true).Get<Collider>();
    dragon.coll_Fire->SetEnabled(false);
    dragon.wingSound = Sound(root, "Dragon_Wing");
}

void Wire(Enemy_DK_DualBlade& duellist, Entity& root) {
    WireLeap(duellist, root);
    duellist.sound_Swing01 = Sound(root, "Boss_Swing01");
    duellist.sound_Swing02 = Sound(root, "Boss_Swing02");
    duellist.sound_Swing03 = Sound(root, "Boss_Swing01");
    duellist.sound_JumpAttack = Sound(root, "Boss_Jump");
    duellist.sound_Whirl = Sound(root, "Boss_Whirl");
    duellist.effect_Whirl = Flourish(root, "enemy/duellist_whirl");
}

void Wire(Enemy_DK_HumanBear& bear, Entity& root) {
    WireLeap(bear, root);
}

void Wire(Enemy_DK_NightSinger& singer, Entity& root) {
    singer.Effect = IdleEffect(root, "enemy/singer_song");
    singer.AttackSound = Sound(root, "Singer_Song");
}

// A template, so that it serves a class by its four field names alone and asks for no common base.
// Both feet use the same clip.
template <class Giant>
void WireStepsAndSwings(Giant& giant, Entity& root) {
    giant.FootStep_Left = Sound(root, "Boss_Step");
    giant.FootStep_Right = Sound(root, "Boss_Step");
    giant.Swing01 = Sound(root, "Boss_Swing01");
    giant.Swing02 = Sound(root, "Boss_Swing02");
}

void Wire(Demon_Juggernaut& boss, Entity& root) {
    WireStepsAndSwings(boss, root);
    // Its leap ends beside its target, not on top of it.
    root.Get<NavAgent>()->stoppingDistance = 2.2f;
    // References to children the body already has. Coll_JumpAttack is kept as an entity, not as a
    // collider, so it is opened by switching the whole child on.
    boss.Right_Hand = root.Find("Right_Hand");
    boss.JAttackeffect_Pos = root.Find("JAttackeffect_Pos");
    boss.Coll_JumpAttack = root.Find("Coll_JumpAttack");
    boss.Attack01 = Sound(root, "Boss_Grunt01");
    boss.Attack02 = Sound(root, "Boss_Grunt02");
    boss.Jump = Sound(root, "Boss_Jump");
    boss.Whirl = Sound(root, "Boss_Whirl");
    boss.effect_Whirl = Flourish(root, "enemy/juggernaut_whirl");
    boss.Die = Sound(root, "Boss_Fall");
}

void Wire(Demon_Cyclops& boss, Entity& root) {
    WireStepsAndSwings(boss, root);
    boss.Coll_Skill02 = root.Find("Coll_Skill02");
    // Needs a "Spike" child, as the other bosses with a spike line do; they differ only in the
    // template of the spike.
    boss.spike = SpikeLine(boss, "Spikes/Rock");
    boss.sound_Attack01 = Sound(root, "Boss_Grunt01");
    boss.sound_Attack02 = Sound(root, "Boss_Grunt02");
    boss.sound_Skill01 = Sound(root, "Boss_Grunt02");
    boss.sound_AttackStandby = Sound(root, "Boss_Whirl");
    boss.sound_Roar = Sound(root, "Boss_Roar");
    boss.sound_Die = Sound(root, "Boss_Fall");
}

void Wire(Demon_Evil& boss, Entity& root) {
    boss.Coll_WhirlWind = root.Find("Coll_WhirlWind");
    boss.spike = SpikeLine(boss, "Spikes/Hellfire");
    // Separate from Coll_WhirlWind: showing the whirlwind does not open its hit area, nor the
    // other way round.
    boss.effect_WhirlWind = Flourish(root, "enemy/evil_whirlwind");
    boss.effect_WarCry = Flourish(root, "enemy/evil_war_cry");
    boss.sound_Swing01 = Sound(root, "Boss_Swing01");
    boss.sound_Swing02 = Sound(root, "Boss_Swing02");
    boss.sound_Swing03 = Sound(root, "Boss_Whirl");
    boss.sound_WarCry = Sound(root, "Boss_Roar");
    boss.sound_Die = Sound(root, "Boss_Fall");
}

void Wire(Demon_Necromancer& boss, Entity& root) {
    boss.Left_Hand = root.Find("Left_Hand");
    boss.Coll_StaffStrike = root.Find("Coll_StaffStrike");
    // Moved 2 ahead of the boss, since a flourish otherwise starts at its origin.
    boss.effect_SttafStrike = Flourish(root, "enemy/staff_strike").SetLocalPosition(kForward * 2.0f);
    boss.sound_Attack01 = Sound(root, "Boss_Swing01");
    boss.sound_Skill01 = Sound(root, "Boss_Cast");
    boss.sound_Die = Sound(root, "Boss_Fall");
}

// The spike line is the only thing to connect, and it finds its start through the boss, so the
// root is not needed.
void Wire(Demon_FrozenMage& boss, Entity&) {
    boss.spike = SpikeLine(boss, "Spikes/Ice");
}

void Wire(Demon_GatlingGiant& boss, Entity& root) {
    boss.dummy_Shot = root.Find("dummy_Shot");
    boss.sound_Reload = Sound(root, "Gatling_Reload");
    boss.sound_Attack01 = Sound(root, "Boss_Swing02");
    boss.sound_Attack02F = Sound(root, "Gatling_Spin");
    boss.sound_Attack02T = Sound(root, "Gatling_Stop");
    boss.sound_ST = Sound(root, "Rocket_Launch");
    boss.sound_Die = Sound(root, "Boss_Fall");
}

void Wire(Demon_Wolf& boss, Entity& root) {
    // Ties this boss to another kind: Enemy_Wolf must keep its name and its place in
    // RegisterEnemyKinds.
    boss.SummonWolfPrefab = EnemyTemplate("Enemy_Wolf");
    boss.sound_Bite = Sound(root, "Wlof_Attack");
    boss.sound_Attack = Sound(root, "Boss_Swing01");
    boss.sound_Howl = Sound(root, "Boss_Howl");
    boss.sound_Buff = Sound(root, "Boss_Roar");
}

// A face whose clip the model lacks would hold the boss in that state for good.
void CheckFaces(const Boss& boss, const std::string& name) {
    // Takes the clips from the animator that came with the model, so it can run only after
    // BuildEnemyBody.
    const Controller& clips = boss.GetEntity().Get<Animator>()->GetController();
    for (size_t phase = 0; phase < boss.plan.size(); ++phase) {
        const Boss::Tactics& tactics = boss.plan[phase];
        // The three dice of a phase. A face that stands on several of them, or twice on one, is
        // reported each time.
        for (const Boss::Faces* faces : {&tactics.whileIdle.faces, &tactics.inRange, &tactics.whileChasing.faces}) {
            for (const Boss::eEnemyState face : *faces) {
                // Pass and Strike are not special attacks and have no code to look up here. The
                // test relies on the four specials having consecutive values.
                if (face < Boss::kSpecial1 || face > Boss::kSpecial4) continue;
                const int special = static_cast<int>(face) - static_cast<int>(Boss::kSpecial1);
                // Codes lie ten apart: Special1 is 50, and Special3 gives 50 + 10 * 2 = 70. A
                // missing clip is only logged, so the boss is still built.
                const int code = EnemyBase::kSpecial01Code + 10 * special;
                if (!clips.HasCode("state", code))
                    Log::Error("enemies/kinds.json: {}.tactics[{}]: \"Special{}\" has no clip of code {} in its model",
                               name, phase, special + 1, code);
            }
        }
    }
}

// Each kind's class names its row.
template <class Kind>
void RegisterKind(const Json& table) {
    // "ember::Enemy_Wolf" becomes "Enemy_Wolf". In a name without a colon, rfind gives npos, and
    // npos + 1 wraps to 0, which keeps the whole name. Renaming a class therefore means renaming
    // its row.
    const std::string qualified = TypeName(Kind());
    const std::string name = qualified.substr(qualified.rfind(':') + 1);
    // Read at registration and not in the builder, so a mistake in the table shows at once and not
    // when the enemy first appears.
    EnemyRow row = ReadEnemyRow(name, table[name]);
    // Fails when exactly one of the two holds: a boss without tactics, or tactics on a kind that
    // is no boss. The builder relies on this when it takes the boss's plan from the optional
    // without a check.
    if (std::is_base_of_v<Boss, Kind> != row.tactics.has_value())
        table[name]["tactics"].Fail(row.tactics ? "only a boss has tactics" : "a boss fights by its tactics");
    // The builder owns its name and row, because it is kept after this function and the table are
    // gone.
    RegisterTemplate("Enemy/" + name, [name, row = std::move(row)](Entity& root) {
        Kind& kind = root.Add<Kind>();
        BuildEnemyBody(kind, row);
        if constexpr (std::is_base_of_v<Boss, Kind>) {
            kind.ExitPortal = LoadTemplate("Dungeons/ExitPortal");
            kind.plan = *row.tactics;
            CheckFaces(kind, name);
        }
        // Comes last, as it looks up what the body made and changes some of it, such as the
        // juggernaut's stopping distance. The overload is chosen at compile time from the class.
        Wire(kind, root);
    });
}

// Registers the kinds one after another, in the order in which they are listed.
template <class... Kinds>
void RegisterKinds(const Json& table) {
    (RegisterKind<Kinds>(table), ...);
}

}  // namespace

// A new kind needs its class in one of these lists, a row of the same name in the table and, if it
// holds references of its own, a Wire overload.
void RegisterEnemyKinds() {
    const Json table = LoadAsset("enemies/kinds.json");
    RegisterKinds<Enemy_MaskedOrc, Enemy_MatPig, Enemy_Minotaur01, Enemy_Queen, Enemy_RedBat, Enemy_Skeleton01,
                  Enemy_Spider, Enemy_TreeMonster, Enemy_TreeScorpion, Enemy_UndeadWarrior, Enemy_Vulcan, Enemy_Werwolf,
                  Enemy_Wolf, Enemy_Yeti, Enemy_Bomber, Enemy_BraveArcher, Enemy_Cow, Enemy_FallenGuardian,
                  Enemy_FlyingGolem, Enemy_Gargoyle, Enemy_GoblinWizard, Enemy_Golem, Enemy_HellHound, Enemy_Lich,
                  Enemy_Champ_Gargoyle>(table);
    RegisterKinds<Enemy_DK_DarkDragon, Enemy_DK_DualBlade, Enemy_DK_Gargoyle, Enemy_DK_HumanBear, Enemy_DK_Mermaid,
                  Enemy_DK_NightSinger>(table);
    // The lists are handled alike: what makes a kind a boss is its base class, not the list in
    // which it stands.
    RegisterKinds<Demon_Juggernaut, Demon_Necromancer, Demon_Wolf, Demon_Cyclops, Demon_Evil, Demon_FrozenMage,
                  Demon_GatlingGiant>(table);
}

}  // namespace ember
