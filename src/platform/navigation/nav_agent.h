#pragma once

#include <optional>

#include "platform/navigation/nav_mesh.h"

namespace ember {

class Body;

// A place in the crowd, held while switched on and on the mesh.
class CrowdMember : public Component {
public:
    float radius = 0.5f;  // Times the entity's scale.
    float height = 2;

    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class NavigationSystem;
    int seat = -1;
    Vec3 lastPosition{0};  // Of the entity, when the crowd last looked or wrote.

private:
    virtual void BeforeCrowd(float seconds) = 0;
    virtual void AfterCrowd(float /*seconds*/) {}
    virtual void LeftCrowd() {}
};

// Walks its entity over the mesh, around other agents and obstacles. It follows when something else moves
// the entity. Every call is harmless while it is switched off, off the mesh or without a mesh.
class NavAgent : public CrowdMember {
public:
    float speed = 3.5f;
    float acceleration = 40;
    float angularSpeed = 720;  // Degrees a second; 0 leaves the facing to others.
    float stoppingDistance = 0;
    float baseOffset = 0;  // How far above the mesh the entity floats.

    // Moves the entity to the nearest point of the mesh and drops the path. With no mesh near, it moves
    // the entity to the point as given and answers false.
    bool Warp(Vec3 point);
    // Finds the path inside the call, and resumes a stopped agent.
    bool SetDestination(Vec3 point);
    // Until it arrives, or the path is reset.
    bool HasPath() const { return hasPath; }
    // Of the last destination.
    PathStatus Status() const { return status; }
    float RemainingDistance() const;
    void ResetPath();

    // A stopped agent keeps its path.
    void Stop() { stopped = true; }
    void Resume() { stopped = false; }
    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);

private:
    void BeforeCrowd(float seconds) override;
    void AfterCrowd(float seconds) override;
    void LeftCrowd() override;
    void FollowEntity();

    Vec3 destination{0};
    // The entity's own, looked up once rather than in every frame of a crowd of hundreds.
    Ref<Body> body;
    PathStatus status = PathStatus::Invalid;
    bool hasPath = false;
    bool stopped = false;
};

// Agents steer around it while it is switched on; nothing pushes it.
class NavObstacle : public CrowdMember {
private:
    void BeforeCrowd(float seconds) override;
};

}  // namespace ember
