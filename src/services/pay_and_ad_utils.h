#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ember::SDKTool {

// The one gateway to ads, purchases and analytics.
class PayAndAdUtils : public Component {
public:
    static Ref<PayAndAdUtils> Instance();

    // A negative position asks for a rewarded video; the callback gets true only when it played to its reward.
    void doPlayVideo(int videoPos, std::function<void(bool)> callback);
    void doPayment(int ProductId, std::function<void(bool)> callback);
    void doSendPageLog(bool ispage, const std::string& from, const std::string& to, const std::string& mark);

    void OnCreate() override;

    std::vector<std::string> chargeIDList;  // the store's product identifiers
};

}  // namespace ember::SDKTool
