#include "services/pay_and_ad_utils.h"

#include "platform/scene/scenes.h"

namespace ember::SDKTool {

Ref<PayAndAdUtils> PayAndAdUtils::Instance() {
    return FindSingleton<PayAndAdUtils>();
}

}  // namespace ember::SDKTool
