#include <map>
#include <tuple>
#include <vector>

#include "platform/input/input_reader.h"
#include "platform/render/camera.h"
#include "platform/render/first_use.h"
#include "platform/scene/time.h"
#include "platform/ui/dispatcher.h"
#include "platform/ui/draw/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/slot.h"
#include "platform/ui/stick.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"
#include "platform/ui/tween.h"
#include "support/screen_test.h"

namespace ember::ui {
namespace {

using enum Touch::Kind;

class Input : public ScreenTest {
protected:
    // Writes "v" for down, "^" for up and "!" for a click.
    Button& LoggingButton(Entity& parent) {
        auto& button = Add<Button>(parent, {100, 100});
        button.onDown.Add([this] { events += 'v'; });
        button.onUp.Add([this] { events += '^'; });
        return button.OnClick([this] { events += '!'; });
    }
    std::string Taken() { return std::exchange(events, {}); }

    std::string events;
};

TEST_F(Input, AButtonClicksOnlyWhereAndWhileItCanBeReached) {
    auto& button = LoggingButton(canvas);
    Tap(kMiddle);
    EXPECT_EQ(Taken(), "v^!");
    Finger(Down, kMiddle);
    Finger(Up, {10, 10});
    EXPECT_EQ(Taken(), "v^");

    auto& cover = Add<Image>(canvas).Fill().Blocking();
    Tap(kMiddle);
    cover.SetEnabled(false);
    button.interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(Taken(), "");
    button.interactable = true;
    Tap(kMiddle);
    EXPECT_EQ(Taken(), "v^!");
}

TEST_F(Input, WhatIsHeldIsReleasedWhenHiddenOrWhenTheFocusGoes) {
    auto& button = LoggingButton(canvas).Shortcut(Key::Attack);
    SetKey(Key::Attack, true);
    InputFrame blur;
    blur.focusLost = true;
    Send(blur);
    SetKey(Key::Attack, false);
    EXPECT_EQ(Taken(), "v^");

    Finger(Down, kMiddle);
    button.Hidden();
    world.Step();
    EXPECT_EQ(Taken(), "v^");
    Finger(Up, kMiddle);
    EXPECT_EQ(Taken(), "");
}

// Space held through a loading screen or a window must attack once the attack button shows, and keep attacking until
// it is released; a button that only clicks is not pressed by a key that went down before it showed.
TEST_F(Input, FramesInWhichNothingHappenedDoNotPileUpWhileTheGameStandsStill) {
    Dispatcher dispatcher(Interface::Get());
    for (int i = 0; i < 1000; ++i) dispatcher.Queue({});
    EXPECT_EQ(dispatcher.Queued(), 0u);
    InputFrame blur;
    blur.focusLost = true;
    InputFrame moved;
    moved.mouse = Vec2{3, 4};
    InputFrame released;
    released.keys.push_back({Key::Attack, false});
    for (InputFrame frame : {blur, moved, released}) dispatcher.Queue(std::move(frame));
    EXPECT_EQ(dispatcher.Queued(), 3u);
}

TEST_F(Input, AKeyHeldWhileItsButtonCannotBeReachedHoldsItOnceItCan) {
    auto& held = LoggingButton(canvas).Shortcut(Key::Attack);
    held.Hidden();
    SetKey(Key::Attack, true);
    EXPECT_EQ(Taken(), "");
    held.GetEntity().SetActive(true);
    world.Step();
    EXPECT_EQ(Taken(), "v") << "shown under the held key";
    held.Hidden();
    world.Step();
    held.GetEntity().SetActive(true);
    world.Step();
    EXPECT_EQ(Taken(), "^v") << "hidden and shown again";
    SetKey(Key::Attack, false);
    EXPECT_EQ(Taken(), "^!");

    auto& cover = Add<Image>(canvas).Fill().Blocking();
    SetKey(Key::Attack, true);
    cover.SetEnabled(false);
    world.Step();
    EXPECT_EQ(Taken(), "v") << "pressed under a window that then went";
    SetKey(Key::Attack, false);
    EXPECT_EQ(Taken(), "^!");

    held.Hidden();
    SetKey(Key::Attack, true);
    InputFrame blur;
    blur.focusLost = true;
    Send(blur);
    held.GetEntity().SetActive(true);
    world.Step();
    EXPECT_EQ(Taken(), "") << "after the focus went, the key may have risen unseen";
    SetKey(Key::Attack, false);

    auto& clicks = Add<Button>(canvas, {100, 100}).Shortcut(Key::Skill1).OnClick([this] { events += '!'; });
    clicks.Hidden();
    SetKey(Key::Skill1, true);
    clicks.GetEntity().SetActive(true);
    world.Step();
    SetKey(Key::Skill1, false);
    EXPECT_EQ(Taken(), "") << "a click that the key did not begin";
}

TEST_F(Input, AKeyActsOnlyThroughAReachableButton) {
    LoggingButton(canvas).Shortcut(Key::Back);
    SetKey(Key::Back, true);
    EXPECT_FALSE(BackPressed());
    SetKey(Key::Back, false);
    EXPECT_EQ(Taken(), "v^!");

    Add<Image>(canvas).Fill().Blocking();
    SetKey(Key::Back, true);
    EXPECT_TRUE(BackPressed());
    SetKey(Key::Back, false);
    EXPECT_FALSE(BackPressed());
    EXPECT_EQ(Taken(), "");
}

TEST_F(Input, OneFingerSteersWhileAnotherPresses) {
    LoggingButton(canvas);
    auto& stick = Add<Stick>(canvas, {400, 300}).At(Anchor::BottomLeft);
    Finger(Down, {100, 600}, 1);
    Finger(Move, {132, 600}, 1);
    Tap(kMiddle);
    EXPECT_EQ(Taken(), "v^!");
    EXPECT_NEAR(StickAxes().x, 0.5f, 1e-3f);
    Finger(Move, {100, 100}, 1);
    EXPECT_NEAR(glm::length(StickAxes()), 1, 1e-3f);
    EXPECT_GT(StickAxes().y, 0.9f);

    stick.Release();
    Finger(Move, {300, 600}, 1);
    EXPECT_EQ(StickAxes(), Vec2(0));
}

TEST_F(Input, TheKeysLeanTheStickWhileNoWindowCoversIt) {
    Add<Stick>(canvas, {400, 300}).At(Anchor::BottomLeft);
    SetKey(Key::Left, true);
    SetKey(Key::Up, true);
    EXPECT_NEAR(glm::distance(StickAxes(), Normalized(Vec2(-1, 1))), 0, 1e-3f);
    auto& cover = Add<Image>(canvas).Fill().Blocking();
    world.Step();
    EXPECT_EQ(StickAxes(), Vec2(0));
    cover.SetEnabled(false);
    world.Step();
    EXPECT_NEAR(glm::distance(StickAxes(), Normalized(Vec2(-1, 1))), 0, 1e-3f) << "held on under the window";
}

TEST_F(Input, ADragBeyondTheThresholdScrollsInsteadOfClicking) {
    auto& view = Add<ScrollView>(canvas, {100, 100});
    auto& content = Add<Stack>(view).Spacing(0);
    auto& first = LoggingButton(content);
    auto& second = LoggingButton(content);
    EXPECT_FALSE(Interface::Get().CanReach(second));

    Finger(Down, kMiddle);
    Finger(Up, kMiddle - Vec2(0, 5));
    EXPECT_EQ(Taken(), "v^!");
    Finger(Down, kMiddle);
    Finger(Up, kMiddle - Vec2(0, 500));
    EXPECT_EQ(Taken(), "v^");
    EXPECT_TRUE(Interface::Get().CanReach(second));

    InputFrame wheel;
    wheel.mouse = kMiddle;
    wheel.wheel = 5;
    view.ScrollTo(1);
    Send(wheel);
    EXPECT_TRUE(Interface::Get().CanReach(first));
}

// The loading screen paints the windows that are shut, so that their first showing draws no glyphs; a scroll that
// play asked for must still happen when the window opens, to the end of what it holds by then.
TEST_F(Input, PaintingTheHiddenWindowsDrawsTheirTextAndLeavesTheirScrollAlone) {
    Entity& window = canvas.AddChild("Window");
    Add<Text>(window, {300, 60}).Font(37).SetText("Qwyz");
    auto& view = Add<ScrollView>(window, {100, 100});
    auto& content = Add<Stack>(view).Spacing(0);
    LoggingButton(content);
    LoggingButton(content);
    view.ScrollTo(1);
    window.SetActive(false);

    LogFirstUses(true);
    DrawList scratch;
    Interface::Get().PaintHidden(scratch);
    EXPECT_EQ(std::ranges::count(TakeFirstUses(), std::string("glyph"), &FirstUse::what), 4);

    for (int more = 0; more < 3; ++more) LoggingButton(content);
    const auto& last = LoggingButton(content);
    window.SetActive(true);
    world.Step();
    Interface::Get().Paint(scratch);
    EXPECT_TRUE(TakeFirstUses().empty());
    LogFirstUses(false);
    EXPECT_TRUE(Interface::Get().CanReach(last));
}

// A slot that play fills later shows at its first opening only what the rehearsal already drew at its size.
TEST_F(Input, PaintingTheHiddenWindowsDrawsWhatTheirPicturesMayShowLater) {
    Entity& window = canvas.AddChild("Window");
    auto& icon = Add<Image>(window, {80, 80});
    icon.mayShow = {"broadsword:#123456", "key:#654321"};
    window.SetActive(false);

    LogFirstUses(true);
    DrawList scratch;
    Interface::Get().PaintHidden(scratch);
    EXPECT_EQ(std::ranges::count(TakeFirstUses(), std::string("sprite"), &FirstUse::what), 2);

    icon.sprite = "key:#654321";
    window.SetActive(true);
    world.Step();
    Interface::Get().Paint(scratch);
    EXPECT_TRUE(TakeFirstUses().empty());
    LogFirstUses(false);
}

// A purse shut at 0 may open on any sum; wherever its digits fall within a pixel, the rehearsal drew them.
TEST_F(Input, PaintingTheHiddenWindowsDrawsWhatAWindowsTextMayShow) {
    Entity& window = canvas.AddChild("Window");
    auto& purse = Add<Text>(window, {300, 60}).Font(18).Outlined(1.5f).Align(Anchor::Right);
    purse.SetText("0");
    purse.mayShow = "0123456789,";
    window.SetActive(false);

    LogFirstUses(true);
    DrawList scratch;
    Interface::Get().PaintHidden(scratch);
    EXPECT_GT(std::ranges::count(TakeFirstUses(), std::string("glyph"), &FirstUse::what), 20);

    window.SetActive(true);
    for (const char* sum : {"7", "48,215", "1,390,627", "9,999,999,999"}) {
        purse.SetText(sum);
        world.Step();
        Interface::Get().Paint(scratch);
        EXPECT_TRUE(TakeFirstUses().empty()) << sum;
    }
    LogFirstUses(false);
}

// A number in the world grows and shrinks as it floats away; whatever its size, the rehearsal drew its digits.
TEST_F(Input, PaintingTheHiddenWindowsDrawsWhatAWorldTextMayShowAtEverySize) {
    Entity& camera = Entity::Create("Camera");
    camera.Add<Camera>();
    Entity& labels = Entity::Create("Labels").SetPosition({0, 0, 10});
    labels.Add<Canvas>().space = Canvas::Space::World;
    auto& number = Add<Text>(labels, {300, 60}).Font(40).Outlined(4);
    number.mayShow = "0123456789";
    number.GetEntity().SetActive(false);

    LogFirstUses(true);
    DrawList scratch;
    Interface::Get().PaintHidden(scratch);
    EXPECT_GT(std::ranges::count(TakeFirstUses(), std::string("glyph"), &FirstUse::what), 20);

    number.SetText("9051");
    number.GetEntity().SetActive(true);
    for (const float scale : {0.004f, 0.01f, 0.03f, 0.09f, 0.3f}) {
        number.GetEntity().SetLocalScale(Vec3(scale));
        world.Step();
        Interface::Get().Paint(scratch);
        EXPECT_TRUE(TakeFirstUses().empty()) << scale;
    }
    LogFirstUses(false);
    EXPECT_FALSE(scratch.corners.empty());
    labels.DestroyNow();
    camera.DestroyNow();
}

// A grid read in rows goes on past a row's end, both ways; one that is not stops there.
TEST_F(Input, LeftAndRightFollowTheRowsOfAGridReadInRows) {
    const auto press = [&](Key key) {
        SetKey(key, true);
        SetKey(key, false);
    };
    for (const bool rows : {true, false}) {
        SCOPED_TRACE(rows ? "in rows" : "plain");
        auto& page = Add<Group>(canvas).Fill();
        auto& grid = Add<Grid>(page).At(Anchor::Top);
        grid.cellSize = Vec2(100);
        grid.columns = 3;
        std::vector<Button*> cells;
        for (int i = 0; i < 6; ++i) cells.push_back(&Add<Button>(grid).OnClick([] {}));
        auto& choice = page.GetEntity().Add<FocusGroup>();
        rows ? choice.AddRows(grid.GetEntity()) : choice.Add(grid.GetEntity());
        Tap({5, 700});      // no mark yet
        press(Key::Right);  // shows it on the first cell
        EXPECT_EQ(Interface::Get().KeyMarked(), cells[0]);
        for (int i = 0; i < 3; ++i) press(Key::Right);
        EXPECT_EQ(Interface::Get().KeyMarked(), rows ? cells[3] : cells[2]);
        press(Key::Left);
        EXPECT_EQ(Interface::Get().KeyMarked(), rows ? cells[2] : cells[1]);
        for (int i = 0; i < 5; ++i) press(Key::Right);
        EXPECT_EQ(Interface::Get().KeyMarked(), rows ? cells[5] : cells[2]) << "stops at the last cell";
        page.GetEntity().DestroyNow();
    }
}

// The mark goes the way the arrow points or stays: not down and far across to another column, and not from a grid's
// last cell back up into its own rows. Where a control lies that way, it goes there.
TEST_F(Input, AnArrowWithNothingThatWayLeavesTheMarkWhereItIs) {
    const auto press = [&](Key key) {
        SetKey(key, true);
        SetKey(key, false);
    };
    auto& page = Add<Group>(canvas).Fill();
    auto& grid = Add<Grid>(page).At(Anchor::Top);
    grid.cellSize = Vec2(100);
    grid.columns = 3;
    std::vector<Button*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Add<Button>(grid).OnClick([] {}));
    auto& corner = Add<Button>(page, {100, 50}).At(Anchor::TopLeft, {0, -250}).OnClick([] {});
    auto& below = Add<Button>(page, {100, 50}).At(Anchor::Bottom, {0, 300}).Hidden().OnClick([] {});
    auto& choice = page.GetEntity().Add<FocusGroup>().AddRows(grid.GetEntity()).Add(corner).Add(below);
    press(Key::Right);  // shows the mark

