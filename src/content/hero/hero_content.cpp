/*
 * Registers the templates of the hero's bodies, costumes and wings, then assembles the hero's
 * objects in a play scene. Each builder owns its model path, so it does not depend on the strings
 * it was registered with. Bodies and costumes share one builder; wings have their own, which adds
 * an animator and no hand or wing points.
 */
#include "content/hero/hero_content.h"

#include <fmt/format.h>

#include "content/game_scene/game_scene.h"
#include "hero/dummy_list.h"
#include "platform/modelling/model.h"
#include "platform/scene/entity.h"
#include "platform/scene/template.h"

namespace ember {
namespace {

constexpr int kCostumes = 8;
constexpr int kWings = 7;

void RegisterDress(std::string path, std::string model) {
    RegisterTemplate(std::move(path), [model = std::move(model)](Entity& dress) {
        AttachModel(dress, model);
        KeepFullDetail(dress);
        auto& points = dress.Add<DummyList>();
        points.model = dress;
        // The lookups come after AttachModel, so that points arriving with the model can be found.
        points.Dummy_LeftHand = dress.Find("Dummy_LeftHand");
        points.Dummy_RightHand = dress.Find("Dummy_RightHand");
        points.Dummy_Wing = dress.Find("Dummy_Wing");
    });
}

}  // namespace

void RegisterHero() {
    RegisterDress("Hero/Man/MDress_00", "hero/man");
    RegisterDress("Hero/Woman/WDress_00", "hero/woman");
    // Template and model share an index that starts at 0: Costume_0 uses hero/costume_0, and the
    // last is Costume_7.
    for (int i = 0; i < kCostumes; ++i)
        RegisterDress(fmt::format("Hero/Costume/Costume_{}", i), fmt::format("hero/costume_{}", i));
    for (int i = 0; i < kWings; ++i) {
        RegisterTemplate(fmt::format("Hero/Wing/Wing_{}", i), [model = fmt::format("wings/wing_{}", i)](Entity& wing) {
            AttachModel(wing, model);
            AddAnimator(wing, model);
            KeepFullDetail(wing);
        });
    }
    RegisterFloatingTexts();
}

void AddHeroToGameScene(GameScene& scene) {
    AddPools(scene.root);
    AddHeroHud(scene);
    AddDefeatWindow(scene);
    AddHeroAvatar(scene.root, scene.hud);
}

}  // namespace ember
