/*
 * Resolves shader and property names to enum values, member pointers and texture slots, and works
 * out how far a dissolve has got. The setters and GetFloat share one linear search, Find, whose
 * zero value for an unknown name is a null pointer here, so a mistyped property is logged and the
 * material stays as it was. The dissolve figures are computed from the stored fields at each call,
 * so a setter has nothing to refresh.
 */
#include "platform/render/material.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace ember {
namespace {

template <class Value>
using Named = std::pair<std::string_view, Value>;

constexpr Named<Shader> kShaders[] = {
    {"Corvane/Lit", Shader::Lit},           {"Corvane/RimLight", Shader::Rim},
    {"Corvane/FlashShader", Shader::Flash}, {"Corvane/heroFlashShader", Shader::HeroFlash},
    {"Corvane/ColdShader", Shader::Cold},   {"Mobile/VertexColorsDiffuse(Fade)", Shader::Fade},
    {"Corvane/Dissolve", Shader::Dissolve}, {"Corvane/Splat", Shader::Splat},
    {"Corvane/Unlit", Shader::Unlit},       {"Corvane/Tint", Shader::Tint},
    {"Corvane/Additive", Shader::Additive},
};

constexpr Named<float Material::*> kFloats[] = {
    {"_RimPower", &Material::rimPower},
    {"_TexAlpha", &Material::alpha},
    {"_DissolvePower", &Material::dissolvePower},
    {"_DissolveEmissionThickness", &Material::dissolveThickness},
};

constexpr Named<Color Material::*> kColors[] = {
    {"_Color", &Material::color},
    {"_TintColor", &Material::tint},
    {"_RimColor", &Material::rimColor},
    {"_HitColor", &Material::hitColor},
    {"_DissolveEmissionColor", &Material::dissolveGlow},
};

// The zero value when the name is unknown.
template <class Value, std::size_t Count>
Value Find(const Named<Value> (&table)[Count], std::string_view name) {
    const auto found = std::ranges::find(table, name, &Named<Value>::first);
    if (found != std::end(table)) return found->second;
    Log::Error("No shader or shader value is named \"{}\"", name);
    // For the shader table this is the enumerator with value 0, Lit, so Lit must stay first in the
    // enum.
    return {};
}

// The table holds addresses inside this one material, so it is built anew at each call, and the
// result is valid only as long as that material.
TextureSlot* FindSlot(Material& material, std::string_view name) {
    const Named<TextureSlot*> slots[] = {
        {"_MainTex", &material.main},     {"_DissolveTex", &material.dissolve}, {"_Control", &material.control},
        {"_Splat0", &material.splats[0]}, {"_Splat1", &material.splats[1]},     {"_Splat2", &material.splats[2]},
        {"_Splat3", &material.splats[3]},
    };
    return Find(slots, name);
}

}  // namespace

float Material::DissolveEdge() const {
    // The sign of the thickness is dropped, so the default -0.05 gives an edge of 0.1; the floor
    // keeps the width above zero.
    return std::max(2 * std::abs(dissolveThickness), 0.01f);
}

// From just below the pattern's least value, where nothing is burnt, to just above its greatest.
float Material::DissolveCut() const {
    // With the default edge of 0.1, a power of 0.65 gives progress 0 and a cut of -0.1, 0.425
    // gives 0.5 and 0.455, and 0.2 gives 1 and 1.01. Nothing is clamped, so powers outside the
    // span carry on along the same line.
    const float progress = (kDissolveWhole - dissolvePower) / (kDissolveWhole - kDissolveGone);
    return glm::mix(-DissolveEdge(), 1.01f, progress);
}

bool Material::BurntAway() const {
    return shader == Shader::Dissolve && DissolveCut() > 1;
}

Shader FindShader(std::string_view name) {
    return Find(kShaders, name);
}

void Material::SetFloat(std::string_view property, float value) {
    if (const auto field = Find(kFloats, property)) this->*field = value;
}

float Material::GetFloat(std::string_view property) const {
    const auto field = Find(kFloats, property);
    return field ? this->*field : 0;
}

void Material::SetColor(std::string_view property, Color value) {
    if (const auto field = Find(kColors, property)) this->*field = value;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    if (TextureSlot* slot = FindSlot(*this, property)) slot->texture = std::move(texture);
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    if (TextureSlot* slot = FindSlot(*this, property)) slot->offset = offset;
}

}  // namespace ember