    const struct {
        int from;
        Key arrow;
        bool belowShown;
        Control* to;
    } cases[] = {
        {4, Key::Right, false, cells[4]},  // the last cell: not up to the first row's end
        {3, Key::Down, false, cells[3]},   // the bottom row, with only a control far across
        {4, Key::Down, false, cells[4]},  {4, Key::Down, true, &below},  // a control below comes next
        {2, Key::Down, false, cells[4]},  // a cell below and beside, nearer than far across
    };
    for (const auto& [from, arrow, belowShown, to] : cases) {
        below.GetEntity().SetActive(belowShown);
        choice.chosen = *cells[from];
        ASSERT_EQ(Interface::Get().KeyMarked(), cells[from]);
        press(arrow);
        EXPECT_EQ(Interface::Get().KeyMarked(), to) << "from cell " << from << ", arrow " << KeyCaption(arrow);
    }
}

TEST_F(Input, TheArrowsChooseInTheForemostGroupAndEnterPressesTheChosen) {
    auto& page = Add<Group>(canvas).Fill();
    auto& grid = Add<Grid>(page).At(Anchor::Top);
    grid.cellSize = Vec2(100);
    grid.columns = 3;
    std::string pressed;
    std::vector<Button*> cells;
    for (const char name : std::string("abcdef"))
        cells.push_back(&Add<Button>(grid).OnClick([&pressed, name] { pressed += name; }));
    auto& slider = Add<Slider>(page, {200, 40}).At(Anchor::Bottom);
    page.GetEntity().Add<FocusGroup>().Add(slider).Add(grid);
    const auto press = [&](Key key) {
        SetKey(key, true);
        SetKey(key, false);
    };

    // The first key shows the mark on the first member, and nothing moves or is pressed yet.
    EXPECT_EQ(Interface::Get().KeyMarked(), nullptr);
    press(Key::Up);
    EXPECT_EQ(Interface::Get().KeyMarked(), &slider);
    press(Key::Right);
    press(Key::Confirm);
    EXPECT_NEAR(slider.Value(), 0.1f, 1e-6f);
    for (const Key key : {Key::Up, Key::Up, Key::Right, Key::Right, Key::Right, Key::Left}) press(key);
    EXPECT_EQ(Interface::Get().KeyMarked(), cells[1]);
    EXPECT_EQ(Interface::Get().FindKeyMark()->box, BoxOf(*cells[1]));
    press(Key::Up);
    press(Key::Confirm);
    EXPECT_EQ(pressed, "b");

    // A window over the group takes the keys from it, and gives the mark back when it goes.
    auto& cover = Add<Image>(canvas).Fill().Blocking();
    auto& answer = Add<Button>(cover, {100, 50}).At(Anchor::BottomRight).Shortcut(Key::Confirm);
    answer.OnClick([&pressed] { pressed += '!'; });
    EXPECT_EQ(Interface::Get().KeyMarked(), nullptr);
    press(Key::Down);
    press(Key::Confirm);
    cover.GetEntity().SetActive(false);
    EXPECT_EQ(Interface::Get().KeyMarked(), cells[1]);
    press(Key::Confirm);
    EXPECT_EQ(pressed, "b!b");

    // A finger hides it, and so does a key that presses a control beside the group, until the next arrow.
    Tap({5, 700});
    EXPECT_EQ(Interface::Get().KeyMarked(), nullptr);
    press(Key::Down);
    Add<Button>(canvas, {50, 50}).At(Anchor::TopLeft).Shortcut(Key::Menu).OnClick([] {});
    press(Key::Menu);
    EXPECT_EQ(Interface::Get().KeyMarked(), nullptr);
    press(Key::Down);
    EXPECT_EQ(Interface::Get().KeyMarked(), cells[1]);
}

// From a button beside a list, an arrow passes over the cells that the list has scrolled out of sight below it, as
// if they lay level with the button, and goes on to the control across; within the list, it still brings them in.
TEST_F(Input, AnArrowFromBesideAListPassesOverTheCellsItHasScrolledAway) {
    const auto press = [&](Key key) {
        SetKey(key, true);
        SetKey(key, false);
    };
    auto& page = Add<Group>(canvas).Fill();
    auto& view = Add<ScrollView>(page, {100, 100}).At(Anchor::TopLeft, {200, 0});
    auto& list = Add<Stack>(view).Spacing(0);
    std::vector<Button*> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(&Add<Button>(list, {100, 100}).OnClick([] {}));
    auto& beside = Add<Button>(page, {100, 100}).At(Anchor::TopLeft, {0, -350}).OnClick([] {});
    auto& across = Add<Button>(page, {100, 100}).At(Anchor::TopLeft, {400, -350}).OnClick([] {});
    auto& choice = page.GetEntity().Add<FocusGroup>().Add(beside).Add(list).Add(across);
    press(Key::Right);  // shows the mark
    ASSERT_FALSE(Interface::Get().CanReach(*rows[1]) || Interface::Get().CanReach(*rows[3]));

    choice.chosen = beside;
    press(Key::Right);
    EXPECT_EQ(Interface::Get().KeyMarked(), &across);
    choice.chosen = *rows[0];
    press(Key::Down);
    EXPECT_EQ(Interface::Get().KeyMarked(), rows[1]);
    EXPECT_TRUE(Interface::Get().CanReach(*rows[1]));
}

TEST_F(Input, TheArrowsScrollTheChosenIntoSight) {
    auto& view = Add<ScrollView>(canvas, {100, 100});
    auto& list = Add<Stack>(view).Spacing(0);
    std::vector<Button*> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(&Add<Button>(list, {100, 100}).OnClick([] {}));
    view.GetEntity().Add<FocusGroup>().Add(list);
    for (int i = 0; i < 4; ++i) {
        SetKey(Key::Down, true);
        SetKey(Key::Down, false);
    }
    EXPECT_EQ(Interface::Get().KeyMarked(), rows[3]);
    EXPECT_TRUE(Interface::Get().CanReach(*rows[3]));
}

TEST_F(Input, TabsExcludeEachOtherAndShowTheirPages) {
    Entity &firstPage = canvas.AddChild("First"), &secondPage = canvas.AddChild("Second");
    auto& first = Add<Toggle>(canvas, {100, 100}).At(Anchor::TopLeft).Shows(firstPage);
    auto& second = Add<Toggle>(canvas, {100, 100}).Shows(secondPage);
    first.exclusive = second.exclusive = true;
    first.SetOn(true);
    Tap(kMiddle);
    Tap(kMiddle);
    EXPECT_FALSE(firstPage.IsActive());
    EXPECT_TRUE(secondPage.IsActive());
}

TEST_F(Input, ASliderFollowsTheFingerAndStopsAtItsEnds) {
    auto& slider = Add<Slider>(canvas, {200, 40});
    slider.showsFeedback = false;
    Finger(Down, kMiddle + Vec2(50, 0));
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-3f);
    Finger(Move, {0, 0});
    EXPECT_EQ(slider.Value(), 0);
}

