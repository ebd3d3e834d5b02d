#include <fmt/format.h>

#include <functional>

#include "combat/anim_text_disable.h"
#include "combat/combat_text_disable.h"
#include "combat/object_pool.h"
#include "enemies/enemy_health_bar.h"
#include "enemies/enemy_top_bar.h"
#include "game/gamemanager.h"
#include "hero/hero_weapon_info.h"
#include "items/boost_manager.h"
#include "items/item_manager.h"
#include "items/item_name_disable.h"
#include "platform/render/camera.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/draw/draw_list.h"
#include "platform/ui/interface.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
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

// Blows the hero takes while its own blows land around it, before or after them: no red number touches a white one,
// so that a red "1" beside a white "45" does not read as "145".
TEST_F(CombatText, TheHerosOwnNumbersStandClearOfTheOthers) {
    const Vec3 head = hero.Position() + kUp * 1.5f;
    for (const bool hurtFirst : {false, true}) {
        for (const int taken : {1, 1450}) {
            const auto take = [&](int amount, bool hurt) {
                const Ref<CombatTextDisable> text = CombatTextDisable::Take(head);
                EXPECT_TRUE(text);
                if (hurt) text->SetHeroDamage(Decimal(amount));
                if (!hurt) text->SetDamage(Decimal(amount), false);
                return text;
            };
            Ref<CombatTextDisable> red;
            if (hurtFirst) red = take(taken, true);
            std::vector<Ref<CombatTextDisable>> dealt;
            for (int blow = 0; blow < 5; ++blow) dealt.push_back(take(45 + blow, false));
            if (!hurtFirst) red = take(taken, true);
            driver.Wait(0.1f);
            const ui::Box hurt = *ui::Rect::Of(red->CombatText->GetEntity()).ScreenBox();
            for (const Ref<CombatTextDisable>& text : dealt) {
                const ui::Box white = *ui::Rect::Of(text->CombatText->GetEntity()).ScreenBox();
                EXPECT_TRUE(hurt.Intersection(white).Empty())
                    << taken << " beside " << text->CombatText->GetText() << (hurtFirst ? ", taken first" : "");
            }
            driver.Wait(1.5f);  // all gone before the next round
        }
    }
}

