#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "allies/porter_bag.h"
#include "combat/object_pool.h"
#include "game/text/languages.h"
#include "game/text/localizer.h"
#include "items/disassemble.h"
#include "items/drop_item_disable.h"
#include "items/item_name_disable.h"
#include "items/item_slots.h"
#include "items/item_tooltip.h"
#include "items/open_item_window.h"
#include "items/toasts.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "support/quiet_level_test.h"
#include "ui/windows/guardian_menu.h"
#include "ui/windows/level_result_window.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

using InventoryTest = QuietLevelTest;

constexpr int kGreatblade = 1200;
constexpr int kPistol = 1300;
constexpr int kRing = 10000;
constexpr int kSetHelm = 12103;
constexpr int kHelm = 5000;

// Where the entity of that name is seen on the screen, if it is.
std::optional<ui::Box> InSight(const char* name) {
    const ui::LayoutNode* node = ui::Interface::Get().Layout().Find(*FindEntity(name));
    return node && node->IsInSight() ? std::optional(node->ScreenBox()) : std::nullopt;
}

TEST_F(InventoryTest, ABetterWeaponIsComparedWornAndKeptOverARestart) {
    const ItemPtr old = Bag().GetEquipItem(eEquipType_LHand, eWeaponType_DoubleHand);
    const ItemPtr better = GiveItem(kGreatblade, eRarity_Epic, 40);
    const Decimal before = Bag().WeaponDPS();
    OpenBag();
    TapItem(driver, better);
    EXPECT_EQ(Bag().m_SelectedEquipItem, old);
    EXPECT_TRUE(driver.IsVisible("InvenTooltip/Arrow/Arrow_Att_Inc"));
    driver.Tap("Bag_Equip");
    EXPECT_TRUE(better->bEquip && !old->bEquip);
    EXPECT_GT(Bag().WeaponDPS(), before);

    Restart();
    EXPECT_EQ(Bag().GetEquipItem(eEquipType_LHand, eWeaponType_TwoHand)->nItemID, kGreatblade);
    EXPECT_EQ(Record().MyEquipedList.size(), 11u);
}

// The kind of item beside its picture ("Legendär · Ring") and the comparison's captions ("Angriff, Talente & MP")
// are long in some languages: in none may the one run under the other.
// The porter's page stands beside the bag, from which the hero may put on what the porter's items are compared with.
TEST_F(InventoryTest, ThePortersItemsAreComparedWithWhatIsPutOnBesideThem) {
    const ItemPtr kept = GiveItem(kHelm, eRarity_Rare, 20);
    const ItemPtr better = GiveItem(kHelm, eRarity_Unique, 60), worse = GiveItem(kHelm, eRarity_Normal, 1);
    OpenBag();
    driver.Tap("OpenPorter");
    Bag().MovePorter(kept);
    const Ref<Entity> cell = driver.FindVisible("PorterBag/Side/Panel/List/Content/Slot");
    ASSERT_TRUE(cell);
    for (const auto& [worn, arrow] : {std::pair(better, "Arrow_Def_Dec"), {worse, "Arrow_Def_Inc"}}) {
        Equip(worn);
        ASSERT_TRUE(worn->bEquip);
        EXPECT_TRUE(cell->FindDescendant(arrow)->IsActive()) << arrow;
    }
}

TEST_F(InventoryTest, TheKindOfItemAndTheComparisonNeverMeetInAnyLanguage) {
    const ItemPtr ring = GiveItem(kRing, eRarity_Unique, 40), blade = GiveItem(kGreatblade, eRarity_Unique, 40);
    blade->nSPIncRatio = 1;
    OpenBag();
    for (const eEquipType hand : {eEquipType_LRing, eEquipType_RRing})
        if (!Bag().GetEquipItem(hand)) Equip(GiveItem(kRing));
    for (const GameLanguage& language : kLanguages) {
        Localizer::Instance()->SetLanguage(language.number);
        for (const ItemPtr& item : {ring, blade}) {
            TapItem(driver, item);
            driver.Wait(0.2f);
            const Ref<Entity> kind = driver.FindVisible("InvenTooltip/Summary/Figures/Kind");
            ASSERT_TRUE(kind) << language.code;
            const ui::Text& text = *kind->Get<ui::Text>();
            // Only as far as its words reach: the line itself may run on, unpainted, to the panel's edge.
            const ui::Rect& line = ui::Rect::Of(*kind);
            ui::Box written = *line.ScreenBox();
            written.max.x = written.min.x + written.Size().x * std::min(1.0f, text.PreferredSize().x / line.Size().x);
            int badges = 0;
            for (const char* arrow : {"Arrow_Att_Inc", "Arrow_Att_Dec", "Arrow_Def_Inc", "Arrow_Def_Dec"}) {
                const Ref<Entity> badge = driver.FindVisible(std::string("InvenTooltip/Arrow/") + arrow);
                if (!badge) continue;
                ++badges;
                const ui::Box shared = written.Intersection(*ui::Rect::Of(*badge).ScreenBox());
                EXPECT_FALSE(shared.max.x > shared.min.x && shared.max.y > shared.min.y)
                    << language.code << " " << text.GetText() << " meets " << arrow;
            }
            EXPECT_GT(badges, 0) << language.code << " " << text.GetText();
            driver.PressKey(Key::Back);
        }
    }
}

