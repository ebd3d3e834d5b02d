#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace ember {

// A lamp that is baked into the level's vertex colours. Its sphere trigger gathers the meshes while the level loads.
class VertexColor_PointLight : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    // Adds its light to everything it has gathered.
    void go();

    Color lightcolor;
    float Intensity = 1;
    // Both are squared once it has woken. The light is cut off at the limit, a little short of its range.
    float Range = 10;
    float fLimitRange = 0;
    std::vector<Ref<Entity>> objs;

private:
    void Illuminate(Entity& object) const;
};

}  // namespace ember