// What the player reads on the HUD stays readable: a damage number or a champion's bar that would cover the hero's
// bars, the wallet, a boost's badge, the keeper's banner or the keeper's own bar at the top, or come right up to them,
// is not drawn there.
TEST_F(CombatText, NumbersAndBarsAreNotDrawnOverTheReadouts) {
    const Camera& camera = *Camera::Main();
    const auto pixelOf = [&](Vec3 point) {
        const Vec3 screen = camera.WorldToScreen(point);
        return Vec2(screen.x, camera.PixelSize().y - screen.y);
    };
    const auto drawn = [](Vec4 colour) {
        ui::DrawList list;
        ui::Interface::Get().Paint(list);
        return std::ranges::any_of(list.corners, [&](const ui::DrawList::Corner& corner) {
            return glm::all(glm::lessThan(glm::abs(corner.color - colour), Vec4(0.02f)));
        });
    };
    Gamemanager& manager = *Gamemanager::Instance();
    manager.DKAppearText->Snap(true);
    const Ref<EnemyTopBar> topBar = FindEntity("EnemyTopBar")->Get<EnemyTopBar>();
    topBar->root->SetActive(true);
    BoostManager::Instance()->AddBoost(Boost_Experience, 600);  // its badge shows at the top left

    const Ref<CombatTextDisable> text = CombatTextDisable::Take(hero.Position() + kUp * 1.5f);
    ASSERT_TRUE(text);
    text->SetHeroDamage(Decimal(42));
    Entity& bar = Instantiate(LoadTemplate(EnemyHealthBar::kTemplatePath), manager.Canvas_World->Find("HealthBar"));
    bar.Get<EnemyHealthBar>()->SetChampionBar();
    bar.Get<EnemyHealthBar>()->SetSize(2);
    bar.Get<EnemyHealthBar>()->Billboard();

    // Right beside a readout, without touching it, a number would still read as part of it: not drawn flush against
    // the X class tab, nor in the notch at the health bar's end, beside the shorter mana bar and above the wallet.
    const auto boxOf = [](const char* path) { return *ui::Rect::Of(*FindEntity(path)).ScreenBox(); };
    const ui::Box tab = boxOf("WeaponTabs/Melee"), health = boxOf("Vitals/Health"), mana = boxOf("Vitals/Mana");
    const ui::Box wallet = boxOf("Fortune");
    const ui::Rect& number = ui::Rect::Of(text->CombatText->GetEntity());
    const Vec2 half = number.ScreenBox()->Size() / 2.0f;
    ASSERT_LT(2 * half.y + 8, wallet.min.y - health.max.y) << "the notch fits the number";
    const std::pair<const char*, Vec2> besides[] = {
        {"left of the X tab", {tab.min.x - 6 - half.x, tab.Center().y}},
        {"at the health bar's end", {mana.max.x + 4 + half.x, (health.max.y + wallet.min.y) / 2}},
    };
    for (const auto& [where, centre] : besides) {
        // Newton's steps on the plane at head height, from the number's own box.
        Vec3 point = hero.Position() + kUp * 1.5f;
        for (int step = 0; step < 6; ++step) {
            text->GetEntity().SetPosition(point);
            drawn({});
            const Vec2 miss = centre - number.ScreenBox()->Center();
            const Vec2 at = pixelOf(point);
            const glm::mat2 slope(pixelOf(point + Vec3(0.01f, 0, 0)) - at, pixelOf(point + Vec3(0, 0, 0.01f)) - at);
            const Vec2 move = glm::inverse(slope) * miss * 0.01f;
            point += Vec3(move.x, 0, move.y);
        }
        text->GetEntity().SetPosition(point);
        drawn({});  // lays it out there
        const ui::Box shown = *number.ScreenBox();
        ASSERT_LT(glm::distance(shown.Center(), centre), 1.0f) << where;
        for (const ui::Box& readout : {tab, health, mana, wallet})
            ASSERT_TRUE(shown.Intersection(readout).Empty()) << where << " touches nothing";
        EXPECT_FALSE(drawn({1, 0, 0, 1})) << "the number " << where;
    }

    struct Cover {
        Entity& entity;
        Vec4 colour;
    };
    for (const Cover& cover : {Cover{text->GetEntity(), {1, 0, 0, 1}}, Cover{bar, {1, 0.5f, 0, 1}}}) {
        for (const char* readout : {"Vitals", "Fortune", "Boosts/IncExp", "KeeperBanner", "EnemyTopBar"}) {
            const ui::Box kept = *ui::Rect::Of(*FindEntity(readout)).ScreenBox();
            std::optional<Vec3> over;
            for (float x = -30; x <= 30 && !over; x += 0.25f) {
                for (float z = -30; z <= 30 && !over; z += 0.25f) {
                    const Vec3 point = hero.Position() + Vec3(x, 1.5f, z);
                    if (kept.Contains(pixelOf(point))) over = point;
                }
            }
            ASSERT_TRUE(over) << readout;
            cover.entity.SetPosition(hero.Position() + kUp * 1.5f);
            EXPECT_TRUE(drawn(cover.colour)) << cover.entity.Name() << " near the hero";
            cover.entity.SetPosition(*over);
            EXPECT_FALSE(drawn(cover.colour)) << cover.entity.Name() << " over " << readout;
        }
        cover.entity.SetActive(false);
    }
}

// Blows on one body from the hero and a mercenary, in the same moment or a moment apart, with numbers started on other
// bodies in between: no two of that body's numbers touch at any moment while both show, so that a "888" and a "62" do
// not read as "88862". A later number rises faster than one already slowing, and a critical one grows.
TEST_F(CombatText, NumbersOnOneBodyNeverTouchWhileTheyRise) {
    const Vec3 body = hero.Position() + TrainingGround::Ahead() * 3.0f + kUp * 1.5f;
    const Vec3 aside = LookRotation(TrainingGround::Ahead()) * Vec3(1, 0, 0);
    struct Blow {
        float after;  // seconds after the one before
        int others;   // numbers on other bodies started just before it
        bool critical;
    };
    const std::vector<std::vector<Blow>> cases{
        {{0, 0, false}, {0.1f, 0, false}}, {{0, 0, false}, {0.05f, 0, false}, {0.05f, 0, false}},
        {{0, 0, false}, {0, 2, false}},    {{0, 0, true}, {0, 0, false}},
        {{0, 0, false}, {0.1f, 2, true}},  {{0, 1, false}, {0.15f, 3, false}, {0.1f, 0, true}},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        std::vector<Ref<CombatTextDisable>> mine;
        for (const Blow& blow : cases[index]) {
            driver.Wait(blow.after);
            for (int other = 0; other < blow.others; ++other) {
                if (const auto text = CombatTextDisable::Take(body + aside * (6.0f + 3.0f * other)))
                    text->SetDamage(Decimal(5), false);
            }
            mine.push_back(CombatTextDisable::Take(body));
            ASSERT_TRUE(mine.back());
            mine.back()->SetDamage(Decimal(blow.critical ? 888 : 62 + std::ssize(mine)), blow.critical);
        }
        float worst = 0;
        const auto allShow = [&] {
            return std::ranges::all_of(mine, [](auto& text) { return text->GetEntity().IsActive(); });
        };
        for (driver.Step(); allShow(); driver.Step()) {
            for (std::size_t a = 0; a < mine.size(); ++a) {
                for (std::size_t b = a + 1; b < mine.size(); ++b) {
                    const auto first = ui::Rect::Of(mine[a]->CombatText->GetEntity()).ScreenBox();
                    const auto second = ui::Rect::Of(mine[b]->CombatText->GetEntity()).ScreenBox();
                    ASSERT_TRUE(first && second);
                    const ui::Box common = first->Intersection(*second);
                    if (!common.Empty()) worst = std::max(worst, common.Size().x * common.Size().y);
                }
            }
        }
        EXPECT_EQ(worst, 0) << "case " << index << ": square pixels in common";
        driver.Wait(1.5f);  // all gone before the next case
    }
}

