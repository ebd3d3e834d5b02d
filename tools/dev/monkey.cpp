/*
 * Plays the game at random through the stick, keys, touches and controls, and fails on a logged
 * error or when it cannot get back to play. Play repeats one action, some frames and a check of
 * the content, and turns to FindWayBack when the hero has been unable to act for too long. The
 * log's error count is the common signal: it ends the loops of both and decides the result. Only
 * Pass moves the frame count by which the limits are measured.
 */
#include <fmt/format.h>

#include <deque>
#include <random>
#include <set>

#include "dev/interface_audit.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/played_record.h"
#include "dev/registry.h"
#include "platform/core/log.h"
#include "platform/ui/interface.h"

namespace ember {
namespace {

// Frames of 1/60 s.
constexpr int kFramesPerMinute = 3600;
// Forty seconds without the hero able to act, after which the random play gives way to a search
// for the way back.
constexpr int kLongestStayInWindows = 40 * 60;
constexpr int kLongestWayBack = 120 * 60;
constexpr std::size_t kTrailLength = 12;

// Drawn evenly, so a key listed twice comes twice as often: the attack has 2 chances in 20.
constexpr Key kKeys[] = {Key::Attack, Key::Attack, Key::Skill1, Key::Skill2,  Key::Skill3, Key::Skill4,    Key::Skill5,
                         Key::Potion, Key::Back,   Key::Menu,   Key::Confirm, Key::Left,   Key::Right,     Key::Erase,
                         Key::Melee,  Key::Gun,    Key::Magic,  Key::Floors,  Key::Video,  Key::ReviveGold};

// Does at random whatever a player could do. Its dice are its own, so that it leaves the game's alone.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver), dice(driver.Options().seed) {}

    // False as soon as something has gone wrong.
    bool Play(int frames) {
        while (frame < frames && Log::ErrorCount() == 0) {
            Act();
            Pass(1 + Roll(20));
            for (const std::string& fault : ContentFaults()) Log::Error("{}", fault);
            if (frame - lastInPlay > kLongestStayInWindows) FindWayBack();
        }
        // A run that ends inside a window must still find its way out, so a dead end met in the
        // last seconds counts too.
        if (Log::ErrorCount() == 0) FindWayBack();
        if (Log::ErrorCount() == 0) return true;
        // Oldest first, and at most the last kTrailLength actions.
        for (const std::string& action : trail) Log::Info("before that: {}", action);
        return false;
    }

    int actions = 0;
    std::set<std::string> tapped;

private:
    // `sides` must not be zero; the result runs from 0 to sides - 1.
    int Roll(std::size_t sides) { return static_cast<int>(dice() % sides); }
    // From -1 to 1 in hundredths: a roll of 150 gives 0.5.
    float Lean() { return static_cast<float>(Roll(201) - 100) / 100; }
    Vec2 Pixel() { return {Roll(driver.Options().size.x), Roll(driver.Options().size.y)}; }

    void Note(std::string action) {
        ++actions;
        trail.push_back(std::move(action));
        if (trail.size() > kTrailLength) trail.pop_front();
    }

    void Pass(int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            // Quitting is something a player may do, so the game is started again before the next
            // step and play goes on.
            if (World::Current().IsQuitting()) driver.Restart();
            driver.Step();
            if (HeroCanAct()) lastInPlay = frame;
        }
    }

    void Act() {
        // In play it mostly fights, or it would never meet anything.
        const int roll = Roll(100) - (HeroCanAct() ? 0 : 70);
        // In play the chances in 100 are 4 for a tap, 8 for a swipe, 2 for the wheel, 46 for a key
        // and 40 for the stick. Elsewhere the roll runs from -70 to 29, which makes 74 taps, 8
        // swipes, 2 wheels and 16 keys, and never the stick.
        if (roll < 4) return TapSomething();
        if (roll < 12) return Swipe();
        if (roll < 14) return UseWheelAndType();
        if (roll < 60) return UseKey();
        // Six rolls in a hundred centre the stick, or the hero would hardly ever stand still.
        const Vec2 lean = roll < 66 ? Vec2(0) : Vec2{Lean(), Lean()};
        Note(fmt::format("stick {} {}", lean.x, lean.y));
        driver.SetStick(lean);
    }

