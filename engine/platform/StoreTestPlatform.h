// The platform store for tests of the code that uses it: it answers nothing by itself. A test
// reads what was asked (the product ids, the purchases) and raises the store's events through the
// public events, as often and in whatever order the case needs.
#pragma once

#include "engine/platform/StorePlatform.h"

namespace Zelmora::Engine {

class StoreTestPlatform : public StorePlatform {
public:
    bool IsAvailable() const override { return available; }
    void Initialize(const std::vector<std::string>& productIds) override {
        ++initializeCalls;
        requestedIds = productIds;
    }
    bool IsInitialized() const override { return initialized; }
    void Purchase(std::string_view productId) override { purchases.emplace_back(productId); }

    // Lists these products (with the asked-for ids it lacks as unknown), as a store does later.
    void CompleteInit(const std::vector<StoreProduct>& products, const std::vector<std::string>& unknown = {}) {
        initialized = true;
        Initialized.Invoke(products, unknown);
    }

    bool available = true;
    bool initialized = false;
    int initializeCalls = 0;
    std::vector<std::string> requestedIds;
    std::vector<std::string> purchases;
};

}  // namespace Zelmora::Engine