// A volume of exactly 0 is silence and anything above it is still heard, so the keys must reach the very end.
TEST_F(Input, KeysStepASliderAlongTenthsAndReachItsEndsExactly) {
    auto& slider = Add<Slider>(canvas, {200, 40});
    struct Case {
        float from;
        std::vector<std::pair<Key, int>> presses;
        float to;
    };
    const Case cases[] = {
        {0.5f, {{Key::Left, 5}}, 0},
        {1, {{Key::Left, 10}, {Key::Right, 3}, {Key::Left, 3}}, 0},
        {0, {{Key::Right, 4}, {Key::Right, 6}}, 1},
        {0.37f, {{Key::Right, 1}}, 0.4f},
        {0.37f, {{Key::Left, 1}}, 0.3f},
    };
    for (const Case& c : cases) {
        slider.SetValue(c.from, false);
        for (const auto& [key, times] : c.presses)
            for (int press = 0; press < times; ++press) slider.Step(key);
        if (c.to == 0 || c.to == 1)
            EXPECT_EQ(slider.Value(), c.to) << "from " << c.from;
        else
            EXPECT_NEAR(slider.Value(), c.to, 1e-6f) << "from " << c.from;
    }
}

TEST_F(Input, AFocusedFieldTakesTheKeysFromTheButtons) {
    LoggingButton(canvas).At(Anchor::TopLeft).Shortcut(Key::Potion);
    auto& field = Add<TextField>(canvas, {200, 40});
    Tap(kMiddle);
    InputFrame typing;
    typing.typed = "qé";
    typing.keys = {{Key::Potion, true}, {Key::Potion, false}, {Key::Erase, true}};
    Send(typing);
    EXPECT_EQ(field.GetText(), "q");
    EXPECT_EQ(Taken(), "");
}

