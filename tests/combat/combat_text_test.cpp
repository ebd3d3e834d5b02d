#include "combat/combat_text_disable.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "support/training_test.h"

namespace ember {
namespace {

using CombatText = TrainingTest;

// Five blows on one body in one frame: each number keeps its own place on screen, and each rises straight up.
TEST_F(CombatText, NumbersThatStartTogetherStandApartAndRiseStraight) {
    const Vec3 body = hero.Position() + TrainingGround::Ahead() * 3.0f + kUp * 1.5f;
    std::vector<Ref<CombatTextDisable>> texts;
    for (int blow = 0; blow < 5; ++blow) {
        texts.push_back(CombatTextDisable::Take(body));
        ASSERT_TRUE(texts.back());
        texts.back()->SetDamage(Decimal(100 + blow), blow == 2);
    }
    driver.Wait(0.3f);
    std::vector<ui::Box> boxes;
    for (const Ref<CombatTextDisable>& text : texts) {
        const Vec3 moved = text->GetEntity().LocalPosition() - text->InitPos;
        EXPECT_EQ(moved.x, 0);
        EXPECT_EQ(moved.z, 0);
        EXPECT_GT(moved.y, 0);
        const std::optional<ui::Box> box = ui::Rect::Of(text->CombatText->GetEntity()).ScreenBox();
        ASSERT_TRUE(box);
        boxes.push_back(*box);
    }
    for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = a + 1; b < boxes.size(); ++b)
            EXPECT_GT(glm::distance(boxes[a].Center(), boxes[b].Center()), 12) << a << " and " << b;
}

}  // namespace
}  // namespace ember
