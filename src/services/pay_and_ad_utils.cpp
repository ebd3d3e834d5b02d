/*
 * Passes ad, purchase and analytics requests on to the SDK modules, and ties each purchase answer
 * to its order. A paid order that cannot be credited at once goes to the owed list, which
 * SettleDebts works through later.
 */
#include "services/pay_and_ad_utils.h"

#include "game/gamemanager.h"
#include "platform/core/log.h"
#include "services/iap.h"
#include "services/lasting_service.h"
#include "services/owed_items.h"
#include "services/pubsdk/ad_display.h"
#include "services/pubsdk/payment.h"
#include "services/pubsdk/plat.h"

namespace ember::SDKTool {

Ref<PayAndAdUtils> PayAndAdUtils::Instance() {
    return ServiceInUse<PayAndAdUtils>();
}

void PayAndAdUtils::OnCreate() {
    // A later copy leaves before the setup, so the SDKs are initialised and the listener is set by
    // the first one alone.
    if (!TakeOffice(*this)) return;
    PAdModule::PAdsAPI::InitSDK();
    Payment::Init(chargeIDList);
    Payment::Impl().SetMissOrderListener(OweProduct);
}

void PayAndAdUtils::doPlayVideo(int videoPos, std::function<void(bool)> callback) {
    PAdModule::PAdsAPI::ShowAd(videoPos, std::move(callback));
    Log::Debug("doPlayVideo: {}", videoPos);
}

void PayAndAdUtils::doPayment(int ProductId, std::function<void(bool)> callback) {
    const std::string product = IAP::StoreId(ProductId);
    Payment::DoCharge(product, [product, callback = std::move(callback), game = Gamemanager::Instance()](bool paid) {
        const std::string& order = Payment::Impl().AnsweredOrder();
        // The shop that asked may be gone by now, and then nobody can credit the product.
        if (paid && !(game && CanReceiveGoods())) return OweProduct(product + " " + order);
        // Must live until the callback returns: CreditOnce, called from within it, reads the
        // order's identity from here.
        const OrderInHand hand(order, true);
        callback(paid);
    });
    Log::Debug("doPayment: {}", product);
}

void PayAndAdUtils::doSendPageLog(bool /*ispage*/, const std::string& from, const std::string& to,
                                  const std::string& mark) {
    // From "menu" to "shop" gives the event "menu_shop"; only the Firebase event carries the mark
    // as well.
    const std::string event = from + "_" + to;
    PubAPI::SendFirsebaseEvent(event, mark);
    PubAPI::sendFBEvent(event);
}

}  // namespace ember::SDKTool
