#pragma once

#include "platform/render/gl.h"

namespace ember {

// What a mesh's program must do. Each combination is compiled apart, because on a software rasteriser every branch
// of a shader is paid for, taken or not.
enum MeshFeature : unsigned {
    kBakedLight = 1 << 0,
    kPointLights = 1 << 1,
    kSkinned = 1 << 2,
    kBlendsBones = 1 << 3,
    kTextured = 1 << 4,
    kProjectedUv = 1 << 5,
    kSplatMap = 1 << 6,
    kDissolves = 1 << 7,
    kUnlit = 1 << 8,
    kSilhouette = 1 << 9,
    kFlat = 1 << 10,
    // A mesh of the level whose triangles have no side longer than `kSmallFace`, so that the darkened screen edge can
    // be taken from their corners.
    kSmallFaces = 1 << 11,
    // Cut at a plane below which something else hides it, so that the rasteriser does not fill what is painted over.
    kClipped = 1 << 12,
    // Of a splat map: its weights are read, and which of its four layers; a layer left out weighs nothing there, and
    // a single layer without the weights covers the surface alone.
    kSplatWeights = 1 << 13,
    kSplatLayer0 = 1 << 14,
    kSplatLayers = 0xf * kSplatLayer0,
};

// Metres. Across a face this size on the screen, the darkened edge taken from the corners strays from the one worked
// out per pixel by less than a step of colour.
inline constexpr float kSmallFace = 2.0f;

inline constexpr int kLightsPerMesh = 4;
// Those of a splat map (`kSplatLayer0` on), as the material's "_Splat0" to "_Splat3".
inline constexpr int kSplatLayerCount = 4;

// A character drawn from a mesh whose faces are lit as a whole is small on the screen, so its point lights are summed
// where it stands, into a light from each side, and its vertices take that instead of weighing each light apart.
inline constexpr bool GathersLights(unsigned features) {
    return (features & kSkinned) && (features & kFlat);
}

// The layouts of the shader's two uniform arrays.
enum FrameValue { kEye, kAmbient, kSky, kGround, kSun, kRim, kTowardsSun, kFog, kFogRange, kFrameValueCount };
enum MeshValue {
    kColor,
    kWash,      // rgb replaces the share a of the lit colour
    kEdgeGlow,  // rgb, and the power in a
    kUvTransform,
    kBlending,  // opacity, cover, how far the texture hides the paint, how far paint alpha is opacity
    kLightPlaces,
    // Where lights are gathered: the light from every side, then how each channel grows with the normal's x, y and z.
    kGatheredLight = kLightPlaces,
    kGatheredSlope,
    kLightColors = kLightPlaces + kLightsPerMesh,
    kMeshValueCount = kLightColors + kLightsPerMesh,
};

struct MeshProgram {
    explicit MeshProgram(unsigned features);

    gl::Program program;
    GLint viewProjection;
    GLint frame;
    GLint vignette;
    GLint world;
    GLint values;
    GLint bones;
    GLint splatScales;
    GLint dissolve;
    GLint clipPlane;
};

}  // namespace ember
