#include "platform/host/local_store.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/json_writer.h"
#include "platform/core/log.h"
#include "platform/host/answers.h"
#include "platform/host/faults.h"
#include "platform/host/screens.h"
#include "platform/scene/scenes.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/salvage.h"

namespace ember::host {
namespace {

std::string OrdersPath() {
    return DataPath("store_orders.json");
}

// Each order is written down as its product, a blank and its identity: the name of the receiver that awaited its
// answer. Orders written down by earlier releases, as a product alone, are given one. Of a damaged file, every text
// that can still be read is taken for an order, and one more, of the product "?", tells the game that others may be
// lost.
std::vector<std::string> ReadOrders() {
    const auto text = ReadFile(OrdersPath());
    std::vector<std::string> orders;
    try {
        if (text) orders = Json::Parse(*text, OrdersPath()).AsStrings();
    } catch (const DataError& error) {
        std::erase(orders = SalvageJson(*text).texts, "");
        const auto copy = KeepDamagedCopy(OrdersPath());
        Log::Warning("{}; set aside as {}", error.what(), copy.value_or("nothing"));
        orders.push_back("? " + (copy ? std::filesystem::path(*copy).filename().string() : "unreadable"));
    }
    for (size_t index = 0; index < orders.size(); ++index)
        if (orders[index].find(' ') == std::string::npos) orders[index] += " stored-" + std::to_string(index + 1);
    return orders;
}

}  // namespace

LocalStore::LocalStore() : unansweredOrders(ReadOrders()) {
    if (FileExists(OrdersPath()) && ReadFile(OrdersPath()) != OrdersText()) WriteOrders();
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
    for (const std::string& order : unansweredOrders) Later([this, order] { Deliver(order, missedOrders, order); });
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
    const std::string order = productId + " " + buyer.name;
    if (paid) {
        unansweredOrders.push_back(order);
        // An order that cannot be written down could be lost, and so is not taken.
        paid = WriteOrders();
        if (!paid) unansweredOrders.pop_back();
    }
    if (fault == Fault::Silent) return;
    Later([=, this] {
        if (paid)
            Deliver(order, buyer, "1");
        else
            SendByName(buyer.name, buyer.method, fault == Fault::Garbage ? "1\x01?" : "0");
    });
}

void LocalStore::Deliver(const std::string& order, const Receiver& receiver, const std::string& text) {
    if (!SendByName(receiver.name, receiver.method, text)) return;
    const auto written = std::ranges::find(unansweredOrders, order);
    if (written == unansweredOrders.end()) return;
    unansweredOrders.erase(written);
    WriteOrders();
}

std::string LocalStore::OrdersText() const {
    JsonWriter json;
    json.BeginArray();
    for (const std::string& order : unansweredOrders) json.Value(order);
    return json.EndArray().Text();
}

bool LocalStore::WriteOrders() const {
    const std::error_code error = ReplaceFile(OrdersPath(), OrdersText());
    if (error) Log::Warning("{} cannot be written: {}", OrdersPath(), error.message());
    return !error;
}

}  // namespace ember::host
