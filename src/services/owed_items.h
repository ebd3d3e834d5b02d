#pragma once

#include <functional>
#include <string>

#include "items/item_kinds.h"

// What the player has paid for and cannot be given yet. It is kept in the preferences, so it survives a restart.
//
// Every credit has an identity: a store order's is the one the store wrote it down with, a kept item's its own. The
// record names each identity whose credit it holds, in the very save that holds the credit, so that a credit sent
// again after a kill, before the store or the preferences struck it off, is not made twice.
namespace ember {

// The game scene is up, and what is added to the record will be saved.
bool CanReceiveGoods();

// While one lives, the credit being made is that of this order; an empty one names none. The one answer to a purchase
// is credited even when the record names its identity already: a simulated run's clock starts as every other does, so
// that receiver names, and with them identities, repeat from run to run.
class OrderInHand {
public:
    explicit OrderInHand(std::string order, bool answeredNow = false);
    ~OrderInHand();
    OrderInHand(const OrderInHand&) = delete;
    OrderInHand& operator=(const OrderInHand&) = delete;

private:
    std::string outerOrder;
    bool outerAnsweredNow;
};

// Makes a credit of the order in hand as one step: what `credit` changes in the record reaches the disk in one save,
// together with the order's identity. An order whose credit the record holds already is not credited again, and
// `credit` may decline by answering false. True when it was credited now.
bool CreditOnce(const std::function<bool()>& credit);

// Gives an item or a mercenary now and saves, or keeps it until a slot is free. True when it was given.
bool DeliverOrKeep(const ItemPtr& item);

// For a store order whose answer came while nobody could credit it: the product, a blank and the order's identity.
void OweProduct(const std::string& order);

// Credits the products owed, and delivers each kept item for which there is room.
void SettleDebts();

}  // namespace ember