// A number that starts where a dropped item's name or the "LEVEL UP" over the hero stands steps aside from it, and
// touches it at no moment of the first 0.7 s while it rises and grows, so that both stay readable.
TEST_F(CombatText, NumbersStandClearOfLootNamesAndTheLevelUpWord) {
    const ItemPtr item =
        ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(1200), 4, eRarity_Rare, false);
    ItemManager::Drop(item, hero.Position() + TrainingGround::Ahead() * 3.0f, 0);
    driver.Wait(1.5f);
    const auto plates = ObjectPool::Instance()->ItemNameToolTip->InUse();
    ASSERT_EQ(plates.size(), 1u);
    Entity& plate = *plates.front()->Get<ItemNameDisable>()->face;
    ASSERT_TRUE(plate.IsActive());

    const auto boxOf = [](Entity& entity) { return ui::Rect::Of(entity).ScreenBox(); };
    // The square pixels that a number and what it must leave readable have in common, at worst.
    const auto worstOver = [&](const std::vector<Ref<CombatTextDisable>>& numbers,
                               const std::function<std::vector<ui::Box>()>& kept) {
        float worst = 0;
        for (driver.Step(); numbers.front()->GetEntity().IsActive() && numbers.front()->fAccumtime < 0.7f;
             driver.Step()) {
            for (const Ref<CombatTextDisable>& number : numbers) {
                const auto mine = boxOf(number->CombatText->GetEntity());
                if (!mine) continue;
                for (const ui::Box& box : kept()) {
                    const ui::Box common = mine->Intersection(box);
                    if (!common.Empty()) worst = std::max(worst, common.Size().x * common.Size().y);
                }
            }
        }
        return worst;
    };
    const auto plateBox = [&]() -> std::vector<ui::Box> { return {*boxOf(plate)}; };
    for (const bool critical : {false, true}) {
        for (const float below : {0.0f, -0.4f}) {
            const Ref<CombatTextDisable> number = CombatTextDisable::Take(plate.Position() + kUp * below);
            ASSERT_TRUE(number);
            number->SetDamage(Decimal(critical ? 4770 : 86), critical);
            EXPECT_EQ(worstOver({number}, plateBox), 0) << "over the loot's name, critical " << critical;
            driver.Wait(1.5f);
        }
    }

    const Ref<AnimTextDisable> word =
        ObjectPool::Instance()->AnimTextPool->Take(hero.GetEntity())->Get<AnimTextDisable>();
    word->LevelUp();
    driver.Wait(0.25f);
    const auto letters = [&] {
        std::vector<ui::Box> boxes;
        for (const Ref<ui::Text>& letter : word->animText)
            if (letter->GetEntity().IsActive() && !letter->GetText().empty())
                if (const auto box = boxOf(letter->GetEntity())) boxes.push_back(*box);
        return boxes;
    };
    ASSERT_FALSE(letters().empty());
    const Ref<ui::Text> middle = word->animText.at(word->animText.size() / 2);
    const Ref<CombatTextDisable> hurt = CombatTextDisable::Take(middle->GetEntity().Position());
    ASSERT_TRUE(hurt);
    hurt->SetHeroDamage(Decimal(61));
    const Ref<CombatTextDisable> dealt = CombatTextDisable::Take(middle->GetEntity().Position());
    ASSERT_TRUE(dealt);
    dealt->SetDamage(Decimal(8600), false);
    EXPECT_EQ(worstOver({hurt, dealt}, letters), 0) << "blows taken and dealt, over the word";
}

