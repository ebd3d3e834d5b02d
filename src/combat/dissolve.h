/*
 * Holds the settings and running state of a burn that one call sets off and a routine then carries
 * on frame by frame.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace ember {

class Renderer;
class Texture;
enum class Shader;

// Burns a corpse away along a noise pattern.
class Dissolve : public Component {
public:
    void StartDissolve();

    std::vector<Ref<Renderer>> MeshRenderer;
    Shader dissolveShader{};
    std::shared_ptr<Texture> dissolvePattern;
    Color dissolveEmissionColor{1, 0.45f, 0.1f, 1};
    float dissolveSpeed = 0.1f;
    // Runs downward from 0, since the burn subtracts from it.
    float sliceAmount = 0;
    bool bDissolve = false;

private:
    Routine Burn();
};

}  // namespace ember
