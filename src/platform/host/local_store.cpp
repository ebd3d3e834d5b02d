#include "platform/host/local_store.h"

#include <algorithm>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/json_writer.h"
#include "platform/core/log.h"
#include "platform/host/answers.h"
#include "platform/host/faults.h"
#include "platform/host/screens.h"
#include "platform/scene/scenes.h"
#include "platform/storage/data_folder.h"

namespace ember::host {
namespace {

std::string OrdersPath() {
    return DataPath("store_orders.json");
}

std::vector<std::string> ReadOrders() {
    const auto text = ReadFile(OrdersPath());
    try {
        if (text) return Json::Parse(*text, OrdersPath()).AsStrings();
    } catch (const DataError& error) {
        Log::Warning("{}; set aside as {}", error.what(), KeepDamagedCopy(OrdersPath()).value_or("nothing"));
    }
    return {};
}

}  // namespace

LocalStore::LocalStore() : unansweredOrders(ReadOrders()) {
    Offer("registerMissOrderListener", &LocalStore::RegisterMissOrderListener);
    Offer("initSDK", &LocalStore::InitSDK);
    Offer("buy", &LocalStore::Buy);
}

void LocalStore::RegisterMissOrderListener(const std::string& receiver, const std::string& method) {
    missedOrders = {receiver, method};
}

void LocalStore::InitSDK(const std::vector<std::string>& normal, const std::vector<std::string>& subscriptions) {
    products = normal;
    products.insert(products.end(), subscriptions.begin(), subscriptions.end());
    for (const std::string& productId : unansweredOrders)
        Later([this, productId] { Deliver(productId, missedOrders, productId); });
}

void LocalStore::Buy(const std::string& productId, bool /*subscription*/, const std::string& receiver,
                     const std::string& method) {
    Later([this, productId, buyer = Receiver{receiver, method}] {
        if (asking || std::ranges::count(products, productId) == 0) return Settle(productId, false, buyer);
        asking = true;
        HostScreens().confirmPurchase(productId, [=, this](bool confirmed) {
            asking = false;
            Settle(productId, confirmed, buyer);
        });
    });
}

void LocalStore::Settle(const std::string& productId, bool confirmed, const Receiver& buyer) {
    const Fault fault = Faults().storeAnswer;
    bool paid = confirmed && fault != Fault::Fail && fault != Fault::Garbage;
    if (paid) {
        unansweredOrders.push_back(productId);
        // An order that cannot be written down could be lost, and so is not taken.
        paid = WriteOrders();
        if (!paid) unansweredOrders.pop_back();
    }
    if (fault == Fault::Silent) return;
    Later([=, this] {
        if (paid)
            Deliver(productId, buyer, "1");
        else
            SendByName(buyer.name, buyer.method, fault == Fault::Garbage ? "1\x01?" : "0");
    });
}

void LocalStore::Deliver(const std::string& productId, const Receiver& receiver, const std::string& text) {
    if (!SendByName(receiver.name, receiver.method, text)) return;
    unansweredOrders.erase(std::ranges::find(unansweredOrders, productId));
    WriteOrders();
}

bool LocalStore::WriteOrders() const {
    JsonWriter json;
    json.BeginArray();
    for (const std::string& productId : unansweredOrders) json.Value(productId);
    const std::error_code error = ReplaceFile(OrdersPath(), json.EndArray().Text());
    if (error) Log::Warning("{} cannot be written: {}", OrdersPath(), error.message());
    return !error;
}

}  // namespace ember::host
