#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ember {

// Credits the real-money products, and sees to it that what could not be given at once is given later.
class IAP : public Component {
public:
    static constexpr int kProducts = 4;
    // How long product 4 keeps the cloud copy from being loaded.
    static constexpr int kCloudLockHours = 24;

    static Ref<IAP> Instance();
    // The store's identifier of a product, counted from 1.
    static std::string StoreId(int product);

    // The gateway starts the store, so there is nothing left to do here.
    bool IsInitialized() const { return true; }
    void InitializePurchasing() {}

    // Products 1 to 4. They need the game scene, and each ends by hiding the message box's background.
    static void InvenPlus();
    static void Ruby300();
    static void Ruby1100();
    static void Ruby6000();
    static void Credit(const std::string& storeId);

    void OnCreate() override;

private:
    Routine WatchDebts();
};

}  // namespace ember
