/*
 * Links entities to the agents of a Detour crowd. SetDestination plans a route and writes it
 * straight into the agent's corridor. BeforeCrowd brings outside moves, arrival and speed limits
 * to the agent, and AfterCrowd copies the agent's position and heading back to the entity. The two
 * share `lastPosition`, which shows whether something else has moved the entity since. A negative
 * `seat` means there is no agent to read or write.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/navigation/navigation_system.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

constexpr int kCorridorLength = 255;  // The crowd's limit; it plans the rest on the way.
// Lets an agent arrive even when its stopping distance is 0.
constexpr float kArrivalDistance = 0.1f;
constexpr float kSlowestFacingSpeed = 0.3f;

NavigationSystem& System() {
    return Global<NavigationSystem>();
}
Vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

// When the crowd steers by velocity, the target is that velocity, and it forgets the corridor.
void Halt(dtCrowdAgent& agent) {
    agent.targetState = DT_CROWDAGENT_TARGET_VELOCITY;
    agent.targetRef = 0;
    std::fill_n(agent.targetPos, 3, 0.0f);
}

}  // namespace

void CrowdMember::OnEnable() {
    System().Join(*this);
}
void CrowdMember::OnDisable() {
    System().Leave(*this);
}

// Moves the entity even when no walkable spot is near, and then returns false. The entity sits
// `baseOffset` above the mesh, while the crowd gets the point without it.
bool NavAgent::Warp(Vec3 point) {
    const auto spot = System().Nearest(point, NavigationSystem::kSnapDistance);
    GetEntity().SetPosition(spot ? spot->point + kUp * baseOffset : point);
    if (IsActiveAndEnabled()) System().Seat(*this, spot ? spot->point : point);
    return spot.has_value();
}

bool NavAgent::SetDestination(Vec3 point) {
    if (!IsActiveAndEnabled()) return false;
    // The route must start where the entity is now, and the old path goes first so that a failure
    // leaves the agent halted.
    FollowEntity();
    ResetPath();
    destination = point;
    stopped = false;
    status = PathStatus::Invalid;
    if (seat < 0) return false;

    dtCrowdAgent& agent = System().AgentAt(seat);
    const auto route = System().FindRoute({agent.corridor.getFirstPoly(), ToVec(agent.npos)}, point);
    status = route.status;
    if (status == PathStatus::Invalid) return false;
    // The corridor may hold only the start of a long route. `targetRef` names the route's real
    // last polygon, so the crowd can tell that more is to be planned.
    agent.corridor.setCorridor(&route.end.x, route.polygons.data(),
                               std::min<int>(route.polygons.size(), kCorridorLength));
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetRef = route.polygons.back();
    agent.targetReplanTime = 0;
    std::copy_n(&route.end.x, 3, agent.targetPos);
    hasPath = true;
    return true;
}

// Searches for a path anew on each call and adds up its legs.
float NavAgent::RemainingDistance() const {
    if (!hasPath) return 0;
    const auto corners = Navigation::FindPath(Position(), destination).corners;
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

void NavAgent::ResetPath() {
    hasPath = false;
    if (seat < 0) return;
    dtCrowdAgent& agent = System().AgentAt(seat);
    // Shrinks the corridor to the polygon the agent stands on.
    agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
    Halt(agent);
}

Vec3 NavAgent::Velocity() const {
    return seat < 0 ? kZero : ToVec(System().AgentAt(seat).vel);
}

void NavAgent::SetVelocity(Vec3 value) {
    if (seat >= 0) std::copy_n(&value.x, 3, System().AgentAt(seat).vel);
}

void NavAgent::LeftCrowd() {
    hasPath = stopped = false;
}

void NavAgent::FollowEntity() {
    // AfterCrowd stored the position it left, so a difference means that other code moved the
    // entity.
    if (Position() != lastPosition) System().MoveTo(*this, Position() - kUp * baseOffset);
}

void NavAgent::BeforeCrowd(float seconds) {
    FollowEntity();
    if (seat < 0) return;
    dtCrowdAgent& agent = System().AgentAt(seat);
    // Halt dropped the target while the agent was stopped, so walking on needs a new plan.
    if (hasPath && !stopped && agent.targetState == DT_CROWDAGENT_TARGET_VELOCITY) SetDestination(destination);
    const float left = Distance(Flat(ToVec(agent.npos)), Flat(ToVec(agent.corridor.getTarget())));
    // More than one corner ahead means the way still bends, so a goal close by behind a wall does
    // not count as reached.
    if (hasPath && !stopped && agent.ncorners <= 1 && left <= std::max(stoppingDistance, kArrivalDistance)) {
        ResetPath();
        SetVelocity(kZero);
    }
    const bool walking = hasPath && !stopped;
    if (!walking) Halt(agent);
    // Never so fast as to pass the goal within the frame.
    agent.params.maxSpeed = walking ? std::clamp(left / seconds, 0.01f, std::max(speed, 0.01f)) : 0;
    // At least enough to reach full speed in a quarter of a second.
    agent.params.maxAcceleration = std::max(acceleration, speed * 4);
    agent.params.updateFlags =
        walking ? DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OBSTACLE_AVOIDANCE : 0;
    // The limit can drop at once: with 0.05 left and a frame of 0.02 seconds it is 2.5. A faster
    // velocity from the last frame is cut here rather than left to braking.
    if (const Vec3 velocity = ToVec(agent.vel); walking && Length(velocity) > agent.params.maxSpeed)
        SetVelocity(Normalized(velocity) * agent.params.maxSpeed);
}

// Needs a seat, since the index is used without a check.
void NavAgent::AfterCrowd(float seconds) {
    const dtCrowdAgent& agent = System().AgentAt(seat);
    Entity& self = GetEntity();
    Vec3 position = ToVec(agent.npos) + kUp * baseOffset;
    // While physics throws the entity, its height is the body's business.
    if (!body) body = self.Get<Body>();
    if (body && !body->IsKinematic()) position.y = self.Position().y;
    if (SqrDistance(position, self.Position()) > 1e-8f) self.SetPosition(position);
    // Read back from the entity, because moves below 0.0001 are not written and FollowEntity
    // compares exactly.
    lastPosition = self.Position();

    const Vec3 heading = Flat(ToVec(agent.vel));
    if (angularSpeed > 0 && hasPath && !stopped && Length(heading) > kSlowestFacingSpeed)
        self.SetRotation(RotateTowards(self.Rotation(), LookRotation(heading), angularSpeed * seconds));
}

// The crowd pushes overlapping members apart evenly; an obstacle's share is taken back here.
void NavObstacle::BeforeCrowd(float) {
    // A push counts from 0.001 units, measured level, so a difference in height alone is no push.
    const bool pushed = seat >= 0 && SqrLength(Flat(ToVec(System().AgentAt(seat).npos) - Position())) > 1e-6f;
    if (pushed || Position() != lastPosition) System().MoveTo(*this, Position());
}

}  // namespace ember