// The longest name of all ("Enchanté : Lames jumelles des étoiles filantes", with "(Porté)" when worn) fills its
// title's line; the cross in the card's corner and the cap that prints its key ("Échap") stay clear of it.
TEST_F(InventoryTest, AnItemsNameNeverRunsUnderTheCrossInAnyLanguage) {
    constexpr int kTwinBladesOfStarfall = 1102;
    const ItemPtr worn = GiveItem(kTwinBladesOfStarfall, eRarity_Unique, 40);
    const ItemPtr carried = GiveItem(kTwinBladesOfStarfall, eRarity_Unique, 40);
    worn->nSPIncRatio = carried->nSPIncRatio = 1;
    OpenBag();
    Equip(worn);
    for (const GameLanguage& language : kLanguages) {
        Localizer::Instance()->SetLanguage(language.number);
        TapItem(driver, carried);
        driver.Wait(0.2f);
        for (const char* panel : {"InvenTooltip", "EquipTooltip"}) {
            const Ref<Entity> header = driver.FindVisible(std::string(panel) + "/Heading/Header");
            ASSERT_TRUE(header) << language.code << " " << panel;
            const ui::Text& text = *header->Get<ui::Text>();
            const ui::Rect& line = ui::Rect::Of(*header);
            ui::Box written = *line.ScreenBox();
            written.max.x = written.min.x + written.Size().x * std::min(1.0f, text.PreferredSize().x / line.Size().x);
            for (const char* corner : {"Close", "Close/Key"}) {
                const Ref<Entity> shown = driver.FindVisible(std::string(panel) + "/" + corner);
                if (!shown) continue;
                const ui::Box shared = written.Intersection(*ui::Rect::Of(*shown).ScreenBox());
                EXPECT_FALSE(shared.max.x > shared.min.x && shared.max.y > shared.min.y)
                    << language.code << " " << text.GetText() << " runs under " << panel << "/" << corner;
            }
        }
        driver.PressKey(Key::Back);
    }
}

// The bag's cell that shows the item, for a finger or for the mark of the keys.
Entity& CellOf(const ItemPtr& item) {
    for (const auto& slot : Inventory::Instance()->UIItemSlotList) {
        if (slot->m_ItemInfo == item) return slot->GetEntity();
    }
    throw DriverError("no cell shows the item");
}

// The arrows that lead the mark to the cell: down the rows first, then along its row.
void WalkTheMarkTo(Driver& driver, Entity& cell) {
    driver.PressKey(Key::Down);  // the first arrow only shows the mark
    const ui::Box goal = *ui::Rect::Of(cell).ScreenBox();
    for (int presses = 0; presses < 40; ++presses) {
        const ui::Control* marked = ui::Interface::Get().KeyMarked();
        ASSERT_NE(marked, nullptr);
        if (&marked->GetEntity() == &cell) return;
        const Vec2 at = ui::Rect::Of(marked->GetEntity()).ScreenBox()->Center();
        const Vec2 to = goal.Center();
        const float rowHeight = goal.Size().y;
        driver.PressKey(std::abs(to.y - at.y) > rowHeight / 2 ? (to.y > at.y ? Key::Down : Key::Up)
                                                              : (to.x > at.x ? Key::Right : Key::Left));
    }
    FAIL() << "the arrows never reach " << cell.Path();
}

// Up from the shelf comes to its open tab, and the arrows then go along the tabs, not down to the shelf's cells that
// lie nearer.
TEST_F(InventoryTest, TheArrowsGoAlongTheShelvesTabs) {
    driver.PressKey(Key::Menu);
    driver.Wait(0.5f);
    const auto marked = [] {
        const ui::Control* control = ui::Interface::Get().KeyMarked();
        return control ? control->GetEntity().Name() : std::string();
    };
    driver.PressKey(Key::Down);  // the first arrow only shows the mark
    for (int presses = 0; presses < 8 && marked() != "Bag_Equipment"; ++presses) driver.PressKey(Key::Up);
    const struct {
        Key arrow;
        const char* tab;
    } steps[] = {
        {Key::Right, "Bag_Costume"}, {Key::Right, "Relic"}, {Key::Left, "Bag_Costume"}, {Key::Left, "Bag_Equipment"}};
    ASSERT_EQ(marked(), "Bag_Equipment");
    for (const auto& [arrow, tab] : steps) {
        driver.PressKey(arrow);
        EXPECT_EQ(marked(), tab);
    }
}

// The doll shows the weapon as soon as it is worn, though the hero takes it in hand only once play goes on; by a
// finger, and by the keys alone: the menu's key, the arrows to the blade, Enter to open it and Enter to put it on.
TEST_F(InventoryTest, TheDollHoldsAGreatbladePutOnOverTheTwinBlades) {
    const auto held = [](const char* hand) {
        const Ref<Entity> doll = FindEntity("Doll/Stage/Character/NodeModel/Model");
        return doll ? doll->FindDescendant(hand)->ChildCount() : -1;
    };
    const struct {
        const char* way;
        std::function<void(const ItemPtr&)> putOn;
    } ways[] = {
        {"by tap",
         [&](const ItemPtr& blade) {
             OpenBag();
             TapItem(driver, blade);
             driver.Tap("Bag_Equip");
         }},
        {"by keys",
         [&](const ItemPtr& blade) {
             driver.PressKey(Key::Menu);
             driver.Wait(0.5f);
             WalkTheMarkTo(driver, CellOf(blade));
             driver.PressKey(Key::Confirm);
             driver.Wait(0.5f);
             driver.PressKey(Key::Confirm);
         }},
    };
    for (const auto& [way, putOn] : ways) {
        SCOPED_TRACE(way);
        const ItemPtr twins = Bag().GetEquipItem(eEquipType_LHand, eWeaponType_DoubleHand);
        const ItemPtr blade = GiveItem(kGreatblade, eRarity_Epic, 40);
        putOn(blade);
        driver.Wait(0.1f);
        EXPECT_TRUE(blade->bEquip);
        EXPECT_EQ(held("Dummy_LeftHand"), 1);
        EXPECT_EQ(held("Dummy_RightHand"), 0);

        // The twin blades back in both hands, for the next way.
        Equip(twins);
        driver.Wait(0.1f);
        ASSERT_EQ(held("Dummy_RightHand"), 1) << "the twin blades fill both hands";
        for (int presses = 0; driver.IsVisible("Canvas(Menu)/Cover"); ++presses) {
            ASSERT_LT(presses, 5) << "Esc does not close the menu";
            driver.PressKey(Key::Back);
            driver.Wait(0.3f);
        }
        driver.Wait(2);  // the hero takes the twin blades in hand
    }
}

// The crosses whose printed Esc shows: only the one that Esc would press, the foremost window's.
std::vector<std::string> ShownEscCaps() {
    std::vector<std::string> shown;
    for (const ui::LayoutNode* node : ui::Interface::Get().Layout().Nodes()) {
        if (!node->control || node->control->key != Key::Back) continue;
        const Ref<Entity> cap = node->control->GetEntity().Find("Key");
        if (cap && cap->IsActive()) shown.push_back(node->control->GetEntity().Path());
    }
    return shown;
}

