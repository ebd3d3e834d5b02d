#pragma once

#include <functional>
#include <string>

#include "platform/host/java_bridge.h"
#include "services/pubsdk/ad_items.h"

namespace ember::PAdModule {

// Every call of the ad module to its Java half. While that is out of reach, calls do nothing and answer false.
class PlatGP {
public:
    bool HasAdType(const std::string& platName, AdType type);
    void ShowAd(int position, AdType type, const AdDetail& item);
    void GetAdConfig(std::function<void(const std::string&)> callback);
    void LoadAd(AdType poolType, const AdUnits& items);
    void setEventObjName(const std::string& name);
    void SendFirebaseLog(const std::string& category, const std::string& action);
    void SendFacebookLog(const std::string& eventName, const std::string& data);
    bool CheckIsVIP();
    void log(const std::string& message);

    static std::string ToJson(AdType poolType, const AdDetail& detail);

private:
    // The answer of a method that has one.
    bool Call(const std::string& method, const host::JavaArguments& arguments = {});

    const host::JavaClass* _java = nullptr;
};

struct PlatManager {
    static PlatGP& CurrentPlat();
};

}  // namespace ember::PAdModule

// The game's own analytics events.
namespace ember::PubAPI {

void SendFirsebaseEvent(const std::string& eventName, const std::string& param);
void sendFBEvent(const std::string& eventName);

}  // namespace ember::PubAPI
