/*
 * Builds the windows that the host lays over the game: an ad, a purchase question, the
 * leaderboards and the achievements. RegisterHostScreens installs a callback for each, and each
 * callback goes through Open, which makes an overlay with a HostScreen on it and lets a Dress
 * function fill it. Buttons and the ad's countdown end in HostScreen::Close, which removes the
 * window and passes the outcome to the caller's Done. The window's entity name doubles as the mark
 * that it is already open.
 */
#include <array>

#include "content/kit/kit.h"
#include "content/services/services.h"
#include "platform/host/games_service.h"
#include "platform/host/screens.h"
#include "platform/scene/play_hold.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "services/iap.h"
#include "services/leaderboards.h"

namespace ember {
namespace {

using namespace kit;
using Done = host::Screens::Done;

constexpr int kHostOrder = kFadeOrder + 10;
constexpr float kAdSeconds = 3;
// Compared with a score's rank, not with a count of rows.
constexpr int kRowsShown = 3;

// A screen of the host, over a held game. It is made when it is needed, and destroyed when it closes.
class HostScreen : public Component {
public:
    // `done` may be null, as it is for the pages that nobody waits on.
    explicit HostScreen(Done done) : done(std::move(done)) {}

    // The exchange empties `done` before the answer goes out, so a second Close, even one made
    // from inside the callback, cannot answer twice.
    void Close(bool outcome) {
        GetEntity().SetActive(false).Destroy();
        if (const Done answer = std::exchange(done, nullptr)) answer(outcome);
    }

    // The dress function sets `countdown` after the constructor has run, so the choice to count
    // has to wait until here.
    void OnStart() override {
        if (countdown) Start(RunOut());
    }

    Ref<ui::Image> countdown;  // with one, it closes by itself when that has filled

private:
    // Each frame adds its share of kAdSeconds: a frame of 0.03 s adds 0.01, so about a hundred
    // such frames fill the bar. It uses real time because the screen holds play while it is up.
    // Running out counts as watched, hence true.
    Routine RunOut() {
        while (countdown->fill < 1) {
            co_await NextFrame();
            countdown->fill += Time::RealDelta() / kAdSeconds;
        }
        Close(true);
    }

