/*
 * Turns the particles of one effect layer into sprites, meshes, lights or a ribbon for a draw
 * list. DrawParticles works out each particle's state afresh with Evaluate, from its age and
 * hashed seed, then tints it and passes it to the branch for the layer's way of drawing. Nothing
 * is carried from one frame to the next, so the same clock, particle and emitter pose give the
 * same picture.
 */
#include "platform/render/particle.h"

#include "platform/render/draw_list.h"
#include "platform/render/effect.h"
#include "platform/render/keys.h"
#include "platform/render/material.h"
#include "platform/render/noise.h"

namespace ember {
namespace {

using Draw = EffectLayer::Draw;
using Blend = EffectLayer::Blend;
using From = EffectLayer::From;

const Vec3 kTowardsSolidsLight{-0.66f, 0.74f, 0.1f};

// Keeps a particle's rolls apart.
enum Roll : std::uint32_t { kBearing = 1, kElevation, kRadius, kSpeed, kSize, kAngle, kSpin };

// One particle at one moment, in the world.
struct Moment {
    Vec3 position;
    Vec3 velocity;
    // Already swirled, but not yet turned by the emitter, since AddMesh applies that rotation
    // itself.
    Vec3 outward;  // in the emitter's space
    Quat emitterRotation;
    Vec3 size;
    float angle;
    float age;
    Vec4 color;
};

// Gives a unit direction in the emitter's space. A ring spaces its burst evenly: the third of 8
// particles, index 2, gets a bearing of 90 degrees. Other shapes roll the bearing.
Vec3 Outward(const EffectLayer& layer, const Particle& particle) {
    const float bearing =
        2 * kPi *
        (layer.from == From::Ring && layer.count > 1 ? static_cast<float>(particle.indexInBurst) / layer.count
                                                     : HashToUnit(particle.seed, kBearing));
    const Vec2 around(std::sin(bearing), std::cos(bearing));
    const float roll = HashToUnit(particle.seed, kElevation);
    if (layer.from == From::Cone) {
        // The cone opens along z. The square root keeps particles from crowding around the axis: a
        // roll of 0.25 lands at half the spread.
        const float off = layer.spread * kDegToRad * std::sqrt(roll);
        return {around * std::sin(off), std::cos(off)};
    }
    // An even roll of height covers a sphere evenly. Shapes other than sphere and dome stay level,
    // at height 0.
    const float height = layer.from == From::Sphere ? 2 * roll - 1 : layer.from == From::Dome ? roll : 0;
    const Vec2 level = around * std::sqrt(1 - height * height);
    return {level.x, height, level.y};
}

// Solves the motion directly for the particle's age instead of stepping it, so frame rate does not
// alter the path. A layer in the world keeps the pose of its birth; other layers follow the
// emitter as it is now.
Moment Evaluate(const EffectLayer& layer, const Particle& particle, float clock, const EmitterPose& emitter) {
    const auto rolled = [&](const Spread& spread, Roll roll) { return spread.At(HashToUnit(particle.seed, roll)); };
    const EmitterPose& pose = layer.world ? particle.bornAt : emitter;
    const float age = std::max(clock - particle.birth, 0.0f), scale = pose.scale * layer.scale;
    // A held particle's life is infinite, so its keys cycle over the longest rolled life instead:
    // at age 5 with a longest life of 2, progress is 0.5.
    const float progress = layer.hold ? Repeat(age / layer.life.most, 1) : age / particle.life;

    const Quat swirl = AngleAxis(layer.swirl * age, kUp);
    const Vec3 outward = Outward(layer, particle);
    const Vec3 launch = outward * rolled(layer.speed, kSpeed) + layer.velocity;
    // The share of launch speed left after drag. Its integral over the age gives the distance:
    // with drag 2 and age 0.5, the launch carries as far as 0.316 undragged seconds would. Without
    // drag the age itself is used, which avoids dividing by zero.
    const float slowing = std::exp(-layer.drag * age);
    const Vec3 offset = swirl * (outward * rolled(layer.radius, kRadius) +
                                 launch * (layer.drag > 0 ? (1 - slowing) / layer.drag : age));
    // The sideways speed that the swirl adds, needed so that sparks point along their curved path.
    const Vec3 circling = glm::cross(kUp, offset) * (layer.swirl * kDegToRad);

    Moment now{.outward = swirl * outward, .emitterRotation = pose.rotation, .age = age};
    // Gravity is subtracted after the emitter's rotation, so it pulls down in the world however
    // the emitter is tilted.
    now.position =
        pose.position + (pose.rotation * (layer.at + offset) - kUp * (layer.gravity * age * age / 2)) * scale;
    // Left unscaled, because AddSprite reads just its direction.
    now.velocity = pose.rotation * (swirl * launch * slowing + circling) - kUp * (layer.gravity * age);
    if (layer.lands) now.position.y = std::max(now.position.y, pose.position.y);
    now.size = layer.stretch * (rolled(layer.size, kSize) * SampleKeys(layer.grow, progress) * scale);
    now.size.y *= SampleKeys(layer.tall, progress);
    now.angle = rolled(layer.angle, kAngle) + rolled(layer.spin, kSpin) * age;
    now.color = SampleKeys(layer.color, progress).Rgba();
    now.color.a *= SampleKeys(layer.alpha, progress);
    if (layer.hold) {
        // While held, the time left is infinite and the age alone counts: 0.06 seconds gives 0.4.
        // Once Release sets an end, the time left brings it back to 0.
        const float presence = Clamp01(std::min(age, particle.life - age) / Particle::kHeldFade);
        // Solids are drawn opaque by AddMesh, so they appear and go by size instead of alpha.
        if (layer.blend == Blend::Solid) now.size *= presence;
        now.color.a *= presence;
    }
    return now;
}

Ink InkFor(const EffectLayer& layer, Vec4 color) {
    return layer.blend == Blend::Add ? Ink::Glow(color, layer.hot) : Ink::Cover(color);
}

// Solid is tested first, so it wins over the ground stages even for a layer drawn on the ground.
EffectStage StageOf(const EffectLayer& layer) {
    if (layer.blend == Blend::Solid) return EffectStage::Solid;
    if (layer.draw == Draw::Ground)
        return layer.blend == Blend::Add ? EffectStage::GroundGlow : EffectStage::GroundMark;
    return layer.blend == Blend::Add ? EffectStage::Glow : EffectStage::Smoke;
}

// Chooses a plane and two half extents for the sprite, then turns them within that plane. Facing
// sprites start from the camera's axes.
void AddSprite(EffectBatch& batch, const EffectLayer& layer, const Moment& now, const DrawList& list) {
    const Viewpoint& eye = list.eye;
    Vec3 centre = now.position, right = eye.right, up = eye.up;
    float angle = now.angle * kDegToRad, lift = now.size.x / 2;
    Vec2 half = Vec2(now.size) / 2.0f;
    if (layer.draw == Draw::Spark) {
        // Replaces the rolled angle by the velocity's direction on screen: moving right gives 90
        // degrees, which turns the sprite's up axis to the right.
        angle = std::atan2(glm::dot(now.velocity, right), glm::dot(now.velocity, up));
    } else if (layer.draw == Draw::Upright) {
        up = kUp;
        // Raised by half its height so that its foot stands at the particle's position.
        centre.y += half.y;
    } else if (layer.draw != Draw::Billboard) {
        // What remains lies flat in the emitter's own plane, so its second extent comes from
        // size.z instead of size.y.
        const Quat rotation = now.emitterRotation * Euler(layer.turn);
        right = rotation * kRight;
        up = rotation * kForward;
        half.y = now.size.z / 2;
        lift = layer.draw == Draw::Ground ? kGroundLift : 0;
    }
    const float cosine = std::cos(angle), sine = std::sin(angle);
    const Vec2 scrolled = layer.scroll * now.age;
    const Vec3 across = (right * cosine - up * sine) * half.x, above = (up * cosine + right * sine) * half.y;
    batch.AddSprite(centre, across, above, lift, InkFor(layer, now.color), list.PixelsSpanned(centre, across, above),
                    {scrolled, scrolled + 1.0f});
}

// Copies the whole mesh into the batch, already placed in the world. The rotations act from last
// to first: spin, lean, the layer's turn, then the emitter. AngleAxis takes degrees, so the angles
// go in unconverted.
void AddMesh(EffectBatch& batch, const EffectLayer& layer, const Moment& now, const Viewpoint& eye) {
    Quat rotation = now.emitterRotation * Euler(layer.turn);
    if (layer.lean != 0) rotation *= AngleAxis(layer.lean, Normalized(glm::cross(kUp, now.outward)));
    rotation *= AngleAxis(now.angle, layer.tumble ? now.outward : kUp);
    const glm::mat3 turn(rotation);

    const Mesh& mesh = *layer.mesh;
    // Taken before any vertex is added, since the mesh's indices count from 0: with 120 vertices
    // already in the batch, index 5 becomes 125.
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 normal = turn * mesh.normals[i];
        Vec4 color = now.color;
        color.a *= mesh.paint[i].a;
        if (layer.blend == Blend::Solid) {
            // Light is baked into the colour here, from about 0.26 on the side turned away to 1.1
            // on the side facing it.
            color = {Vec3(color) * (0.68f + 0.42f * glm::dot(normal, kTowardsSolidsLight)), 1};
        }
        // Fades surfaces that face the camera, to 0.08 of their alpha, and leaves edge-on ones at
        // 1.08.
        if (layer.fresnel) color.a *= 1.08f - std::abs(glm::dot(normal, eye.forward));
        batch.vertices.push_back({now.position + turn * (mesh.positions[i] * now.size), 0,
                                  mesh.uvs[i] + layer.scroll * now.age, InkFor(layer, color)});
    }
    for (std::uint32_t index : mesh.indices) batch.indices.push_back(first + index);
}

}  // namespace

