/*
 * Turns a camera's entity and lens settings into the matrices that drawing, culling and screen
 * positions share. Enabled cameras register in the world's RenderScene, from which the main one is
 * picked anew at each call. Its view alone includes the running shakes, so culling and screen
 * positions shake along with the picture.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "platform/render/camera_shake.h"
#include "platform/render/frustum.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/entity.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

constexpr float kNarrowestScreen = 4.0f / 3;

}  // namespace

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* camera : Global<RenderScene>().cameras) {
        // On equal priority the camera enabled first wins.
        if (!camera->target && (!best || camera->priority > best->priority)) best = camera;
    }
    return best;
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(target->Width(), target->Height()) : Global<Screen>().Size();
}

Mat4 Camera::View() const {
    Vec3 position = Position();
    Quat rotation = GetEntity().Rotation();
    if (this == Main()) {
        const ShakeOffset shake = CurrentCameraShake();
        // The shake's offset is along the camera's own axes, so it is turned into the world's
        // first.
        position += rotation * shake.position;
        rotation = rotation * Euler(shake.euler);
    }
    return glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

float Camera::VerticalFieldOfView() const {
    const Vec2 size = PixelSize();
    const float aspect = size.x / size.y;
    if (target || aspect >= kNarrowestScreen) return fieldOfView;
    // At aspect 1, a field of 40 degrees widens to about 51.8.
    return 2 * std::atan(std::tan(fieldOfView * kDegToRad / 2) * kNarrowestScreen / aspect) / kDegToRad;
}

Mat4 Camera::Projection() const {
    const Vec2 size = PixelSize();
    const float aspect = size.x / size.y;
    if (!orthographic) return glm::perspectiveLH_NO(VerticalFieldOfView() * kDegToRad, aspect, nearClip, farClip);
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 seen = View() * Vec4(point, 1);
    const Vec4 clip = Projection() * seen;
    // A point with w = 0 cannot be divided and lands at the picture's centre.
    const Vec2 onPicture = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {(onPicture * 0.5f + 0.5f) * PixelSize(), seen.z};
}

bool Camera::Sees(const Bounds& bounds) const {
    return Frustum(Projection() * View()).Touches(bounds);
}

void Camera::Frame(const Bounds& bounds, float pitch, float yaw) {
    const Quat rotation = Euler(pitch, yaw, 0);
    const Vec3 half = bounds.Transformed(glm::mat4_cast(glm::conjugate(rotation))).Size() * 0.5f;
    const Vec2 size = PixelSize();
    // Half extents of 4 by 1 at 1280 x 720 give max(1, 2.25) = 2.25, so the width decides. The
    // floor of 0.01 keeps the distance and both clip planes above zero for empty bounds.
    orthographicSize = std::max({half.y, half.x * size.y / size.x, 0.01f});
    const float distance = orthographicSize / std::tan(VerticalFieldOfView() * kDegToRad / 2) + half.z / 2;
    GetEntity().SetRotation(rotation).SetPosition(bounds.Center() - rotation * kForward * distance);
    // Both clip planes are overwritten, in perspective too, to scale with the distance.
    nearClip = distance / 20;
    farClip = distance * 4;
}

void Camera::OnEnable() {
    Global<RenderScene>().cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds plain pointers, so a camera left in it would dangle once destroyed.
    std::erase(Global<RenderScene>().cameras, this);
}

}  // namespace ember
