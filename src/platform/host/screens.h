#pragma once

#include <functional>
#include <string>

namespace ember::host {

// What the services put on screen. The program supplies these, so that they wear its look and speak its language.
// The defaults decline.
struct Screens {
    using Done = std::function<void(bool)>;

    // Done with true when it was watched to its end.
    std::function<void(bool rewarded, Done)> showAd = [](bool, const Done& done) { done(false); };
    std::function<void(const std::string& productId, Done)> confirmPurchase = [](auto&, const Done& done) {
        done(false);
    };
    std::function<void()> showLeaderboards = [] {};
    std::function<void()> showAchievements = [] {};
};

Screens& HostScreens();

}  // namespace ember::host
