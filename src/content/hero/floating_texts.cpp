#include "combat/anim_text_disable.h"
#include "combat/combat_text_disable.h"
#include "content/hero/hero_content.h"
#include "content/kit/kit.h"
#include "platform/scene/entity.h"
#include "platform/scene/template.h"

namespace ember {
namespace {

Curve Smooth(std::initializer_list<Vec2> keys) {
    return Curve(keys, Curve::Shape::Smooth);
}

// Both pop out at once, so that the number arrives with the blow, then drift and shrink away: in a crowd the fresh
// numbers stand out over the older ones.
void AssembleCombatText(Entity& entity) {
    ui::Rect::Of(entity).size = {320, 64};
    // Critical numbers pop to more than twice their size, and every number shrinks away.
    // As large as its figures, so that it gives way to the bars and counters only where it would really cover them.
    auto& number = kit::HudValue(entity, "Number").Font(40).Outlined(4).At(ui::Anchor::Center);
    number.mayShow = "0123456789.KMBT";
    number.GetRect().givesWay = true;
    auto& text = entity.Add<CombatTextDisable>();
    text.heightScale = Smooth({{0, 0.3f}, {0.2f, 0.8f}, {1.2f, 1.5f}});
    text.AlphaScale = Smooth({{0, 0.8f}, {0.07f, 1.35f}, {0.2f, 1}, {0.5f, 0.72f}, {0.9f, 0.42f}, {1.2f, 0}});
    text.CriticalheightScale = Smooth({{0, 0.4f}, {0.15f, 0.9f}, {0.7f, 1.05f}, {1.2f, 1.4f}});
    text.CriticalScale = Smooth({{0, 1}, {0.08f, 2.3f}, {0.25f, 1.5f}, {0.6f, 1.1f}, {0.9f, 0.7f}, {1.2f, 0}});
}

void AssembleAnimText(Entity& entity) {
    entity.SetLocalScale(Vec3(0.1f));
    auto& text = entity.Add<AnimTextDisable>();
    for (int i = 0; i < AnimTextDisable::kMaxLetters; ++i)
        text.animText.emplace_back(kit::HudValue(entity, "Letter").Face(ui::Typeface::Heading).Font(24).Size({32, 40}));
    text.heightScale = Smooth({{0, 0.5f}, {0.3f, 1.1f}, {1, 1.4f}});
    text.AlphaScale = Smooth({{0, 0}, {0.15f, 2.4f}, {0.7f, 2}, {1, 0}});
    text.LevelUpheightScale = Smooth({{0, -0.7f}, {0.2f, -0.2f}, {0.4f, -0.4f}, {1.4f, -0.35f}, {2, 0}});
    text.LevelUAlphaScale = Smooth({{0, 0}, {0.12f, 1}, {1.4f, 1}, {1.9f, 0}});
    // The letters come in as a quick ripple, and so leave within a tenth of a second of each other: spread wider, the
    // word's fading would sweep across it and look cut off by whatever stands behind.
    text.DelayScale = {{1, 0}, {9, 0.025f}};
    text.Sp = kit::kGem;
    text.Gold = kit::kGold;
    text.Ruby = kit::kBad;
    text.LevelUpColor = {1, 0.86f, 0.3f, 0};
}

}  // namespace

void RegisterFloatingTexts() {
    RegisterTemplate("Pool/CombatText", AssembleCombatText);
    RegisterTemplate("Pool/AnimText", AssembleAnimText);
}

}  // namespace ember
