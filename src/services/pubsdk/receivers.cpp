/*
 * Creates lasting entities under unique names, to which Java addresses its answers, and passes
 * each answer to the callback given at creation. A one-shot receiver gives up its callback and its
 * entity with the first answer, while a lasting one keeps both. The app bundle listener also
 * parses its message, and drops it if the package or the code is missing.
 */
#include "services/pubsdk/receivers.h"

#include <algorithm>

#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "services/lasting_service.h"
#include "services/pubsdk/json_extension.h"
#include "services/pubsdk/log_helper.h"

namespace ember {
namespace {

// The present moment, raised where needed so that no two receivers ever share a name.
std::string UniqueTicks() {
    struct Last {
        int64_t ticks = 0;
    };
    int64_t& last = Global<Last>().ticks;
    // Takes the clock or one past the last value, whichever is greater. After 1000, a second call
    // in the same tick gives 1001, and a clock set back to 900 still gives 1002.
    last = std::max(last + 1, Time::LocalTicks());
    return std::to_string(last);
}

}  // namespace

StringCallback::StringCallback(Callback callback) : mCallback(std::move(callback)) {
    Handle(METHOD, &StringCallback::OnResult);
}

StringCallback& StringCallback::createCallback(const std::string& tag, Callback callback) {
    return CreateLastingEntity(tag + "_Result_Callback_" + UniqueTicks()).Add<StringCallback>(std::move(callback));
}

StringCallback& StringCallback::createDontDestoryCallback(const std::string& tag, Callback callback) {
    StringCallback& receiver = createCallback(tag, std::move(callback));
    // Cleared before the caller learns the name, so the first answer can't already use the
    // receiver up.
    receiver.needDestory = false;
    return receiver;
}

const std::string& StringCallback::Name() const {
    return GetEntity().Name();
}

void StringCallback::OnResult(const std::string& msg) {
    // It is destroyed only at the end of the frame, and must not answer again before that.
    const Callback callback = needDestory ? std::exchange(mCallback, nullptr) : mCallback;
    // Destroyed before the callback runs; the callback is a local copy by now and doesn't depend
    // on this object's field.
    if (needDestory) GetEntity().Destroy();
    if (callback) callback(msg);
}

StringCallback& PAdModule::ADStringCallback::newInstance(const std::string& tag, StringCallback::Callback callback) {
    // The caller gets the data as it came; only the logged text has its keys masked.
    return StringCallback::createCallback(tag, [callback = std::move(callback)](const std::string& data) {
        if (callback) callback(data);
        LogHelper::logI("ADStringCallback OnResult: {0}", {MaskAppKeys(data)});
    });
}

namespace AppBundle {

AppBundleUtilsListener::AppBundleUtilsListener(Callback callback) : callback(std::move(callback)) {
    Handle("OnMessage", &AppBundleUtilsListener::OnMessage);
}

AppBundleUtilsListener& AppBundleUtilsListener::newListener(Callback callback) {
    return CreateLastingEntity("____appbundel_listener____" + UniqueTicks())
        .Add<AppBundleUtilsListener>(std::move(callback));
}

void AppBundleUtilsListener::OnMessage(const std::string& data) {
    using namespace PubSDK::JsonExtension;
    const Json json = ParseObject(data);
    const std::string pack = optString(json, "packName");
    // The default of -1 marks a missing code, which the check below rejects. Codes follow the
    // order of AppBundleDownloadStatus, so 0 is UNKNOWN and 4 is COMPLETED; reordering the enum
    // would change their meaning.
    const int code = optInt(json, "code", -1);
    if (callback && code >= 0 && !pack.empty())
        callback(pack, static_cast<AppBundleDownloadStatus>(code), optString(json, "msg"));
}

}  // namespace AppBundle
}  // namespace ember
