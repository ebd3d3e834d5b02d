/*
 * Enters a level on a prepared record and walks through the shop, taking a picture at each stop:
 * every shelf, the key-driven mark, a purchase's confirmation, then the options and the coupon
 * entry. Each step starts from the window and scroll position that the one before left, so their
 * order matters.
 */
#include "dev/pilot/enter.h"
#include "dev/pilot/prepared_record.h"
#include "dev/registry.h"
#include "dev/window_tour.h"
#include "game/record/my_info.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

void TourShop(Driver& driver, const Sightseer& shoot) {
    SavePreparedRecord(12);
    EnterLevel(driver);
    // Both times get the same moment, 250 s ahead of the local clock.
    Record().goldBoxTime = Record().loadTime = Time::LocalTicks() + 250 * Time::kTicksPerSecond;
    driver.PressKey(Key::Menu);
    driver.Tap("Menu/Shop");
    for (const std::string shelf :
         {"Shop_GBRUBY", "Shop_Costume", "Shop_Mercenary", "Shop_Consumables", "Shop_Equipment"}) {
        driver.Tap("Shelves/" + shelf);
        shoot(shelf);
        const Entity& offers = FindEntity("Offers/" + shelf)->Child(0);
        // A tenth offer is what earns a second picture, taken with the last offer's button
        // scrolled into view.
        if (offers.ChildCount() <= 9) continue;
        driver.ScrollTo(*offers.Child(offers.ChildCount() - 1).Find("BuyButton"));
        shoot(shelf + "_end");
    }
    // By keys: the mark comes up on the open shelf, goes along the offers and comes back to the shelf.
    driver.ScrollTo(*FindEntity("Offer0/BuyButton"));
    driver.PressKey(Key::Down);
    shoot("keys-shelf");
    for (const Key key : {Key::Right, Key::Right, Key::Down, Key::Down, Key::Left}) driver.PressKey(key);
    shoot("keys-offer");
    driver.PressKey(Key::Left);
    shoot("keys-back");
    driver.ScrollTo(*FindEntity("Offer18/BuyButton"));
    driver.Tap("Offer18/BuyButton");
    shoot("confirm");
    // Leaves the confirmation by Back, with no button in it tapped.
    driver.PressKey(Key::Back);
    driver.Tap("Menu/Setting");
    shoot("options");
    driver.Tap("Account/Option_Coupon");
    shoot("coupon");
}

const Listed<WindowTour> kShopTour{{"shop", TourShop}};

}  // namespace
}  // namespace ember
