/*
 * Answers the ad calls of the Java side without a network. The constructor offers the methods by
 * name; loading and showing are written to the journal at once, and their outcome goes out later
 * as messages to `eventReceiver`. A normal show sends onStartShow, opens the host's ad screen, and
 * ends in FinishShow with the result and then onClose.
 */
#include "platform/host/local_ads.h"

#include "platform/core/assets.h"
#include "platform/core/json_writer.h"
#include "platform/core/log.h"
#include "platform/host/answers.h"
#include "platform/host/faults.h"
#include "platform/host/journal.h"
#include "platform/host/screens.h"
#include "platform/scene/scenes.h"

namespace ember::host {
namespace {

// The object and the list in it are never closed, so this does not parse as JSON.
constexpr const char* kGarbage = "{\"revert\": [\x01";

}  // namespace

// These names are what callers pass to CallStatic; one that is not offered here throws there.
LocalAds::LocalAds() {
    Offer("hasAdType", &LocalAds::HasAdType);
    Offer("getAdConfig", &LocalAds::GetAdConfig);
    Offer("setEventObjName", &LocalAds::SetEventObjName);
    Offer("LoadAd", &LocalAds::LoadAd);
    Offer("ShowAd", &LocalAds::ShowAd);
    Offer("sendFirebaseLog", &LocalAds::SendFirebaseLog);
    Offer("sendFacebookLog", &LocalAds::SendFacebookLog);
    Offer("checkIsVIP", &LocalAds::CheckIsVIP);
    Offer("log", &LocalAds::Write);
}

// Interstitials and videos, of any network; no banners.
bool LocalAds::HasAdType(const std::string& /*network*/, int type) {
    return type == 0 || type == 1;
}

// The answer goes to the receiver and method named in this call, not to `eventReceiver`. A failure
// is sent as an empty text.
void LocalAds::GetAdConfig(const std::string& receiver, const std::string& method) {
    Later([=] {
        switch (Faults().adConfig) {
            case Fault::None: SendByName(receiver, method, LoadAsset("host/ad_config.json").Dump()); break;
            case Fault::Fail: SendByName(receiver, method, ""); break;
            case Fault::Garbage: SendByName(receiver, method, kGarbage); break;
            case Fault::Silent: break;
        }
    });
}

void LocalAds::LoadAd(int /*pool*/, const std::string& unitsJson) {
    // Each unit in the list gets its own journal line and its own answer, so one may load while
    // another fails.
    for (const Json& unit : Json::Parse(unitsJson, "LoadAd").Items()) {
        WriteJournal("ads", "load", unit["unit"].AsString());
        Later([this, unit] {
            // A unit without a planned fault is added to the map with None, and so loads.
            switch (Faults().adLoad[unit["unit"].AsString()]) {
                case Fault::None: SendEvent("onLoadSuccess", unit); break;
                case Fault::Fail: SendEvent("onLoadFail", unit); break;
                case Fault::Garbage: SendByName(eventReceiver, "onLoadSuccess", kGarbage); break;
                case Fault::Silent: break;
            }
        });
    }
}

void LocalAds::ShowAd(int position, const std::string& unitJson) {
    // Parsed before anything is queued, so a malformed unit throws to the caller.
    const Json unit = Json::Parse(unitJson, "ShowAd");
    WriteJournal("ads", "show", unit["unit"].AsString());
    Later([this, position, unit] {
        const Fault fault = Faults().adShow;
        if (fault == Fault::Garbage) SendByName(eventReceiver, "onPlaySuccess", kGarbage);
        // Neither of these two sends onStartShow or onClose, so the caller is left waiting for the
        // end of the ad.
        if (fault == Fault::Garbage || fault == Fault::Silent) return;
        // A second ad asked for while one is open fails and closes at once. It leaves `showing`
        // alone, which belongs to the ad on the screen.
        if (fault == Fault::Fail || showing) return FinishShow(unit, false);

        showing = true;
        SendEvent("onStartShow", unit);
        HostScreens().showAd(position < 0, [this, unit](bool watched) {
            // Cleared before the closing messages are queued, so that a receiver may show the next
            // ad in reply to them.
            showing = false;
            FinishShow(unit, watched);
        });
    });
}

void LocalAds::FinishShow(const Json& unit, bool watched) {
    // Two separate answers, kept in this order by the queue: the result comes before onClose. If
    // the receiver throws on the first, the second is still delivered.
    Later([this, unit, watched] { SendEvent(watched ? "onPlaySuccess" : "onPlayFail", unit); });
    Later([this, unit] { SendEvent("onClose", unit); });
}

void LocalAds::SendEvent(const char* method, const Json& unit) const {
    JsonWriter event;
    // The unit's "revert" value is handed back unchanged. Code and message are the same for
    // failures, so the method name alone tells the outcome.
    event.BeginObject().Key("revert").Raw(unit["revert"].Dump()).Member("code", 0).Member("msg", "").EndObject();
    SendByName(eventReceiver, method, event.Text());
}

void LocalAds::SendFirebaseLog(const std::string& category, const std::string& action) {
    WriteJournal("firebase", category, action);
}

void LocalAds::SendFacebookLog(const std::string& event, const std::string& data) {
    WriteJournal("facebook", event, data);
}

void LocalAds::Write(const std::string& line) {
    Log::Info("{}", line);
}

}  // namespace ember::host
