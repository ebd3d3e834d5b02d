/*
 * Throws a set of hidden bodies apart and fades them out. The bodies are gathered once in
 * OnCreate, and Explore shows and pushes them before handing over to Fade, which hides them again
 * at the end.
 */
#include "combat/fragmenet.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/render/renderer.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

Vec3 RollBetween(Vec3 low, Vec3 high) {
    return Vec3{Random::Range(low.x, high.x), Random::Range(low.y, high.y), Random::Range(low.z, high.z)};
}

}  // namespace

void Fragmenet::OnCreate() {
    rg = GetEntity().GetAllInChildren<Body>(true);
    Hide();
}

void Fragmenet::Hide() {
    for (const auto& piece : rg) piece->GetEntity().SetActive(false);
}

void Fragmenet::Explore() {
    for (const auto& piece : rg) {
        piece->GetEntity().SetActive(true);
        // The upward part is at least 0.5, so no piece is thrown down. Normalizing leaves the
        // strength to the force range alone.
        const Vec3 direction = Normalized(RollBetween({-1.3f, 0.5f, -1.3f}, {1.3f, 3, 1.3f}));
        piece->AddForce(direction * Random::Range(fMinForce, fMaxForce));
        piece->AddTorque(RollBetween(-kOne, kOne) * fTorque);
    }
    Start(Fade());
}

Routine Fragmenet::Fade() {
    co_await Seconds(fFadeTime);
    for (float fAlpha = 1; fAlpha > 0;) {
        // Half the alpha goes per second, so the fade lasts about two seconds.
        fAlpha = std::max(fAlpha - Time::Delta() * 0.5f, 0.0f);
        for (const auto& piece : rg) piece->Sibling<Renderer>()->material.alpha = fAlpha;
        co_await NextFrame();
    }
    Hide();
}

}  // namespace ember