// "LEVEL UP" may come in letter by letter, but it goes as one word: were its letters to fade one after another, the
// word would look cut off by whatever stands behind it.
TEST_F(CombatText, TheLevelUpWordFadesAsAWhole) {
    const Ref<AnimTextDisable> text =
        ObjectPool::Instance()->AnimTextPool->Take(hero.GetEntity())->Get<AnimTextDisable>();
    text->LevelUp();
    float widest = 0, shown = 0;
    while (text->GetEntity().IsActive()) {
        driver.Step();
        float least = 1, most = 0;
        for (const Ref<ui::Text>& letter : text->animText) {
            if (!letter->GetEntity().IsActive() || letter->GetText().empty()) continue;
            least = std::min(least, letter->color.a);
            most = std::max(most, letter->color.a);
        }
        shown = std::max(shown, least);
        if (shown > 0.9f) widest = std::max(widest, most - least);
    }
    EXPECT_GT(shown, 0.9f) << "the whole word shows at once";
    EXPECT_LT(widest, 0.4f) << "between the palest letter and the brightest";
}

// The figure of a blow rises over whoever took it, the hero or a monster, on a floor alone and only while the player
// has not hidden the figures.
TEST_F(CombatText, FiguresOfDamageShowOnAFloorUnlessHidden) {
    EnemyBase& struck = ground.AddDummy(3);
    auto& blow = Entity::Create("Blow").Add<HeroWeaponInfo>();
    blow.Attacker = hero.GetEntity();
    blow.fWeaponDmgRatio = 1;
    const Pool& texts = *ObjectPool::Instance()->CombatTextPool;
    struct Case {
        bool hidden;
        GameMode mode;
        std::size_t figures;
    };
    for (const Case& each : {Case{false, GameMode_Floor, 2}, {true, GameMode_Floor, 0}, {false, GameMode_Wave, 0}}) {
        SCOPED_TRACE(fmt::format("hidden {}, mode {}", each.hidden, static_cast<int>(each.mode)));
        Record().bDamgeHide = each.hidden;
        Gamemanager::Instance()->currentGameMode = each.mode;
        const std::size_t before = texts.InUse().size();
        Strike(1);
        struck.SetDamage(blow);
        EXPECT_EQ(texts.InUse().size() - before, each.figures);
    }
    Gamemanager::Instance()->currentGameMode = GameMode_Floor;
}

// A gunner's shots into a champion's fire shield, and blows that the hero dodges one after another: each "IMMUNE" and
// each "Dodge" keeps clear of the words before it, as the figures do, instead of piling up on them. Whichever lane the
// first one takes, no word has more than a quarter of it covered by another.
TEST_F(CombatText, ImmuneAndDodgeWordsStandClearOfEachOther) {
    const Vec3 shielded = hero.Position() + TrainingGround::Ahead() * 3.0f + kUp * 1.5f;
    for (int lane = 0; lane < 5; ++lane) {
        for (const bool dodged : {false, true}) {
            CombatTextDisable::NextLane();
            std::vector<Ref<CombatTextDisable>> words;
            for (int blow = 0; blow < 5; ++blow) {
                words.push_back(CombatTextDisable::Take(dodged ? hero.Position() : shielded));
                ASSERT_TRUE(words.back());
                dodged ? words.back()->SetHeroAvoid() : words.back()->SetInvincible();
                driver.Wait(0.12f);
            }
            for (const Ref<CombatTextDisable>& one : words) {
                const ui::Box box = *ui::Rect::Of(one->CombatText->GetEntity()).ScreenBox();
                for (const Ref<CombatTextDisable>& other : words) {
                    if (other == one) continue;
                    const ui::Box common = box.Intersection(*ui::Rect::Of(other->CombatText->GetEntity()).ScreenBox());
                    const float covered = common.Empty() ? 0 : common.Size().x * common.Size().y;
                    EXPECT_LT(covered, box.Size().x * box.Size().y / 4) << one->CombatText->GetText();
                }
            }
            driver.Wait(1.5f);  // all gone before the next round
        }
    }
}

}  // namespace
}  // namespace ember
