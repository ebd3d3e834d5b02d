#pragma once

#include "platform/host/java_bridge.h"

namespace ember::host {

// Stands in for a phone's store. It asks the player to confirm and charges nothing. An order is written down when it is
// paid and struck off when the game has heard of it; what is still written down at the next start is sent again, as
// the product, a blank and the order's identity. The game makes sure that an order sent twice is credited once.
class LocalStore : public JavaClass {
public:
    LocalStore();

private:
    struct Receiver {
        std::string name;
        std::string method;
    };

    void RegisterMissOrderListener(const std::string& receiver, const std::string& method);
    void InitSDK(const std::vector<std::string>& normal, const std::vector<std::string>& subscriptions);
    void Buy(const std::string& productId, bool subscription, const std::string& receiver, const std::string& method);

    void Settle(const std::string& productId, bool confirmed, const Receiver& buyer);
    void Deliver(const std::string& order, const Receiver& receiver, const std::string& text);
    std::string OrdersText() const;
    bool WriteOrders() const;

    std::vector<std::string> products;
    std::vector<std::string> unansweredOrders;
    Receiver missedOrders;
    bool asking = false;
};

}  // namespace ember::host
