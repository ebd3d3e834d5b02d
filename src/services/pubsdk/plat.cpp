/*
 * Turns the ad module's requests into static calls on one Java class. Units travel as JSON text,
 * and longer answers come back later through a receiver whose name is passed along. The game's
 * analytics events take the same way, after a line in the debug log.
 */
#include "services/pubsdk/plat.h"

#include "platform/core/json_writer.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "services/pubsdk/receivers.h"

namespace ember::PAdModule {

PlatGP& PlatManager::CurrentPlat() {
    return Global<PlatGP>();
}

// Looks the class up on first use and again at each call until it is found. Only a Java answer of
// true counts as true, so a method that returns nothing gives false even when it ran.
bool PlatGP::Call(const std::string& method, const host::JavaArguments& arguments) {
    if (!_java) _java = host::FindJavaClass("com.pub.sdk.AdAPIV2");
    return _java && _java->CallStatic(method, arguments) == host::JavaValue(true);
}

std::string PlatGP::ToJson(AdType poolType, const AdDetail& detail) {
    JsonWriter json;
    json.BeginObject().Member("channel", detail.mAdPlat).Member("type", static_cast<int>(detail.mAdUnitType));
    json.Member("appId", detail.mAdAppID).Member("appKey", detail.mAdAppKey).Member("unit", detail.mAdUnitID);
    json.Member("bottom", detail.bottom).Key("bgColor");
    // The key is already written and needs a value, so a unit without a colour gets an explicit
    // null.
    detail.bgColor ? json.Value(*detail.bgColor) : json.Raw("null");
    // The unit writes its own part into the same writer, as the value of "revert", and gets the
    // pool's type for it.
    detail.toJson(json.Key("revert"), poolType);
    return json.EndObject().Text();
}

bool PlatGP::HasAdType(const std::string& platName, AdType type) {
    return Call("hasAdType", {platName, static_cast<int>(type)});
}

void PlatGP::ShowAd(int position, AdType type, const AdDetail& item) {
    Call("ShowAd", {position, ToJson(type, item)});
}

void PlatGP::GetAdConfig(std::function<void(const std::string&)> callback) {
    // The receiver is made first because Java finds it by name. It serves one answer, so each
    // request makes a new one.
    const StringCallback& receiver = ADStringCallback::newInstance("getADConfig", std::move(callback));
    Call("getAdConfig", {receiver.Name(), StringCallback::METHOD});
}

void PlatGP::LoadAd(AdType poolType, const AdUnits& items) {
    JsonWriter list;
    list.BeginArray();
    // Raw keeps each unit an object within the array; as a plain value its finished JSON would be
    // quoted again as a string.
    for (const AdUnit& item : items) list.Raw(ToJson(poolType, *item));
    Call("LoadAd", {static_cast<int>(poolType), list.EndArray().Text()});
}

void PlatGP::setEventObjName(const std::string& name) {
    Call("setEventObjName", {name});
}

void PlatGP::SendFirebaseLog(const std::string& category, const std::string& action) {
    Call("sendFirebaseLog", {category, action});
}

void PlatGP::SendFacebookLog(const std::string& eventName, const std::string& data) {
    Call("sendFacebookLog", {eventName, data});
}

bool PlatGP::CheckIsVIP() {
    return Call("checkIsVIP");
}

void PlatGP::log(const std::string& message) {
    Call("log", {message});
}

}  // namespace ember::PAdModule

namespace ember::PubAPI {

void SendFirsebaseEvent(const std::string& eventName, const std::string& param) {
    Log::Debug("SendFirsebaseEvent:{}, {}", eventName, param);
    PAdModule::PlatManager::CurrentPlat().SendFirebaseLog(eventName, param);
}

void sendFBEvent(const std::string& eventName) {
    Log::Debug("sendFBEvent:{}", eventName);
    PAdModule::PlatManager::CurrentPlat().SendFacebookLog(eventName, "");
}

}  // namespace ember::PubAPI
