/*
 * Sends purchases to the Java store class and brings the answers back through named receivers.
 * doInit finds that class, and until it has, DoCharge answers false. Orders that arrive outside a
 * purchase come through one lasting receiver and wait in a cache until a listener is set.
 */
#include "services/pubsdk/payment.h"

#include <memory>

#include "platform/core/log.h"
#include "platform/host/java_bridge.h"
#include "platform/scene/world.h"
#include "services/pubsdk/receivers.h"

namespace ember {

PubSDKPay::Payment_GP& Payment::Impl() {
    return Global<PubSDKPay::Payment_GP>();
}

namespace PubSDKPay {

void Payment_GP::doInit(const std::vector<std::string>& normalProducts,
                        const std::vector<std::string>& subscriptionProducts) {
    mJava = host::FindJavaClass("com.pub.sdk.pay.Payment");
    if (!mJava) return;
    // Registered before initSDK, so that an order reported during the store's start already has a
    // receiver.
    const StringCallback& receiver = StringCallback::createDontDestoryCallback(
        "RegisterMissOrderListenerInternal", std::bind_front(&Payment_GP::OnMissOrder, this));
    mJava->CallStatic("registerMissOrderListener", {receiver.Name(), StringCallback::METHOD});
    mJava->CallStatic("initSDK", {normalProducts, subscriptionProducts});
    Log::Debug("initSDK: {} products, {} subscriptions", normalProducts.size(), subscriptionProducts.size());
}

void Payment_GP::DoCharge(bool isSubscription, const std::string& chargeId, std::function<void(bool)> callback) {
    if (!mJava) {
        if (callback) callback(false);
        return;
    }
    // The receiver gets its name only once it is created, yet its callback must know that name.
    // Both therefore share this string, which is filled in below, before "buy" can bring an
    // answer.
    const auto order = std::make_shared<std::string>();
    const StringCallback& receiver = StringCallback::createCallback(
        "DoCharge", [this, order, callback = std::move(callback)](const std::string& text) {
            if (!callback) return;
            answeredOrder = *order;
            callback(text == "1");
            answeredOrder.clear();
        });
    *order = receiver.Name();
    mJava->CallStatic("buy", {chargeId, isSubscription, receiver.Name(), StringCallback::METHOD});
}

void Payment_GP::SetMissOrderListener(MissOrderListener listener) {
    mMissOrderListener = std::move(listener);
    // The cache is emptied before the loop, so an order that OnMissOrder puts back, as with an
    // empty listener, doesn't alter the list being walked.
    for (const std::string& order : std::exchange(cachedMissorders, {})) OnMissOrder(order);
}

void Payment_GP::OnMissOrder(const std::string& order) {
    if (mMissOrderListener)
        mMissOrderListener(order);
    else
        cachedMissorders.push_back(order);
}

}  // namespace PubSDKPay
}  // namespace ember
