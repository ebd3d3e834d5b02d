/*
 * Splits a ranged attack in two: the private Begin_Attack override is the start, and public
 * methods without parameters put the shots in flight when the animation reaches them. The gunner
 * alone also overrides Process_Attack and keeps counters as members, so its attack has state that
 * outlasts a single call.
 */
#pragma once

#include "allies/friend_base.h"

// The mercenaries with bows and guns. Their clips' events fire the shots.
namespace ember {

class SoundSource;

class Friend_Archer : public FriendBase {
public:
    Friend_Archer();
    void OnCreate() override;
    void Shot();
    void MultiShot();

    Ref<Entity> ArrowStartPos;

private:
    void Begin_Attack() override;

    Ref<SoundSource> bowSound;
};

class Friend_Hunter : public FriendBase {
public:
    Friend_Hunter();
    void OnCreate() override;
    void OnDestroy() override;
    void Shot();
    void ChipShot();

    Ref<Entity> effect_spark;
    Ref<Entity> effect_Attack01_01, effect_Attack01_02;  // Each holds its arrow, "coll_arrow".
    Ref<Entity> ArrowStartPos;

private:
    void Begin_Attack() override;
    Routine _ChipShot();
    // The arrow comes by reference, so the caller must already have one; ratio and speed are set
    // per call.
    void Loose(Entity& arrow, float damageRatio, float speed);

    Vec3 vInitFoward{0};
    bool bAttack01 = true;
};

class Friend_Gunner : public FriendBase {
public:
    Friend_Gunner();
    void Reload_Normal();
    void Shot_Normal();
    void Shot_Rocket();
    void Shot_Bomb();

    Ref<Entity> muzzle_Bomb, sound_ReloadBullet;
    Ref<Entity> BulletStartPos, dummy_Bomb;
    std::vector<Ref<Entity>> dummy_Rockets;

private:
    void Begin_Attack() override;
    Routine Process_Attack() override;

    int nCount_NormalShot = 0;
    bool bEndNormalShot = false;
    int nRocketIndex = 0;
};

}  // namespace ember