    Done done;
};

// If a window of this name exists, the new request is refused: its `done` gets false at once and
// the open window stays as it is. The template's builder captures `dress` and `done` by reference,
// so it must not be run after this call returns.
void Open(const std::string& name, Done done, const std::function<void(HostScreen&, Entity& shade)>& dress) {
    if (FindEntity(name)) return done ? done(false) : void();
    const Template screen(name, [&](Entity& root) {
        Overlay(root, kHostOrder);
        root.Add<PlayHold>();
        dress(root.Add<HostScreen>(done), Backdrop(root));
    });
    // The window may outlast the scene it was opened in, so its caller can still be answered after
    // a scene change.
    Scenes::KeepAcrossScenes(Instantiate(screen));
}

// There are two ways out: the full bar closes with true, Skip with false. `rewarded` changes
// nothing but the extra caption.
void DressAd(HostScreen& screen, Entity& shade, bool rewarded) {
    Picture(shade, "Night", "").Fill().Tint(Color::Hex(0x120f14));
    Picture(shade, "Vignette", "vignette").Fill();
    auto& dialog = Dialog(shade, "Panel", 640);
    Heading(dialog, "Host_Ad_Title");
    Icon(dialog, "film-projector:bronze", 120);
    Label(dialog, "Host_Ad_Content").Align(Anchor::Center);
    if (rewarded) Caption(dialog, "Host_Ad_NoReward").Align(Anchor::Center);
    // Setting this is what makes OnStart run the countdown; the other windows leave it unset and
    // wait for a button.
    screen.countdown = Bar(dialog, "Countdown", kAccent, {0, 16});
    screen.countdown->fill = 0;
    ShowKey(Button(ButtonRow(dialog), "Host_Ad_Skip").Named("Skip").OnClick(screen, &HostScreen::Close, false),
            Key::Back);
}

void DressStore(HostScreen& screen, Entity& shade, const std::string& productId) {
    // Indexed by product number less one, so the order must follow the numbers that IAP::StoreId
    // takes. A product added to IAP::kProducts needs a name here too, or its entry is null.
    static constexpr std::array<const char*, IAP::kProducts> kNames{"Shop_Item_ExpInven", "Shop_Item_300R",
                                                                    "Shop_Item_1000R", "Shop_Item_6000R"};
    auto& dialog = Dialog(shade, "Panel", 600);
    Heading(dialog, "Store_Title");
    auto& goods = Well(dialog, "Product");
    // Turns the store's id back into a product number by trying each one. An id that matches none
    // leaves the well empty, while both buttons still work.
    for (int product = 1; product <= IAP::kProducts; ++product) {
        if (productId != IAP::StoreId(product)) continue;
        Icon(goods, product == 1 ? "knapsack:leather" : "ruby", 72);
        Subheading(goods, kNames[product - 1]).Align(Anchor::Center);
    }
    Label(dialog, "Store_NoCharge").Align(Anchor::Center);
    auto& row = ButtonRow(dialog);
    ShowKey(Button(row, "Common_Cancel").OnClick(screen, &HostScreen::Close, false), Key::Back);
    ShowKey(Button(row, "Store_Confirm", Style::Primary).OnClick(screen, &HostScreen::Close, true), Key::Confirm);
}

void AddBoard(Entity& parent, const std::string& titleKey, const std::string& leaderboardId) {
    const host::GamesService& games = host::GamesService::Instance();
    auto& board = Well(parent, titleKey, {400, 180}).Align(Anchor::Top);
    Subheading(board, titleKey).Align(Anchor::Center);
    const std::vector<host::Score> scores = games.Ranking(leaderboardId);
    if (scores.empty()) Caption(board, "Host_NoScores").Align(Anchor::Center);
    for (const host::Score& score : scores) {
        // Stopping at the first rank above 3 relies on the ranking coming in rising order; a
        // better score after it would not be shown.
        if (score.rank > kRowsShown) break;
        auto& row = Row(board, "Score");
        Value(row, "Rank", std::to_string(score.rank)).Tint(kGold).Width(28);
        Value(row, "Name", games.NameOf(score.userId)).Align(Anchor::Left).OneLine().Grow();
        Value(row, "Date", score.date).Font(kSmallFont).Tint(kMuted);
        Value(row, "Value", score.formattedValue).Face(Typeface::Bold).Align(Anchor::Right).Width(56);
    }
}

// Confirm and Back both close the page. The outcome is true either way, which matters to nobody,
// since the pages that use this button are opened without a Done.
void AddOkButton(HostScreen& screen, Entity& dialog) {
    ShowKey(Button(ButtonRow(dialog), "OK", Style::Primary)
                .Shortcut(Key::Confirm, Key::Back)
                .OnClick(screen, &HostScreen::Close, true),
            Key::Confirm);
}

void DressLeaderboards(HostScreen& screen, Entity& shade) {
    auto& dialog = Dialog(shade, "Panel", 880);
    Heading(dialog, "Game_Result_Leader");
    auto& boards = Row(dialog, "Boards").Align(Anchor::Center);
    AddBoard(boards, "Host_Board_Floor", leaderboards::DeepestFloor());
    AddBoard(boards, "Host_Board_Wave", leaderboards::HighestWave());
    Caption(dialog, "Host_HowToScore").Align(Anchor::Center);
    AddOkButton(screen, dialog);
}

void DressAchievements(HostScreen& screen, Entity& shade) {
    auto& dialog = Dialog(shade, "Panel");
    Heading(dialog, "Host_Achievements");
    Icon(dialog, "trophy-cup:bronze", 96);
    Label(dialog, "Host_NoAchievements").Align(Anchor::Center);
    AddOkButton(screen, dialog);
}

}  // namespace

// Replaces the whole set of callbacks, so it has to run before the host is asked for a screen.
void RegisterHostScreens() {
    host::HostScreens() = {
        .showAd =
            [](bool rewarded, Done done) {
                // Capturing by reference is enough here, because Open dresses the window before it
                // returns; the same holds for the purchase question.
                Open("AdScreen", std::move(done),
                     [&](HostScreen& screen, Entity& shade) { DressAd(screen, shade, rewarded); });
            },
        .confirmPurchase =
            [](const std::string& productId, Done done) {
                Open("StoreDialog", std::move(done),
                     [&](HostScreen& screen, Entity& shade) { DressStore(screen, shade, productId); });
            },
        .showLeaderboards = [] { Open("Leaderboards", nullptr, DressLeaderboards); },
        .showAchievements = [] { Open("Achievements", nullptr, DressAchievements); },
    };
}

}  // namespace ember
