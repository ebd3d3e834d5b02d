/*
 * Plays an ad service whose answers come late. Load settles in a deferred step whether there is an
 * ad, Show spends that result on the program's ad screen, and both report through RaiseLater. The
 * application id is shared by the ads and read when a load is settled; while it is empty, loads
 * fail.
 */
#include "platform/host/mobile_ads.h"

#include "platform/host/answers.h"
#include "platform/host/faults.h"
#include "platform/host/screens.h"
#include "platform/scene/world.h"

namespace ember::host {
namespace {

struct Service {
    std::string applicationId;
};

}  // namespace

void InitializeMobileAds(const std::string& applicationId) {
    Global<Service>().applicationId = applicationId;
}

void MobileAd::Load(const std::string& unitId, const AdRequest& /*request*/) {
    Later([self = Ref(this), unitId] {
        const Fault fault = Faults().adLoad[unitId];
        // A silent fault raises neither event and leaves the flag as it was.
        if (!self || fault == Fault::Silent) return;
        self->loaded = fault == Fault::None && !unitId.empty() && !Global<Service>().applicationId.empty();
        self->RaiseLater(self->loaded ? &MobileAd::onLoaded : &MobileAd::onFailedToLoad);
    });
}

void MobileAd::Show() {
    // Clearing the flag first makes one load good for one showing.
    if (!std::exchange(loaded, false)) return;
    HostScreens().showAd(onRewarded != nullptr, [self = Ref(this)](bool watched) {
        if (!self) return;
        if (watched) self->RaiseLater(&MobileAd::onRewarded);
        self->RaiseLater(&MobileAd::onClosed);
    });
}

void MobileAd::RaiseLater(std::function<void()> MobileAd::*event) {
    Later([self = Ref(this), event] {
        // A copy, since the handler may replace this ad.
        if (const auto handler = self ? (*self).*event : nullptr) handler();
    });
}

}  // namespace ember::host