TEST_F(InventoryTest, OnlyTheForemostWindowShowsEsc) {
    const ItemPtr blade = GiveItem(kGreatblade, eRarity_Epic, 40);
    OpenBag();
    driver.Wait(0.1f);
    EXPECT_EQ(ShownEscCaps().size(), 1u) << fmt::format("{}", fmt::join(ShownEscCaps(), ", "));
    TapItem(driver, blade);
    driver.Wait(0.1f);
    const std::vector<std::string> overTheBag = ShownEscCaps();
    ASSERT_EQ(overTheBag.size(), 1u) << fmt::format("{}", fmt::join(overTheBag, ", "));
    driver.PressKey(Key::Back);
    driver.Wait(0.1f);
    EXPECT_TRUE(driver.IsVisible("Canvas(Menu)/Cover")) << "Esc closed the bag, not the item's window";
    const std::vector<std::string> bagAlone = ShownEscCaps();
    ASSERT_EQ(bagAlone.size(), 1u);
    EXPECT_NE(bagAlone.front(), overTheBag.front()) << "the bag's own cross takes the key back";
}

// The open menu's tabs, titles and slots are never covered: the toasts run on unseen beneath it and are back over play,
// near the bottom of the screen, once it has gone.
TEST_F(InventoryTest, NoToastShowsOverTheMenu) {
    const ItemPtr blade = GiveItem(kGreatblade, eRarity_Epic, 40);
    OpenBag();
    Bag().ShowScrollItem(blade);
    Bag().ShowScrollLevelUPItem(blade);
    for (const float wait : {0.1f, 0.6f}) {
        driver.Wait(wait);
        EXPECT_FALSE(InSight("ScrollItem")) << wait;
        EXPECT_FALSE(InSight("ScrollLevelUPItem")) << wait;
    }

    driver.PressKey(Key::Back);
    driver.Wait(0.1f);
    const std::optional<ui::Box> inPlay = InSight("ScrollItem");
    ASSERT_TRUE(inPlay);
    EXPECT_GT(inPlay->min.y, 400) << "near the bottom of the screen";
    EXPECT_TRUE(InSight("ScrollLevelUPItem"));
}

// Goods credited in a level come in a window over play, whose OK button stands where the toasts do: they wait under
// it, and tell what came once it has closed.
TEST_F(InventoryTest, ToastsWaitUnderAWindowOfGoodsOverPlay) {
    const ItemPtr blade = GiveItem(kGreatblade, eRarity_Epic, 40);
    Manager().MessageBox->openItemWindow->Open(blade);
    const auto rubies = std::make_shared<Item_Gem>(6000, true);
    Bag().ShowScrollItem(rubies);
    for (const float wait : {0.1f, 3.0f}) {
        driver.Wait(wait);
        EXPECT_FALSE(InSight("ScrollItem")) << wait;
    }

    driver.Tap("OpenItemWindow/Prize/OK");
    driver.Wait(0.1f);
    EXPECT_TRUE(InSight("ScrollItem"));
    EXPECT_EQ(FindEntity("ScrollItem")->Get<ScrollItemDisable>()->ItemName->GetText(), rubies->ItemName);
}

// The attack speed on the stat panel is a bonus on the weapon's pace, and reads as one.
TEST_F(InventoryTest, TheStatPanelShowsAttackSpeedAsABonus) {
    OpenBag();
    const std::string shown = Bag().statText_AttackSpeed->GetText();
    EXPECT_EQ(shown, fmt::format("+{:.1f}%", Record().stat.fAttackSpeed));
}

// Every worn weapon counts towards the hero's figures, the other classes' too: one put on shows on the panel at once,
// instead of when some later change happens to sum them again (the critical chance a gunner saw fall after a sale).
TEST_F(InventoryTest, AWeaponOfAnotherClassCountsAsSoonAsItIsWorn) {
    ASSERT_FALSE(isSameWeaponType(eWeaponType_Pistol, TheHero().WeaponType));
    const ItemPtr gun = GiveItem(kPistol, eRarity_Epic, 40);
    const float before = Record().stat.fCritProb;
    gun->fCritRatio = Bag().GetEquipItem(eEquipType_LHand, eWeaponType_Pistol)->fCritRatio + 7.5f;
    OpenBag();
    Equip(gun);
    ASSERT_TRUE(gun->bEquip);
    const float shown = Record().stat.fCritProb;
    const std::string text = Bag().statText_CritRatio->GetText();
    EXPECT_FLOAT_EQ(shown, before + 7.5f);
    MyInfo::Instance().UpdateStat();
    Bag().UpdateStatInfomation();
    EXPECT_FLOAT_EQ(Record().stat.fCritProb, shown) << "the figures changed with nothing worn changed";
    EXPECT_EQ(Bag().statText_CritRatio->GetText(), text);
}

TEST_F(InventoryTest, AThirdRingReplacesTheOneThatIsOpen) {
    const ItemPtr left = Bag().GetEquipItem(eEquipType_LRing);
    const ItemPtr second = GiveItem(kRing), third = GiveItem(kRing);
    OpenBag();
    Equip(second);
    EXPECT_EQ(Bag().GetEquipItem(eEquipType_RRing), second);

    TapItem(driver, third);
    driver.Tap("Button (ViewRring)");
    driver.Tap("Bag_Equip");
    EXPECT_EQ(Bag().GetEquipItem(eEquipType_LRing), left);
    EXPECT_EQ(Bag().GetEquipItem(eEquipType_RRing), third);
    EXPECT_FALSE(second->bEquip);
}

// The bag lists the ring put on the right before the one that replaced the left: each must still come back on its
// own hand.
TEST_F(InventoryTest, EachRingIsWornOnItsOwnHandAfterARestart) {
    const ItemPtr right = GiveItem(kRing), left = GiveItem(kRing + 1);
    OpenBag();
    Equip(right);
    TapItem(driver, left);
    driver.Tap("Bag_Equip");
    ASSERT_EQ(Bag().GetEquipItem(eEquipType_LRing), left);
    ASSERT_EQ(Bag().GetEquipItem(eEquipType_RRing), right);

    Restart();
    EXPECT_EQ(Bag().GetEquipItem(eEquipType_LRing)->nItemID, left->nItemID);
    EXPECT_EQ(Bag().GetEquipItem(eEquipType_RRing)->nItemID, right->nItemID);
}