// A paste arrives as one piece of text in one frame; what does not fit is cut off, as keys typed past the end are.
TEST_F(Input, APasteTooLongForTheFieldIsCutAtItsLimit) {
    auto& field = Add<TextField>(canvas, {200, 40});
    field.maxBytes = 8;
    Tap(kMiddle);
    const struct {
        const char *before, *pasted, *after;
    } cases[] = {{"", "ABCD-EFGH-IJKL", "ABCD-EFG"},
                 {"AB", "CDEFGHIJ", "ABCDEFGH"},
                 {"ABCDEFG", "éé", "ABCDEFG"},
                 {"ABCDEF", "éé", "ABCDEFé"},
                 {"ABCDEFGH", "I", "ABCDEFGH"}};
    for (const auto& [before, pasted, after] : cases) {
        field.SetText(before);
        InputFrame paste;
        paste.typed = pasted;
        Send(paste);
        EXPECT_EQ(field.GetText(), after) << before << " + " << pasted;
    }
}

TEST_F(Input, ADraggedSlotSwapsWithTheOneItIsDroppedOn) {
    struct Holder : Slot {
        bool IsAssigned() const override { return thing != 0; }
        bool CanSwapWith(const Slot&) const override { return true; }
        void SwapWith(Slot& other) override { std::swap(thing, static_cast<Holder&>(other).thing); }
        int thing = 0;
    };
    auto &from = canvas.AddChild("From").Add<Holder>(), &to = canvas.AddChild("To").Add<Holder>();
    from.Size({100, 100}).draggable = true;
    to.Size({100, 100}).At(Anchor::TopLeft);
    from.thing = 7;
    Finger(Down, kMiddle);
    Finger(Up, {50, 50});
    EXPECT_EQ(to.thing, 7);
}

