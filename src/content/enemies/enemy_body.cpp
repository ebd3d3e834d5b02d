/*
 * Builds the body that the kinds share from a row of the table: model, animation counts, corpse
 * dissolve, shadow, collider, physics, navigation, tuning, hit areas and named points.
 * BuildEnemyBody runs the steps on an entity that already carries the kind's component, and leaves
 * the hit areas and both navigation parts switched off. Hit areas become weapons through
 * MakeHarmful, which scales the row's ratio by the share that MonsterBlowShare reads.
 */
#include <algorithm>

#include "combat/dissolve.h"
#include "content/enemies/enemy_parts.h"
#include "enemies/enemy_health_bar.h"
#include "enemies/enemy_weapon_info.h"
#include "enemies/escort_leaders.h"
#include "enemies/surroundings.h"
#include "enemies/whirl_reach.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/core/assets.h"
#include "platform/modelling/model.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// On level ground shots fly at chest height, and must not pass over a spider.
constexpr float kLowestTarget = 1.7f;
// Stops a thrown body within a few metres.
constexpr float kDrag = 4;
// Burns a corpse away in a little under the time for which it stays.
constexpr float kDissolveSpeed = 0.16f;

float Square(float value) {
    return value * value;
}

// Counts codes that follow one another from `firstCode`, and stops at the first gap or at ten.
// Were the first code 20, clips of codes 20, 21 and 23 would count as 2, so a model's variants
// must be numbered without holes.
int CountVariants(const Controller& controller, int firstCode) {
    int count = 0;
    while (count < 10 && controller.HasCode("state", firstCode + count)) ++count;
    return count;
}

void AddModel(EnemyBase& enemy, const EnemyRow& row) {
    Entity& root = enemy.GetEntity();
    const Controller& controller = AttachCharacter(root, "enemies/" + row.name).GetController();
    enemy.NumAnimation_Idle = CountVariants(controller, EnemyBase::kIdleCode);
    enemy.NumAnimation_Attack = CountVariants(controller, EnemyBase::kAttackCode);
    enemy.NumAnimation_Skill = CountVariants(controller, EnemyBase::kSkillAttackCode);
    enemy.NumAnimation_Hit = CountVariants(controller, EnemyBase::kHitCode);
    enemy.NumAnimation_Die = CountVariants(controller, EnemyBase::kDieCode);

    // The character must be attached by now, since the "Model" child is used at once, without a
    // check. The rim, the escort leader and the dissolve below share this one renderer.
    const Ref<Renderer> skin = root.Find("Model")->Get<Renderer>();
    if (row.rim) {
        skin->material.shader = Shader::Rim;
        skin->material.rimColor = *row.rim;
        skin->material.rimPower = 3;
    }
    // The cast looks at the live component: an escort in the row has no effect on a kind that is
    // not an EscortLeader.
    if (auto* leader = dynamic_cast<EscortLeader*>(&enemy)) {
        leader->rimMaterialRend = {skin};
        for (const std::string& junior : row.escort) leader->juniorSoldier.push_back(EnemyTemplate(junior));
    }

    auto& dissolve = root.Add<Dissolve>();
    dissolve.MeshRenderer = {skin};
    dissolve.dissolveShader = Shader::Dissolve;
    dissolve.dissolvePattern = Texture::Load("dissolve");
    dissolve.dissolveSpeed = kDissolveSpeed;
    AddBlobShadow(root, row.radius * 1.5f);
}

void AddPhysique(Entity& root, const EnemyRow& row) {
    // The row's height is a wish: a spider 0.8 high with radius 0.5 gets 1.7, and a squat body 1.8
    // high with radius 1 gets 2, as a capsule cannot be lower than its two round ends. Centring it
    // at half the height puts its foot on the entity's origin.
    const float height = std::max({row.height, kLowestTarget, 2 * row.radius});
    root.SetTag("Enemy").SetLayer("Coll_Enemy");
    root.Add<CapsuleCollider>(row.radius, height, kUp * height * 0.5f);
    // A kinematic body is not moved by forces, so the drag counts only once that is switched off.
    root.Add<Body>(
        Body::Setup{.mass = row.mass, .drag = kDrag, .kinematic = true, .gravity = false, .freezeRotation = true});

    // The state machine switches one of the two on.
    auto& agent = root.Add<NavAgent>();
    agent.speed = row.speed;
    // Both take the same size, so the enemy fills the same room in the crowd whichever of them is
    // on.
    for (CrowdMember* member : std::initializer_list<CrowdMember*>{&agent, &root.Add<NavObstacle>()}) {
        member->radius = row.radius;
        member->height = height;
        member->SetEnabled(false);
    }
}