TEST_F(InventoryTest, TakingOffWeaponsChangesClassButNeverDisarms) {
    OpenBag();
    for (const char* slot : {"Doll/Melee", "Doll/Gun", "Doll/Magic"}) {
        driver.TapWhenReady(slot);
        driver.TapWhenReady("Bag_UnEquip");
    }
    driver.TapWhenReady("OK");
    EXPECT_EQ(Record().WeaponType, eWeaponType_Wand);

    Restart();
    EXPECT_EQ(TheHero().WeaponType, eWeaponType_Wand);
    EXPECT_FALSE(Bag().weaponTab.MeleeTab.button->interactable);
    EXPECT_TRUE(driver.IsVisible("WeaponTabs/Melee/Locked"));
}

// A class without a weapon has a greyed tab; its padlock and its key say what opens the class, and a worn weapon
// takes the padlock away and lets the same key change class.
TEST_F(InventoryTest, ALockedClassSaysWhatOpensItUntilItsWeaponIsWorn) {
    const auto told = [&](const std::string& notice) {
        const std::vector<ScreenItem> texts = driver.Texts();
        return std::ranges::count(texts, notice, &ScreenItem::label) == 1;
    };
    const ItemPtr gun = Bag().GetEquipItem(eEquipType_LHand, eWeaponType_Pistol);
    ASSERT_TRUE(gun);
    Bag().UnEquipItem(gun);
    driver.Wait(0.5f);
    EXPECT_FALSE(Bag().weaponTab.GunTab.button->interactable);
    EXPECT_TRUE(driver.IsVisible("WeaponTabs/Gun/Locked/Key"));
    EXPECT_FALSE(driver.IsVisible("WeaponTabs/Gun/Key"));

    const eWeaponType before = TheHero().WeaponType;
    driver.PressKey(Key::Gun);
    driver.Wait(0.3f);
    EXPECT_TRUE(told("Wear a gun to fight as a Gunner."));
    EXPECT_EQ(TheHero().WeaponType, before);
    Bag().UnEquipItem(Bag().GetEquipItem(eEquipType_LHand, eWeaponType_Wand));
    driver.Wait(0.3f);
    driver.Tap("WeaponTabs/Magic/Locked");
    driver.Wait(0.3f);
    EXPECT_TRUE(told("Wear a wand or a staff to fight as a Magician."));

    OpenBag();
    Equip(gun);
    for (int presses = 0; presses < 4 && driver.IsVisible("Canvas(Menu)/Cover"); ++presses) {
        driver.PressKey(Key::Back);
        driver.Wait(0.3f);
    }
    EXPECT_FALSE(driver.IsVisible("WeaponTabs/Gun/Locked"));
    EXPECT_TRUE(driver.IsVisible("WeaponTabs/Gun/Key"));
    driver.PressKey(Key::Gun);
    EXPECT_TRUE(driver.WaitUntil([] { return Hero::Instance()->WeaponType == eWeaponType_Pistol; }, 3));
}

// The costume, the wing and the weapon are what the hero's model shows; a restart must give back all three.
TEST_F(InventoryTest, ACostumeSetsTheSexAndItsBonusesAndTheWornLookSurvivesARestart) {
    const auto looks = [] {
        std::vector<std::string> meshes;
        for (const auto& part : TheHero().GetEntity().Find("Model")->GetAllInChildren<MeshRenderer>())
            meshes.push_back(part->mesh ? part->mesh->name : "");
        std::ranges::sort(meshes);
        return meshes;
    };
    const auto basic = looks();
    const ItemPtr costume = GiveItem(item_id::kFirstCostume + 3);
    const ItemPtr wing = GiveItem(item_id::kFirstWing);
    const float mana = Record().stat.fMaxMP;
    OpenBag();
    Equip(wing);
    driver.Tap("Tabs/Bag_Costume");
    Equip(costume);
    const auto dressed = looks();
    EXPECT_NE(dressed, basic);
    Restart();
    EXPECT_EQ(Record().nSex, 1);
    EXPECT_FLOAT_EQ(Record().stat.fMaxMP, mana + 20);
    EXPECT_EQ(looks(), dressed);
    EXPECT_TRUE(TheHero().Dummy_Wing->Find("Wing_Root"));
    EXPECT_GT(TheHero().Dummy_LeftHand->ChildCount(), 0u);
}

// A set piece's bonuses run below its card. The wheel brings them up; so do the arrows, without a wheel.
TEST_F(InventoryTest, TheArrowsReadTheLinesOfAnItemBelowItsCard) {
    const ItemPtr piece = GiveItem(kSetHelm, eRarity_Set, 5);
    const auto lastLineInSight = [&](const char* card) {
        const Ref<Entity> list = driver.FindVisible(std::string(card) + "/Options");
        const ui::LayoutTree& tree = ui::Interface::Get().Layout();
        const ui::Box view = tree.Find(*list)->ScreenBox();
        const std::string last = ItemOptionLines(*piece).back().text;
        for (const Ref<Entity>& row : list->Get<ui::ScrollView>()->Content().Children()) {
            if (!row->IsActive() || row->Get<ui::Text>()->GetText() != last) continue;
            const ui::Box line = tree.Find(*row)->ScreenBox();
            return line.min.y >= view.min.y && line.max.y <= view.max.y;
        }
        ADD_FAILURE() << card << " has no row of " << last;
        return false;
    };
    const auto readDown = [&] {
        for (int press = 0; press < 8; ++press) driver.PressKey(Key::Down);
        driver.Wait(0.2f);
    };

    Manager().MessageBox->openItemWindow->Open(piece);
    driver.Wait(0.2f);
    EXPECT_FALSE(lastLineInSight("OpenItemWindow/Prize/Tooltip"));
    readDown();
    EXPECT_TRUE(lastLineInSight("OpenItemWindow/Prize/Tooltip"));
    driver.TapWhenReady("OpenItemWindow/Prize/OK");

    OpenBag();
    TapItem(driver, piece);
    driver.Wait(0.2f);
    EXPECT_FALSE(lastLineInSight("InvenTooltip"));
    readDown();
    EXPECT_TRUE(lastLineInSight("InvenTooltip"));
    EXPECT_TRUE(driver.IsVisible("InvenTooltip/Buttons/Bag_Equip"));
}

