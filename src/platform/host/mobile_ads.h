#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/ref.h"

// A phone's own ad service, apart from the publisher's mediation. Its only ad is the placeholder screen.
namespace ember::host {

struct AdRequest {
    std::map<std::string, std::string> extras;
};

void InitializeMobileAds(const std::string& applicationId);

// One ad, which is loaded, shown once and may then be loaded again. Its events come in a later frame.
class MobileAd : public Object {
public:
    // Fails before the service is initialised, and for an empty unit id.
    void Load(const std::string& unitId, const AdRequest& request);
    bool IsLoaded() const { return loaded; }
    // Does nothing unless it is loaded.
    void Show();

    std::function<void()> onLoaded, onFailedToLoad, onRewarded, onClosed;

private:
    void RaiseLater(std::function<void()> MobileAd::*event);

    bool loaded = false;
};

}  // namespace ember::host
