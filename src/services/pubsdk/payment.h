#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ember {

namespace host {
class JavaClass;
}

namespace PubSDKPay {

// The way to the store, through the publisher's Java class.
class Payment_GP {
public:
    // Given the product and the order, as one text: "jf02 " followed by the order.
    using MissOrderListener = std::function<void(const std::string& order)>;

    void doInit(const std::vector<std::string>& normalProducts, const std::vector<std::string>& subscriptionProducts);
    // The callback gets true when the product was paid for, and false at once while the store is out of reach.
    void DoCharge(bool isSubscription, const std::string& chargeId, std::function<void(bool)> callback);
    // While a callback of DoCharge runs, the order it answers: the name of the receiver that awaited it, which the
    // store writes down with the order and names again when it sends the order a second time.
    const std::string& AnsweredOrder() const { return answeredOrder; }
    // For orders that an earlier run paid for and never heard of. Those that came before it was set follow at once.
    void SetMissOrderListener(MissOrderListener listener);

private:
    void OnMissOrder(const std::string& order);

    const host::JavaClass* mJava = nullptr;
    MissOrderListener mMissOrderListener;
    std::vector<std::string> cachedMissorders;
    std::string answeredOrder;
};

}  // namespace PubSDKPay

// Every purchase of the game is a one-time purchase.
struct Payment {
    static PubSDKPay::Payment_GP& Impl();
    static void Init(const std::vector<std::string>& normalProducts) { Impl().doInit(normalProducts, {}); }
    static void DoCharge(const std::string& chargeId, std::function<void(bool)> callback) {
        Impl().DoCharge(false, chargeId, std::move(callback));
    }
};

}  // namespace ember