TEST_F(InventoryTest, OnlyUnprotectedItemsSell) {
    const ItemPtr helm = GiveItem(kSetHelm, eRarity_Set, 1);
    OpenBag();
    TapItem(driver, helm);
    driver.Tap("InvenTooltip/Keeping/Protect");
    EXPECT_FALSE(driver.IsVisible("InvenTooltip/Buttons/Common_Sell"));
    Bag().SelectedSellItem();
    EXPECT_TRUE(Carries(helm));

    driver.Tap("InvenTooltip/Keeping/Protect");
    driver.Tap("InvenTooltip/Buttons/Common_Sell");
    driver.TapWhenReady("ConfirmSale/Panel/Buttons/Common_Sell");
    Restart();
    EXPECT_FALSE(Record().GetItemByID(kSetHelm));
    EXPECT_EQ(Record().nMoney, 80);
    EXPECT_EQ(Record().nSP, 80);
}

Ref<UIItemSlot> SlotOf(const ItemPtr& item) {
    for (const auto& slot : Inventory::Instance()->UIItemSlotList)
        if (slot->m_ItemInfo == item) return slot;
    return nullptr;
}

TEST_F(InventoryTest, AnItemPutOnIsNoLongerMarkedNew) {
    const ItemPtr found = GiveItem(kGreatblade, eRarity_Epic, 40);
    found->bNew = true;
    Bag().UpdateItemSlot(found);
    OpenBag();
    const Ref<Entity> badge = SlotOf(found)->GetEntity().Find("New");
    EXPECT_TRUE(badge->IsActive());
    Equip(found);
    EXPECT_FALSE(found->bNew);
    EXPECT_FALSE(badge->IsActive());
}

// On a taller screen the doll spreads out; the stats stay under it, as tall as what they show.
TEST_F(InventoryTest, AtFourByThreeTheStatPanelLeavesNoEmptyBand) {
    const Screen wide = std::exchange(Global<Screen>(), {960, 720});
    OpenBag();
    const auto boxOf = [&](const char* path) { return *ui::Rect::Of(*driver.FindVisible(path)).ScreenBox(); };
    const ui::Box doll = boxOf("Equipment/Doll"), stats = boxOf("Equipment/Stats"), grid = boxOf("Stats/Grid");
    EXPECT_LT(stats.Size().y - grid.Size().y, 40);
    EXPECT_LT(stats.min.y - doll.max.y, 16);
    EXPECT_LT(boxOf("Equipment/Doll/Boots").max.y, doll.max.y + 1);
    EXPECT_GT(boxOf("Equipment/Doll/Boots").min.y - boxOf("Equipment/Doll/Leg").max.y, 20);
    Global<Screen>() = wide;
}

// Both questions before a sale say what it brings, as each one opens.
TEST_F(InventoryTest, TheSaleQuestionsTellThePrice) {
    const ItemPtr helm = GiveItem(kSetHelm, eRarity_Set, 1), blade = GiveItem(kGreatblade, eRarity_Rare),
                  epic = GiveItem(kGreatblade, eRarity_Epic), unique = GiveItem(kGreatblade, eRarity_Unique);
    GiveItem(kGreatblade);
    Record().bSell_RareItem = false;
    const auto gold = [&](const std::string& question) {
        return driver.FindVisible(question + "/Panel/Price/Gold/Text")->Get<ui::Text>()->GetText();
    };
    OpenBag();
    for (const auto& [item, price, gems] :
         {std::tuple{helm, "+80", true}, {unique, "+40", true}, {epic, "+20", false}, {blade, "+10", false}}) {
        TapItem(driver, item);
        driver.Tap("InvenTooltip/Buttons/Common_Sell");
        EXPECT_EQ(gold("ConfirmSale"), price);
        EXPECT_EQ(driver.IsVisible("ConfirmSale/Panel/Price/Gem/Text"), gems) << price;
        driver.TapWhenReady("ConfirmSale/Panel/Buttons/Notice_Cancel");
        driver.PressKey(Key::Back);
    }

    driver.TapWhenReady("Bag_SelSell");
    driver.TapWhenReady("Common_Rare");
    driver.TapWhenReady("Side/Panel/Buttons/Common_Sell");
    EXPECT_EQ(gold("ConfirmBulkSale"), "+14");
}

// Unticking an item closes the list up behind it; ticking it again puts it last.
TEST_F(InventoryTest, TheListOfItemsToPartWithNeverShowsAGap) {
    std::vector<ItemPtr> blades;
    for (int i = 0; i < 3; ++i) blades.push_back(GiveItem(kGreatblade));
    OpenBag();
    driver.Tap("Bag_SelSell");
    driver.Wait(0.2f);
    const auto listed = [&] {
        std::vector<ItemPtr> items;
        for (const auto& slot : Bag().disassemble->UIItemSlotList) items.push_back(slot->m_ItemInfo);
        while (!items.empty() && !items.back()) items.pop_back();
        return items;
    };
    ASSERT_EQ(listed(), blades);
    TapItem(driver, blades[0]);
    EXPECT_EQ(listed(), (std::vector{blades[1], blades[2]}));
    TapItem(driver, blades[0]);
    EXPECT_EQ(listed(), (std::vector{blades[1], blades[2], blades[0]}));
}

