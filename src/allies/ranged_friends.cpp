/*
 * Gives three allies their ranged attacks. Begin_Attack chooses an attack code and passes it to
 * Strike; the handlers registered by name in the constructors then release the shots while the
 * attack runs. Most projectiles come from the shared ObjectPool, so what a shot needs is written
 * into them each time. Archer and hunter do this through Arm, while the gunner names himself as
 * attacker on rockets and bombs.
 */
#include "allies/ranged_friends.h"

#include "allies/ally_shots.h"
#include "combat/arrow_normal_disable.h"
#include "combat/object_pool.h"
#include "enemies/enemy_bomb_disable.h"
#include "enemies/enemy_rocket_disable.h"
#include "game/sound/sound_manager.h"
#include "hero/hero.h"
#include "hero/hero_weapon_info.h"
#include "platform/audio/sound_source.h"
#include "platform/core/draw.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"

namespace ember {
namespace {

// The codes belong to each ally separately: 30 is the hunter's spray and also the gunner's rocket.
constexpr int kFanCode = 21, kChipShotCode = 30, kRocketCode = 30, kBombCode = 40;
constexpr int kShotsInABurst = 10;
constexpr float kArrowSpeed = 20;

// Writes all four fields at every shot, because a reused arrow would otherwise keep those of its
// previous shooter.
void Arm(HeroWeaponInfo& record, Entity& shooter, float damageRatio, bool pierces) {
    record.Attacker = shooter;
    record.bFriendWeapon = true;
    record.fWeaponDmgRatio = damageRatio;
    record.bThrough = pierces;
}

}  // namespace

Friend_Archer::Friend_Archer() {
    Handle("Shot", &Friend_Archer::Shot);
    Handle("MultiShot", &Friend_Archer::MultiShot);
}

void Friend_Archer::OnCreate() {
    FriendBase::OnCreate();
    fAggroRatio = 0.4f;
    bowSound = Sibling<SoundSource>();
}

void Friend_Archer::Begin_Attack() {
    Strike(Random::Range(0, 4) == 0 ? kFanCode : kAttackCode);
}

void Friend_Archer::Shot() {
    Entity& self = GetEntity();
    const auto arrow = Launch(*ObjectPool::Instance()->ArrowNormal, self, ArrowStartPos->Position(), self.Rotation(),
                              self.Forward() * kArrowSpeed);
    // Without an arrow the bow stays silent as well.
    if (!arrow) return;
    Arm(*arrow->Get<HeroWeaponInfo>(), self, 0.35f, false);
    arrow->Get<ArrowNormalDisable>()->SetTarget(Target);
    bowSound->Play();
}

void Friend_Archer::MultiShot() {
    // The callback stamps the fan's arrows as piercing with a ratio of 0.3, against 0.35 and no
    // piercing for the single shot.
    LooseFan(*ObjectPool::Instance()->ArrowNormal, GetEntity(), ArrowStartPos->Position(), kArrowSpeed,
             [this](HeroWeaponInfo& record) { Arm(record, GetEntity(), 0.3f, true); });
    bowSound->Play();
}

Friend_Hunter::Friend_Hunter() {
    Handle("Shot", &Friend_Hunter::Shot);
    Handle("ChipShot", &Friend_Hunter::ChipShot);
}

// An arrow in flight must not turn when the hunter does.
void Friend_Hunter::OnCreate() {
    FriendBase::OnCreate();
    for (const auto& effect : {effect_Attack01_01, effect_Attack01_02}) effect->SetParent(nullptr);
}

// The effects were taken out of the hunter's hierarchy in OnCreate, so they do not go with him and
// must be destroyed here. Either may already be gone.
void Friend_Hunter::OnDestroy() {
    FriendBase::OnDestroy();
    for (const auto& effect : {effect_Attack01_01, effect_Attack01_02})
        if (effect) effect->Destroy();
}

void Friend_Hunter::Begin_Attack() {
    const bool sprays = Random::Range(0, 5) == 0;
    Strike(sprays ? kChipShotCode : kAttackCode);
    if (sprays) {
        // Each arrow of the spray turns the hunter, so the first direction is kept as the centre
        // for all of them.
        vInitFoward = GetEntity().Forward();
        Start(_ChipShot());
    } else {
        effect_spark->SetActive(true);
    }
}

Routine Friend_Hunter::_ChipShot() {
    co_await Seconds(Random::Range(1.3f, 2.0f));
    // The spray is ended by this timer. The state is tested because the attack may have been
    // broken off during the wait.
    if (state == eFriendState::State_Attack) FinishAttack();
}

void Friend_Hunter::Shot() {
    // The flag is used up by the shot: if set, it picks the first effect, and later shots take the
    // second until it is set again.
    Entity& effect = *(std::exchange(bAttack01, false) ? effect_Attack01_01 : effect_Attack01_02);
    effect.SetActive(false).SetPosition(ArrowStartPos->Position()).SetRotation(GetEntity().Rotation()).SetActive(true);
    Loose(*effect.Find("coll_arrow"), 0.5f, 45);
}

void Friend_Hunter::ChipShot() {
    const Ref<Entity> holder =
        ObjectPool::Instance()->Friend_Hunter_Arrow->Take(ArrowStartPos->Position(), GetEntity().Rotation());
    if (!holder) return;
    // Turned from the stored direction and not the current one: 20 degrees followed by 15 gives
    // 15, where adding up would give 35. It must precede Loose, which sends the arrow along the
    // hunter's forward.
    GetEntity().SetRotation(LookRotation(Euler(0, static_cast<float>(Random::Range(-28, 28)), 0) * vInitFoward));
    Entity& arrow = *holder->Find("coll");
    Loose(arrow, 0.3f, 35);
    arrow.Get<HeroWeaponInfo>()->bSkillDamage = true;
}

void Friend_Hunter::Loose(Entity& arrow, float damageRatio, float speed) {
    // Moved while inactive and then switched on, so a reused arrow starts afresh at the bow.
    arrow.SetActive(false).SetPosition(ArrowStartPos->Position()).SetRotation(GetEntity().Rotation()).SetActive(true);
    Arm(*arrow.Get<HeroWeaponInfo>(), GetEntity(), damageRatio, true);
    arrow.Get<Body>()->SetVelocity(GetEntity().Forward() * speed);
    arrow.Get<ArrowNormalDisable>()->SetTarget(nullptr);
    SoundManager::Instance()->PlaySound("NorArrow");
}

Friend_Gunner::Friend_Gunner() {
    Handle("Reload_Normal", &Friend_Gunner::Reload_Normal);
    Handle("Shot_Normal", &Friend_Gunner::Shot_Normal);
    Handle("Shot_Rocket", &Friend_Gunner::Shot_Rocket);
    Handle("Shot_Bomb", &Friend_Gunner::Shot_Bomb);
}

// Beyond the follow range he returns to the hero instead of attacking. Otherwise one code is drawn
// from four entries, of which kAttackCode fills two.
void Friend_Gunner::Begin_Attack() {
    if (SqrDistanceTo(Hero::Instance()->Position()) > fMaxFollowRange)
        state = eFriendState::State_Follow;
    else
        Strike(DrawFrom(std::array{kRocketCode, kBombCode, kAttackCode, kAttackCode}));
}

Routine Friend_Gunner::Process_Attack() {
    while (state == eFriendState::State_Attack) {
        if (AttackClipEnded()) FinishAttack();
        // Shot_Normal raises the flag at the tenth bullet and this loop acts on it. Losing the
        // target ends the burst too, and in both cases the count starts again from 0.
        if (!Target || bEndNormalShot) {
            nCount_NormalShot = 0;
            bEndNormalShot = false;
            FinishAttack();
        }
        co_await NextFrame();
    }
}

void Friend_Gunner::Reload_Normal() {
    sound_ReloadBullet->SetActive(true);
}

void Friend_Gunner::Shot_Normal() {
    // The target is sought again for each bullet, so a burst can pass on to another enemy. Turning
    // comes before the launch, which uses the gunner's rotation and forward.
    Target = GetTarget();
    LookAt(Target);
    Entity& self = GetEntity();
    ObjectPool::Instance()->Friend_Muzzle->Take(BulletStartPos->Position(), self.Rotation());
    Launch(*ObjectPool::Instance()->Friend_Bullet, self, BulletStartPos->Position(), self.Rotation(),
           self.Forward() * 45.0f);
    SoundManager::Instance()->PlaySound("Gun_Revolver02");
    if (++nCount_NormalShot >= kShotsInABurst) bEndNormalShot = true;
}

void Friend_Gunner::Shot_Rocket() {
    const auto& candidates = Hero::Instance()->PossibleTarget;
    // The rocket draws its own target from the hero's candidates and leaves Target alone. The
    // drawn reference may be empty even if the list is not, hence the test after it.
    const Ref<Entity> target = candidates.empty() ? nullptr : DrawFrom(candidates);
    if (!target) return FinishAttack();
    LookAt(target);
    const Vec3 tube = dummy_Rockets[nRocketIndex]->Position();
    // The tubes take turns: with three of them the index runs 0, 1, 2, 0. There must be at least
    // one, as the remainder by 0 is undefined.
    nRocketIndex = (nRocketIndex + 1) % static_cast<int>(dummy_Rockets.size());
    const Ref<Entity> rocket = ObjectPool::Instance()->Friend_Rocket->Take(tube, GetEntity().Rotation());
    if (!rocket) return;
    rocket->Get<EnemyRocketDisable>()->SetTarget(target);
    rocket->Get<EnemyRocketDisable>()->heroweaponinfo->Attacker = GetEntity();
}

void Friend_Gunner::Shot_Bomb() {
    // Target takes the result of the new search, while the earlier one is kept as a fallback: if
    // the search finds nobody, the bomb still goes to the enemy aimed at before.
    const Ref<Entity> earlier = std::exchange(Target, GetTarget());
    const Ref<Entity> target = Target ? Target : earlier;
    if (!target) return;
    LookAt(Target);
    muzzle_Bomb->SetActive(true);
    const Ref<Entity> bomb = ObjectPool::Instance()->Friend_Bomb->Take(dummy_Bomb->Position(), GetEntity().Rotation());
    if (!bomb) return;
    const auto flight = bomb->Get<EnemyBombDisable>();
    flight->Bomb(target, EnemyBombDisable::kAllyBomb, 40, 22);
    // A bomb may come without a damage record, so the attacker is named only where there is one.
    if (flight->heroweaponinfo) flight->heroweaponinfo->Attacker = GetEntity();
}

}  // namespace ember