void DrawParticles(DrawList& list, const EffectLayer& layer, std::span<const Particle> particles, float clock,
                   const EmitterPose& emitter, const Material& material) {
    EffectBatch& batch = list.Batch(StageOf(layer), layer.sprite.get(), layer.givesWay);
    const Vec4 tint = material.tint.Rgba() * Vec4(1, 1, 1, material.alpha);
    std::vector<Knot> knots;
    for (const Particle& particle : particles) {
        Moment now = Evaluate(layer, particle, clock, emitter);
        now.color *= tint;
        if (layer.draw == Draw::Trail) {
            // Tested before alpha, so a transparent particle still gives its knot. Particles are
            // kept in order of birth, and so are the knots.
            knots.push_back(
                {now.position, now.size.x, now.age / particle.life + layer.scroll.x * clock, InkFor(layer, now.color)});
        } else if (now.color.a <= 0 && layer.blend != Blend::Solid) {
            // Solid layers pass even at zero alpha, because AddMesh overwrites it with 1.
            continue;
        } else if (layer.draw == Draw::Light) {
            // The light entry gets no alpha of its own, so fading is multiplied into the colour.
            const Vec3 color = Vec3(now.color) * now.color.a;
            list.lights.push_back({now.position, now.size.x, color, color});
        } else if (layer.draw == Draw::Mesh) {
            AddMesh(batch, layer, now, list.eye);
        } else {
            AddSprite(batch, layer, now, list);
        }
    }
    // Other ways of drawing arrive here with no knots.
    batch.AddRibbon(knots, list.eye.position);
}

}  // namespace ember