// What the player took off the list stays off it, and unticked in the bag, after the rest is sold or broken down and
// after another rarity's switch, so that a second Enter never takes it; its own rarity's switch, or the page opened
// again, lists it once more.
TEST_F(InventoryTest, WhatThePlayerKeptStaysOffTheListAfterASaleOrASalvage) {
    Record().bSell_RareItem = true;
    Record().bSell_EpicItem = false;
    const ItemPtr keptRare = GiveItem(kGreatblade, eRarity_Rare), keptNormal = GiveItem(kRing);
    const auto listed = [&] {
        std::vector<ItemPtr> items;
        for (const auto& slot : Bag().disassemble->UIItemSlotList)
            if (slot->m_ItemInfo) items.push_back(slot->m_ItemInfo);
        return items;
    };
    const auto ticked = [](const ItemPtr& item) { return CellOf(item).FindDescendant("Selected")->IsActive(); };
    OpenBag();
    const struct {
        const char *button, *yes;
    } actions[] = {{"Side/Panel/Buttons/Common_Sell", "ConfirmBulkSale/Panel/Buttons/Common_Sell"},
                   {"Side/Panel/Buttons/Bag_Disassemble", "ConfirmDisassembly/Panel/Buttons/Bag_Disassemble"}};
    for (const auto& [button, yes] : actions) {
        SCOPED_TRACE(button);
        const ItemPtr goes = GiveItem(kGreatblade, eRarity_Rare);
        driver.TapWhenReady("Bag_SelSell");
        driver.Wait(0.2f);
        EXPECT_THAT(listed(), testing::UnorderedElementsAre(keptNormal, keptRare, goes)) << "every one on opening";
        TapItem(driver, keptRare);
        TapItem(driver, keptNormal);
        ASSERT_EQ(listed(), std::vector{goes});
        driver.Tap(button);
        driver.TapWhenReady(yes);
        driver.Wait(0.2f);
        EXPECT_FALSE(Carries(goes));
        EXPECT_TRUE(Carries(keptRare) && Carries(keptNormal));
        EXPECT_THAT(listed(), testing::IsEmpty()) << "a second sale would take what was kept";
        EXPECT_FALSE(ticked(keptRare) || ticked(keptNormal));
        EXPECT_FALSE(driver.CanTap("Side/Panel/Buttons/Common_Sell"));

        driver.Tap("Common_Epic");
        EXPECT_THAT(listed(), testing::IsEmpty()) << "another rarity's switch";
        driver.Tap("Common_Epic");
        driver.Tap("Common_Rare");
        driver.Tap("Common_Rare");
        EXPECT_EQ(listed(), std::vector{keptRare}) << "its own switch";
        EXPECT_TRUE(ticked(keptRare) && !ticked(keptNormal));
        driver.PressKey(Key::Back);
    }
}

TEST_F(InventoryTest, TheListIsBrokenDownOrSoldOnceAndSparesWhatItMust) {
    const ItemPtr spared = GiveItem(kRing, eRarity_Rare), locked = GiveItem(kRing),
                  setPiece = GiveItem(kSetHelm, eRarity_Set, 1);
    locked->bProtect = true;
    for (const eRarity rarity : {eRarity_Rare, eRarity_Rare, eRarity_Epic}) GiveItem(kGreatblade, rarity);
    OpenBag();
    driver.Tap("Bag_SelSell");
    driver.TapWhenReady("Common_Epic");
    driver.Tap("Common_Set");
    TapItem(driver, spared);
    driver.Tap("Bag_Disassemble");
    driver.TapWhenReady("ConfirmDisassembly/Panel/Buttons/Bag_Disassemble");
    for (const auto& [rarity, count] : {std::pair{eRarity_Rare, 2}, {eRarity_Epic, 1}}) {
        const ItemPtr stones = Record().GetItemByID(SmeltStoneID(rarity));
        EXPECT_EQ(stones->nStack, count);
        EXPECT_EQ(stones->Rarity, rarity) << "the stone takes the colour of what it was broken from";
    }
    EXPECT_TRUE(Carries(spared) && Carries(setPiece));
    // With only the set piece on the list, which breaks into nothing, Salvage is greyed and Del does nothing.
    const char* const salvage = "Side/Panel/Buttons/Bag_Disassemble";
    const char* const sell = "Side/Panel/Buttons/Common_Sell";
    EXPECT_FALSE(driver.CanTap(salvage)) << "the ring kept off the list";
    driver.PressKey(Key::Delete);
    EXPECT_FALSE(driver.IsVisible("ConfirmDisassembly"));
    TapItem(driver, spared);
    EXPECT_TRUE(driver.CanTap(salvage)) << "an item put on the list";

    driver.TapWhenReady(sell);
    driver.TapWhenReady("ConfirmBulkSale/Panel/Buttons/Common_Sell");
    EXPECT_EQ(Record().nMoney, 90);
    // With nothing listed, neither can do anything, and neither asks.
    driver.Wait(0.2f);
    EXPECT_FALSE(driver.CanTap(sell));
    EXPECT_FALSE(driver.CanTap(salvage));
    driver.PressKey(Key::Confirm);
    EXPECT_FALSE(driver.IsVisible("ConfirmBulkSale"));
    EXPECT_EQ(Record().nMoney, 90);
    EXPECT_TRUE(Carries(locked));
    EXPECT_EQ(Record().MyEquipedList.size(), 11u);
}

// A long list scrolled to its end comes back at its top, where the items left or listed next stand, once it is sold
// and whenever the page opens again.
TEST_F(InventoryTest, TheListStartsAtItsTopWhenThePageOpensAndAfterASale) {
    const ItemPtr kept = GiveItem(kRing);
    kept->bProtect = true;
    try {
        for (int i = 0; i < 40; ++i) GiveItem(kGreatblade);
    } catch (const DriverError&) {  // as many as the bag holds
    }
    OpenBag();
    driver.Tap("Bag_SelSell");
    driver.Wait(0.2f);
    const Disassemble& page = *Bag().disassemble;
    const auto firstCellFromTop = [&] {
        const ui::Box view = *ui::Rect::Of(page.ListView->GetEntity()).ScreenBox();
        return ui::Rect::Of(page.UIItemSlotList.front()->GetEntity()).ScreenBox()->min.y - view.min.y;
    };
    const auto scrollDown = [&] {
        page.ListView->ScrollTo(1);
        driver.Wait(0.2f);
        ASSERT_LT(firstCellFromTop(), -60) << "scrolled down";
    };
    scrollDown();
    driver.PressKey(Key::Back);
    driver.TapWhenReady("Bag_SelSell");
    driver.Wait(0.2f);
    EXPECT_NEAR(firstCellFromTop(), 0, 12) << "opened again";
    scrollDown();
    driver.Tap("Side/Panel/Buttons/Common_Sell");
    driver.TapWhenReady("ConfirmBulkSale/Panel/Buttons/Common_Sell");
    driver.Wait(0.2f);
    EXPECT_NEAR(firstCellFromTop(), 0, 12);
}

