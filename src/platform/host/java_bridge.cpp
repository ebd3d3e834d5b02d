#include "platform/host/java_bridge.h"

#include <stdexcept>

#include "platform/host/faults.h"
#include "platform/host/local_ads.h"
#include "platform/host/local_store.h"
#include "platform/scene/world.h"

namespace ember::host {

JavaValue JavaClass::CallStatic(const std::string& method, const JavaArguments& arguments) const {
    const auto found = methods.find(method);
    if (found == methods.end()) throw std::runtime_error("no such Java method: " + method);
    // The wrapper made by Offer unpacks the arguments, and throws if there are too few or one has
    // the wrong type.
    return found->second(arguments);
}

const JavaClass* FindJavaClass(std::string_view name) {
    // Checked at each lookup, so a class pointer found earlier goes on working after the fault is
    // set.
    if (Faults().javaMissing) return nullptr;
    if (name == "com.pub.sdk.AdAPIV2") return &Global<LocalAds>();
    if (name == "com.pub.sdk.pay.Payment") return &Global<LocalStore>();
    return nullptr;
}

}  // namespace ember::host
