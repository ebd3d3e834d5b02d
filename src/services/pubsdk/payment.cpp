#include "services/pubsdk/payment.h"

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
    const StringCallback& receiver = StringCallback::createDontDestoryCallback(
        "RegisterMissOrderListenerInternal", std::bind_front(&Payment_GP::OnMissOrder, this));
    mJava->CallStatic("registerMissOrderListener", {receiver.Name(), StringCallback::METHOD});
    mJava->CallStatic("initSDK", {normalProducts, subscriptionProducts});
    Log::Debug("initSDK: {} products, {} subscriptions", normalProducts.size(), subscriptionProducts.size());
}

void Payment_GP::DoCharge(bool isSubscription, const std::string& chargeId, std::function<void(bool)> callback) {
    const auto answer = [callback = std::move(callback)](const std::string& text) {
        if (callback) callback(text == "1");
    };
    if (!mJava) return answer("0");
    const StringCallback& receiver = StringCallback::createCallback("DoCharge", answer);
    mJava->CallStatic("buy", {chargeId, isSubscription, receiver.Name(), StringCallback::METHOD});
}

void Payment_GP::SetMissOrderListener(MissOrderListener listener) {
    mMissOrderListener = std::move(listener);
    for (const std::string& productId : std::exchange(cachedMissorders, {})) OnMissOrder(productId);
}

void Payment_GP::OnMissOrder(const std::string& productId) {
    if (mMissOrderListener)
        mMissOrderListener(productId);
    else
        cachedMissorders.push_back(productId);
}

}  // namespace PubSDKPay
}  // namespace ember