// The porter's page opens on the first of what the porter carries, however far down it was left.
TEST_F(InventoryTest, ThePortersPageOpensAtTheTopOfItsList) {
    const ItemPtr sample = GiveItem(kHelm);
    for (int i = 0; i < 30; ++i) Record().MyPorterBagList.push_back(sample->Clone());
    OpenBag();
    driver.Tap("OpenPorter");
    driver.Wait(0.2f);
    const PorterBag& page = *Bag().porterBag;
    ASSERT_TRUE(page.ListView);
    const auto firstCellFromTop = [&] {
        const ui::Box view = *ui::Rect::Of(page.ListView->GetEntity()).ScreenBox();
        return ui::Rect::Of(*page.ItemGrid->Children().front()).ScreenBox()->min.y - view.min.y;
    };
    page.ListView->ScrollTo(1);
    driver.Wait(0.2f);
    ASSERT_LT(firstCellFromTop(), -60) << "scrolled down";
    driver.PressKey(Key::Back);
    driver.TapWhenReady("OpenPorter");
    driver.Wait(0.2f);
    EXPECT_NEAR(firstCellFromTop(), 0, 12);
}

TEST_F(InventoryTest, AnOverfullRecordWithSplitStacksLosesAndGainsNothing) {
    const ItemPtr blade = GiveItem(kGreatblade);
    for (int i = 0; i < 40; ++i) Record().MyItemList.push_back(blade->Clone());
    Record().MyItemList.push_back(Record().GetItemByID(item_id::kHealingPotion)->Clone());
    MyInfo::Instance().Save_currentCharInfo();
    Restart();
    Restart();
    OpenBag();
    driver.Tap("Bag_Sort");

    int potions = 0;
    for (const ItemPtr& item : Record().MyItemList)
        potions += item->ItemType == eItemType_HealingPosion ? item->nStack : 0;
    EXPECT_EQ(potions, 40);
    EXPECT_EQ(std::ranges::count(Record().MyItemList, kGreatblade, &ItemBase::nItemID), 41);
    EXPECT_TRUE(std::ranges::is_partitioned(Record().MyItemList, &ItemBase::bEquip));

    Record().nNumInven = 4;
    Bag().UpdateNumInventory();
    Bag().SortInven();
    EXPECT_EQ(Bag().GetRemainingNumNoramlSlot(), 55 - std::ssize(Record().MyItemList));
}

TEST_F(InventoryTest, TheAltarTakesScrollsAndGoldAndRaisesOneKind) {
    GiveItem(item_id::kArmorScroll, eRarity_Unique, 1, 10);
    GiveItem(kSetHelm, eRarity_Set, 1);
    Record().nMoney = 699;
    Instantiate(LoadTemplate("Dungeons/GuadiansAngel"), TheHero().Position() + Vec3(3, 0, 3));
    driver.TapWhenReady("Menu/Game_Enchant_SetWeaponEnc");
    driver.Wait(0.5f);
    EXPECT_FALSE(driver.CanTap("Game_Enchant_Enchan"));
    driver.Tap("Common_Cancel");
    driver.TapWhenReady("Menu/Game_Enchant_SetArmorEnchant");
    driver.TapWhenReady("Game_Enchant_Enchan");
    driver.TapWhenReady("OK");

    Record().nMoney = 700;
    driver.TapWhenReady("Game_Enchant_Enchan");
    ExpectPlay();
    driver.Wait(3);
    Restart();
    EXPECT_EQ(Record().nMoney, 0);
    EXPECT_EQ(Record().GetItemByID(item_id::kArmorScroll)->nStack, 4);
    EXPECT_EQ(Record().GetItemByID(kSetHelm)->nItemLevel, 2);
    EXPECT_EQ(Record().nSetWeaponLevel, 1);
}

// The keeper falls in the altar's room, so its set pieces may still lie about when the altar raises the set level.
TEST_F(InventoryTest, ASetPieceTakenUpAfterTheAltarHasItsNewLevel) {
    GiveItem(item_id::kArmorScroll, eRarity_Unique, 1, 6);
    Record().nMoney = 700;
    Record().bAutoEat_SetItem = false;
    const ItemPtr helm = ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(kSetHelm),
                                                   Record().nSetArmorLevel, eRarity_Set, false);
    ItemManager::Drop(helm, TheHero().Position() + kRight * 0.4f, 0);
    driver.Wait(1.5f);
    Instantiate(LoadTemplate("Dungeons/GuadiansAngel"), TheHero().Position() + Vec3(3, 0, 3));
    driver.TapWhenReady("Menu/Game_Enchant_SetArmorEnchant");
    driver.TapWhenReady("Game_Enchant_Enchan");
    ExpectPlay();
    driver.Wait(3);
    ASSERT_EQ(Record().nSetArmorLevel, 2);
    // Its plate, still on the floor, already says what the hero will get.
    const auto lying = ObjectPool::Instance()->DropItem_Armor->InUse();
    ASSERT_EQ(lying.size(), 1u);
    EXPECT_THAT(lying[0]->Get<DropItemDisable>()->TooltipOBJ->text->GetText(), testing::HasSubstr("+2 "));

    driver.PressKey(Key::Attack);
    ASSERT_TRUE(Carries(helm));
    EXPECT_EQ(helm->nItemLevel, 2);
}

// A worn item in the bag carries a badge; locking it must not cover that badge.
TEST_F(InventoryTest, AWornItemsLockLeavesItsBadgeInSight) {
    const ItemPtr ring = Bag().GetEquipItem(eEquipType_LRing);
    ring->bProtect = true;
    OpenBag();
    const auto slot = std::ranges::find(Bag().UIItemSlotList, ring, [](const auto& cell) { return cell->m_ItemInfo; });
    ASSERT_NE(slot, Bag().UIItemSlotList.end());
    (*slot)->UpdateProtectImage();
    driver.ScrollTo((*slot)->GetEntity());
    const auto onScreen = [&](const char* mark) {
        const Entity* entity = (*slot)->GetEntity().Find(mark).Get();
        for (const ui::LayoutNode* node : ui::Interface::Get().Layout().Nodes()) {
            if (node->entity == entity) return node->ScreenBox();
        }
        ADD_FAILURE() << mark << " is not shown";
        return ui::Box{};
    };
    const ui::Box badge = onScreen("EquipImage"), lock = onScreen("ProtectItem");
    EXPECT_FALSE(badge.Empty() || lock.Empty());
    EXPECT_TRUE(badge.Intersection(lock).Empty());
}