    void TapSomething() {
        const std::vector<ScreenItem> controls = driver.Controls();
        if (controls.empty()) return;
        // Two draws, preferring what is new: a grid of slots would otherwise crowd out every button.
        const ScreenItem* chosen = &controls[Roll(controls.size())];
        // The second draw may hit a known control as well. With 9 of 10 already tapped, the new
        // one's chance rises from 10 to 19 in 100.
        if (tapped.contains(chosen->path)) chosen = &controls[Roll(controls.size())];
        // Noted before the tap, so that the trail names this control if the tap is what goes
        // wrong.
        Note("tap " + chosen->path);
        tapped.insert(chosen->path);
        driver.Tap(*chosen->entity);
    }

    void UseKey() {
        const Key key = kKeys[Roll(std::size(kKeys))];
        const bool opensAWindow = key == Key::Back || key == Key::Menu;
        // Three in four of these are dropped during play, unnoted, so that fights are not forever
        // interrupted.
        if (opensAWindow && HeroCanAct() && Roll(4) > 0) return;
        Note(fmt::format("key {}", KeyCaption(key)));
        driver.SetKey(key, true);
        Pass(1 + Roll(key == Key::Attack ? 90 : 8));
        driver.SetKey(key, false);
    }

    void Swipe() {
        // Half the swipes stay where they began, which makes them plain touches of any pixel,
        // control or not.
        const Vec2 from = Pixel(), to = Roll(2) == 0 ? from : Pixel();
        Note(fmt::format("swipe {} {} to {} {}", from.x, from.y, to.x, to.y));
        for (const Touch& touch :
             {Touch{2, Touch::Kind::Down, from}, Touch{2, Touch::Kind::Move, to}, Touch{2, Touch::Kind::Up, to}}) {
            InputFrame input;
            input.touches = {touch};
            ui::Interface::Get().Feed(input);
            // Frames pass between down, move and up, so that the interface meets them one at a
            // time.
            Pass(1 + Roll(4));
        }
    }

    void UseWheelAndType() {
        InputFrame input;
        input.mouse = Pixel();
        input.wheel = Lean() * 6;
        input.typed = "A-é<1";
        input.focusLost = Roll(4) == 0;
        Note("wheel and typing");
        ui::Interface::Get().Feed(input);
    }

    void FindWayBack() {
        for (const int start = frame; !HeroCanAct() && Log::ErrorCount() == 0; Pass(20)) {
            // The error logged here is what makes Play return false; the controls listed first
            // show where it was stuck.
            if (frame - start > kLongestWayBack) {
                for (const ScreenItem& control : driver.Controls()) Log::Info("in reach: {}", control.path);
                return Log::Error("no control leads back to play");
            }
            const int roll = Roll(3);
            if (roll == 0) TapSomething();
            if (roll > 0) driver.PressKey(roll == 1 ? Key::Back : Key::Confirm);
        }
    }

    Driver& driver;
    std::mt19937_64 dice;
    std::deque<std::string> trail;
    int frame = 0;
    // Starts at 0, so the way from the first screen into a level counts as time in windows.
    int lastInPlay = 0;
};

int RunMonkey(const Arguments& arguments) {
    Driver driver(arguments.options);
    // Saved before the monkey's first step, so that play begins on it.
    if (const int from = arguments.Int("--from"); from > 0) SavePlayedRecord(from, eWeaponType_DoubleHand);
    Monkey monkey(driver);
    const bool survived = monkey.Play(ToInt(arguments.Float("--minutes") * kFramesPerMinute));
    fmt::print("{{\"actions\":{},\"controls\":{},\"survived\":{}}}\n", monkey.actions, monkey.tapped.size(), survived);
    return survived ? 0 : 1;
}

const Listed<Verb> kMonkey{{"monkey",
                            "Use the stick, the keys and the controls at random; fail on an error or a dead end",
                            {{"--minutes", "For how long", 1.0},
                             {"--from", "Start on what unbroken play held before this level, as a paladin", 0}},
                            RunMonkey}};

}  // namespace
}  // namespace ember