TEST_F(Input, ATweenAlternatesWhileTimeStandsStillAndTakesNoTapWhenClosed) {
    auto& button = LoggingButton(canvas);
    auto& tween = button.GetEntity().Add<Tween>();
    Time::SetScale(0);
    for (const bool reachable : {true, false, true}) {
        tween.OpenClose();
        world.Run(0.5f);
        EXPECT_EQ(Interface::Get().CanReach(button), reachable);
    }
    EXPECT_NEAR(BoxOf(button).Size().x, 100, 1e-2f);
}

// Keys are taken by their place, so a cap names the letter that the player's keyboard has in that place.
TEST(KeyCaps, ALetterReadsAsTheKeyboardsLayoutHasItThere) {
    constexpr int kScancodeA = 4, kScancodeZ = 29;  // The letters' places run from A to Z.
    const auto english = [](int code) -> char { return code >= kScancodeA && code <= kScancodeZ ? 'a' + code - 4 : 0; };
    const auto french = [&](int code) -> char {
        const std::map<char, char> swapped = {{'a', 'q'}, {'q', 'a'}, {'w', 'z'}, {'z', 'w'}};
        const char letter = english(code);
        return swapped.contains(letter) ? swapped.at(letter) : letter;
    };
    const auto none = [](int) -> char { return 0; };
    const std::vector<std::tuple<Key, std::string, std::string, std::string>> cases = {
        {Key::Potion, "Q", "A", "Q"},
        {Key::Left, "A", "Q", "A"},
        {Key::Up, "W", "Z", "W"},
        {Key::Right, "D", "D", "D"},
        {Key::Attack, "Space", "Space", "Space"},
        {Key::Skill1, "1", "1", "1"},
        {Key::Back, "Esc", "Esc", "Esc"},
    };
    for (const auto& [key, onEnglish, onFrench, unknown] : cases) {
        EXPECT_EQ(KeyCapOnKeyboard(key, english), onEnglish) << KeyCaption(key);
        EXPECT_EQ(KeyCapOnKeyboard(key, french), onFrench) << KeyCaption(key);
        EXPECT_EQ(KeyCapOnKeyboard(key, none), unknown) << KeyCaption(key);
    }
}

}  // namespace
}  // namespace ember::ui
