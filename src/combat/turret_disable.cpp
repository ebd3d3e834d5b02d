/*
 * Each switch-on clears the old state and starts Attack, which fires on a fixed schedule and then
 * hands over to Fade. Every shot asks the base class for a random target and, if there is one,
 * takes a flash and a bullet from the pools. Fade lowers the shared alpha to zero, switches the
 * entity off and takes it out of the hero's list.
 */
#include "combat/turret_disable.h"

#include "combat/object_pool.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "hero/hero_main.h"
#include "hero/hero_weapon_info.h"
#include "hero/skill_rules.h"
#include "platform/physics/body.h"
#include "platform/render/renderer.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr int kBursts = 3;
constexpr int kShotsPerBurst = 10;
constexpr float kBulletSpeed = 30;
constexpr float kRecoil = 0.25f;
constexpr float kFadePerSecond = 0.6f;

// The wait that ends `seconds` after the last one was due, not after the frame that ended it: at 60 frames a second
// every half-shot from 85 to 100 ms would otherwise last six frames, so that three levels of the rate of fire in four
// changed nothing.
Wait Until(float& due, float seconds) {
    // Due at 10.10 but resumed at 10.11, a wait of 0.10 asks for only 0.09 and still ends at
    // 10.20.
    due += seconds;
    return Seconds(due - Time::Now());
}

}  // namespace

void TurretDisable::OnEnable() {
    if (!MyInfo::Instance().GetSkillList(skillType_Sentry)) return;
    Enemies.clear();
    SetAlpha(1);
    _InitPos();
    Start(Attack());
}

Routine TurretDisable::Attack() {
    // Half a shot's time: a ratio of 0 gives 0.1 s, so ten shots take 2 s; a ratio of 0.5 gives
    // 0.075 s and 1.5 s.
    const float fSpeed2 = 0.05f + 0.05f * (1 - SubSkillRatio(skillType_Sentry, 1));
    co_await NextFrame();
    // Taken after the waited frame, so that the first wait counts from the first shot.
    float due = Time::Now();
    for (int burst = 0; burst < kBursts; ++burst) {
        if (burst > 0) co_await Until(due, 0.8f);
        for (int k = 0; k < kShotsPerBurst; ++k) {
            _Attack();
            co_await Until(due, fSpeed2);
            _InitPos();
            co_await Until(due, fSpeed2);
        }
    }
    Start(Fade());
}

void TurretDisable::_Attack() {
    Entity& head = *RotateTransform;
    if (!Aim(head)) return;
    SoundManager::Instance()->PlaySound("Gun_Mucine", false);
    const ObjectPool& pools = *ObjectPool::Instance();
    pools.Effect_Muzzle01->Take(DummyPosition->Position(), head.Rotation());
    // When the pool gives no bullet, the shot still flashes and recoils.
    if (const Ref<Entity> bullet = pools.Bullet01->Take(DummyPosition->Position(), head.Rotation())) {
        HeroWeaponInfo& record = *bullet->Get<HeroWeaponInfo>();
        record.bSkillDamage = true;
        record.hitEffectType = HitType_None;
        record.fWeaponDmgRatio = 0.3f;
        record.Attacker = Hero::Instance()->GetEntity();
        record.fAddDmgRatio = SubSkillRatio(skillType_Sentry, 2);
        bullet->Get<Body>()->SetVelocity(head.Forward() * kBulletSpeed);
    }
    head.SetLocalPosition(-head.Forward() * kRecoil);
}

void TurretDisable::_InitPos() {
    RotateTransform->SetLocalPosition(kZero);
}

Routine TurretDisable::Fade() {
    bFade = true;
    co_await Seconds(1.5f);
    while (fAlpha > 0) {
        co_await NextFrame();
        // The floor of zero keeps the last step from overshooting; from 1 the fade takes about
        // 1.67 s.
        SetAlpha(std::max(0.0f, fAlpha - kFadePerSecond * Time::Delta()));
    }
    GetEntity().SetActive(false);
    if (heroMain) std::erase(heroMain->TurretList, Ref<Entity>(GetEntity()));
}

void TurretDisable::SetAlpha(float alpha) {
    fAlpha = alpha;
    for (const Ref<Renderer>& renderer : rd) renderer->material.SetFloat("_TexAlpha", fAlpha);
}

}  // namespace ember
