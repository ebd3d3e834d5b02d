#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace ember {

// On every entity of a pool.
class Pooled : public Component {
public:
    // The entity that it was last taken at; none when it was taken at a pose.
    Ref<Entity> takenAt;
};

// Prepared copies of one template, kept as children of the pool's entity. A copy is free whenever it is
// itself switched off. Its scale, its components' fields and its children's activity last between uses.
class Pool : public Component {
public:
    Pool(Template what, int size, bool mayGrow) : what(std::move(what)), size(size), mayGrow(mayGrow) {}

    // Poses a free copy, then activates it. None when all are in use and the pool may not grow.
    Ref<Entity> Take(Vec3 position, Quat rotation = kNoRotation);
    // At that entity's pose, which is recorded in Pooled::takenAt. The copy is not re-parented.
    Ref<Entity> Take(Entity& at);
    // Wherever the copy last stood.
    Ref<Entity> Take();
    void DisableAll();

    std::vector<Ref<Entity>> InUse() const;
    const Template& Source() const { return what; }

    void OnCreate() override { Prepare(); }

private:
    void Prepare();
    Pooled& AddCopy();
    Pooled* NextFree();
    Ref<Entity> TakePosed(Vec3 position, Quat rotation, Entity* at);

    Template what;
    int size;
    bool mayGrow;
    std::vector<Ref<Pooled>> copies;
    size_t cursor = 0;
};

}  // namespace ember