// A padlock in the corner of a cell once hid the last figure of the level beside it: "Lv 150" read "Lv 15".
TEST_F(InventoryTest, ALockNeverCoversTheLevelOfItsItem) {
    constexpr int kHighest = 3998;  // shown as Lv 1999
    const ItemPtr worn = GiveItem(kPistol, eRarity_Epic, kHighest), carried = GiveItem(kHelm, eRarity_Epic, kHighest);
    OpenBag();
    Equip(worn);
    Bag().CloseItemInfoTooltip();
    for (const ItemPtr& item : {worn, carried}) {
        item->bProtect = true;
        Bag().UpdateItemSlot(item);
    }
    Bag().GetEquipSlot(worn)->Assign(worn);
    driver.Wait(0.2f);
    const auto written = [](const Entity& cell, const char* path) {
        const Ref<Entity> label = cell.Find(path);
        const ui::Text& text = *label->Get<ui::Text>();
        const ui::Rect& line = ui::Rect::Of(*label);
        ui::Box box = line.ScreenBox().value_or(ui::Box{});
        box.max.x = box.min.x + box.Size().x * std::min(1.0f, text.PreferredSize().x / line.Size().x);
        return std::pair(box, text.GetText());
    };
    const auto bagCell = [](const ItemPtr& item) -> Entity& {
        return std::ranges::find(Bag().UIItemSlotList, item, [](const auto& cell) { return cell->m_ItemInfo; })
            ->Get()
            ->GetEntity();
    };
    const std::tuple<const char*, Entity*, const char*> cells[] = {
        {"worn on the doll", &Bag().GetEquipSlot(worn)->GetEntity(), "Level"},
        {"worn in the bag", &bagCell(worn), "Level/itemLevel"},
        {"carried", &bagCell(carried), "Level/itemLevel"},
    };
    for (const auto& [name, cell, levelPath] : cells) {
        const auto [level, text] = written(*cell, levelPath);
        const std::optional<ui::Box> lock = ui::Rect::Of(*cell->Find("ProtectItem")).ScreenBox();
        ASSERT_TRUE(lock && !level.Empty()) << name;
        EXPECT_EQ(text, "Lv 1999") << name;
        const ui::Box shared = level.Intersection(*lock);
        EXPECT_TRUE(shared.Empty()) << name << ": the lock covers " << shared.Size().x << " px of " << text;
    }
}

// At the end of a floor the toasts of the last loot rise above the portal's button, at every shape of screen, whether
// they open, stay or fold up; over the door to the next level and the defeat window they do not show at all.
TEST_F(InventoryTest, TheToastsStandClearOfThePortalsButtonAndTheWindowsThatCoverPlay) {
    const ItemPtr blade = GiveItem(kGreatblade, eRarity_Epic, 40);
    const ui::LayoutTree& tree = ui::Interface::Get().Layout();
    const std::pair<const char*, Entity*> toasts[] = {{"item", &Bag().scrollItem->GetEntity()},
                                                      {"item level", &Bag().scrollLevelUPItem->GetEntity()},
                                                      {"stat", &Manager().scrollStatUp->GetEntity()}};
    const auto inSight = [&](Entity& toast) -> std::optional<ui::Box> {
        const ui::LayoutNode* node = tree.Find(toast);
        return node && node->IsInSight() ? std::optional(node->ScreenBox()) : std::nullopt;
    };
    const Screen normal = Global<Screen>();
    for (const Screen screen : {Screen{1280, 720}, Screen{960, 720}, Screen{1680, 720}}) {
        Global<Screen>() = screen;
        Manager().NextLevelButton->SetActive(true);
        Bag().ShowScrollItem(blade);
        Bag().ShowScrollLevelUPItem(blade);
        Manager().ShowScrollStatUp("A", true, 1234);
        int seen = 0;
        float closest = 1000;
        for (int frame = 0; frame < 150; ++frame) {
            driver.Wait(1.0f / 60);
            const ui::Box button = tree.Find(*Manager().NextLevelButton)->ScreenBox();
            for (const auto& [name, entity] : toasts) {
                const std::optional<ui::Box> toast = inSight(*entity);
                if (!toast || toast->Size().y < 1) continue;
                ++seen;
                closest = std::min(closest, button.min.y - toast->max.y);
            }
        }
        EXPECT_GT(seen, 100) << screen.width;
        EXPECT_GT(closest, 24) << "the toasts come this near the button's top at " << screen.width << " x "
                               << screen.height;
        Manager().NextLevelButton->SetActive(false);
    }
    Global<Screen>() = normal;

    LevelResultWindow& window = *Manager().FloorlevelResultWindow;
    window.GetEntity().SetActive(true);
    const Ref<Entity> result = window.ParentNode;
    result->SetActive(false);
    for (const Ref<Entity>& cover :
         {Manager().LoadingRoot, Ref<Entity>(Manager().Canvas_Overlay->Find("Die")), result}) {
        cover->SetActive(true);
        Bag().ShowScrollItem(blade);
        driver.Wait(0.5f);
        EXPECT_FALSE(inSight(*toasts[0].second)) << cover->Name();
        cover->SetActive(false);
        driver.Wait(0.1f);
        EXPECT_TRUE(inSight(*toasts[0].second)) << cover->Name() << " left it hidden";
        driver.Wait(2.5f);
    }

    // A level gained as the keeper falls: its gains wait under the result window and the door after it, longer than
    // a toast runs, and show once play is back.
    result->SetActive(true);
    Manager().ShowScrollStatUp("A", true, 5);
    driver.Wait(3);
    result->SetActive(false);
    Manager().LoadingRoot->SetActive(true);
    driver.Wait(3);
    EXPECT_FALSE(inSight(*toasts[2].second));
    Manager().LoadingRoot->SetActive(false);
    driver.Wait(0.5f);
    const std::optional<ui::Box> gain = inSight(*toasts[2].second);
    EXPECT_TRUE(gain && gain->Size().y > 10) << "it ran its course unseen";
    EXPECT_EQ(Manager().scrollStatUp->ScrollText->GetText(), "A : <color=#00ff00ff>+5</color>");
}

}  // namespace
}  // namespace ember
