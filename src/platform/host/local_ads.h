#pragma once

#include "platform/host/java_bridge.h"

namespace ember {
class Json;
}

namespace ember::host {

// Stands in for the publisher's ad mediation and analytics. Its configuration is assets/host/ad_config.json, and its
// only ad is a placeholder screen.
class LocalAds : public JavaClass {
public:
    LocalAds();

private:
    bool HasAdType(const std::string& network, int type);
    void GetAdConfig(const std::string& receiver, const std::string& method);
    void SetEventObjName(const std::string& name) { eventReceiver = name; }
    void LoadAd(int pool, const std::string& unitsJson);
    void ShowAd(int position, const std::string& unitJson);
    void SendFirebaseLog(const std::string& category, const std::string& action);
    void SendFacebookLog(const std::string& event, const std::string& data);
    bool CheckIsVIP() { return false; }
    void Write(const std::string& line);

    void FinishShow(const Json& unit, bool watched);
    void SendEvent(const char* method, const Json& unit) const;

    std::string eventReceiver;
    bool showing = false;
};

}  // namespace ember::host