void AddHitArea(Entity& area, const HitAreaRow& row) {
    constexpr float kHeight = 2.4f;
    area.SetActive(false);
    // The scale is the reach itself, so a reach of 3 shows the effect at three times its size.
    if (!row.effect.empty()) AddEffect(area, row.effect).GetEntity().SetLocalScale(Vec3(row.reach));
    // The box starts at the enemy's origin and runs forward from the ground up: width 2 and reach
    // 3 cover 1 to each side, 0 to 3 ahead and 0 to 2.4 high. The sphere is centred 1 above the
    // ground.
    Collider& ahead = row.width > 0 ? MakeHarmful(area.Add<BoxCollider>(Vec3(row.width, kHeight, row.reach),
                                                                        Vec3(0, kHeight, row.reach) * 0.5f),
                                                  row.harm)
                                    : MakeHarmful(area.Add<SphereCollider>(row.reach, kUp), row.harm);
    if (row.whirlReach <= 0) return;
    auto& whirl = area.Add<WhirlReach>();
    whirl.spinCode = row.whirlCode;
    whirl.ahead = ahead;
    // This sphere needs no MakeHarmful, because the harm record and the layer sit on the entity
    // that both colliders share.
    whirl.around = area.Add<SphereCollider>(row.whirlReach, kUp).SetTrigger();
}

// Ranges are stored squared: an attackRange of [1, 2.5] becomes 1 and 6.25. A row without
// findRange or "ranged" leaves the component's own values for them as they are.
void Tune(EnemyBase& enemy, const EnemyRow& row) {
    if (row.findRange) enemy.fFindRange = Square(*row.findRange);
    enemy.fChaseMinTime = row.chaseTime.x;
    enemy.fChaseMaxTime = row.chaseTime.y;
    enemy.fAttackMinRange = Square(row.attackRange.x);
    enemy.fAttackMaxRange = Square(row.attackRange.y);
    enemy.fAttackDelay = row.attackDelay;
    enemy.ProbabilitySkill = row.skillChance;
    enemy.fDissolveWaitTime = row.dissolveWait;
    enemy.crushType = row.crush;
    if (!row.ranged) return;
    enemy.bRangeAttack = true;
    enemy.fRangeAttackMinRange = Square(row.ranged->range.x);
    enemy.fRangeAttackMaxRange = Square(row.ranged->range.y);
    enemy.fMinRetryRangeAttackSec = row.ranged->pause.x;
    enemy.fMaxRetryRangeAttackSec = row.ranged->pause.y;
    enemy.fRangeAttackProb = row.ranged->chance;
}

}  // namespace

// Read on the first call and then kept, so a change to the table shows only after a restart.
float MonsterBlowShare() {
    static const float share = LoadAsset("tables/curves.json")["MonsterBlowShare"].AsFloat();
    return share;
}

// Adds a new record at every call, so call it once for an entity. With a share of 0.4, a ratio of
// 1.5 would be stored as 0.6. Without frost the debuff fields keep their defaults.
Collider& MakeHarmful(Collider& collider, const Harm& harm) {
    auto& record = collider.GetEntity().SetLayer("Coll_EnemyWeapon").Add<EnemyWeaponInfo>();
    record.fDamageRatio = harm.ratio * MonsterBlowShare();
    record.soundType = harm.sound;
    record.bSkillDamage = harm.skill;
    if (harm.frost > 0) {
        record.debuffType = DeBuffType_Frost;
        record.fFrostTime = harm.frost;
    }
    return collider.SetTrigger();
}

void BuildEnemyBody(EnemyBase& enemy, const EnemyRow& row) {
    Entity& root = enemy.GetEntity();
    AddModel(enemy, row);
    AddPhysique(root, row);
    Tune(enemy, row);
    // The children take their names from the row's keys. The kinds' wiring looks children up by
    // name afterwards, so renaming a key means changing the string there too.
    for (const auto& [name, area] : row.areas) AddHitArea(root.AddChild(name), area);
    for (const auto& [name, place] : row.points) root.AddChild(name).SetLocalPosition(place);

    // These marks go by the row's height, not by the raised height of the collider: for a height
    // of 2 they stand at 1.2 and 2.1, and the health bar at 2.5.
    enemy.HitPostion = root.AddChild("HitPostion").SetLocalPosition(kUp * row.height * 0.6f);
    enemy.StatusPostion = root.AddChild("StatusPostion").SetLocalPosition(kUp * (row.height + 0.1f));
    enemy.HealthBarPrefab = LoadTemplate(EnemyHealthBar::kTemplatePath);
    enemy.HealthBarOffset = kUp * (row.height + 0.5f);
    // Only ever widens the bar: a radius of 0.4 asks for 0.8, and a kind that has set a larger
    // size keeps it.
    enemy.HealthBarSize = std::max(enemy.HealthBarSize, 2 * row.radius);
}

}  // namespace ember
