#include "combat/combat_text_disable.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/draw/draw_list.h"
#include "platform/ui/interface.h"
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

// The hero's bars and the wallet stay readable: a number that would cover them is not drawn there.
TEST_F(CombatText, ANumberIsNotDrawnOverTheBarsOrTheWallet) {
    const Camera& camera = *Camera::Main();
    const auto pixelOf = [&](Vec3 point) {
        const Vec3 screen = camera.WorldToScreen(point);
        return Vec2(screen.x, camera.PixelSize().y - screen.y);
    };
    const auto hurtIsDrawn = [] {
        ui::DrawList list;
        ui::Interface::Get().Paint(list);
        return std::ranges::any_of(list.corners, [](const ui::DrawList::Corner& corner) {
            return corner.color.r > 0.5f && corner.color.g < 0.02f && corner.color.b < 0.02f;
        });
    };
    const Ref<CombatTextDisable> text = CombatTextDisable::Take(hero.Position() + kUp * 1.5f);
    ASSERT_TRUE(text);
    text->SetHeroDamage(Decimal(42));
    for (const char* corner : {"Vitals", "Fortune"}) {
        const ui::Box kept = *ui::Rect::Of(*FindEntity(corner)).ScreenBox();
        std::optional<Vec3> over;
        for (float x = -30; x <= 30 && !over; x += 0.25f) {
            for (float z = -30; z <= 30 && !over; z += 0.25f) {
                const Vec3 point = hero.Position() + Vec3(x, 1.5f, z);
                if (kept.Contains(pixelOf(point))) over = point;
            }
        }
        ASSERT_TRUE(over) << corner;
        text->GetEntity().SetPosition(hero.Position() + kUp * 1.5f);
        EXPECT_TRUE(hurtIsDrawn()) << corner;
        text->GetEntity().SetPosition(*over);
        EXPECT_FALSE(hurtIsDrawn()) << corner;
    }
}

}  // namespace
}  // namespace ember
