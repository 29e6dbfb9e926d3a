// The platform store as the game sees it: whether there is one, the listing of the products the
// game asks for (each with the price text in the player's currency), and purchases. The
// monetisation service is its only caller; products are plain ids here.
//
// Answers come as events on the main thread, from the frame's task phase, never inside the call
// that asked. Every Purchase gets exactly one PurchaseFinished with its product id.
#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {

struct StoreProduct {
    std::string id;
    // As the store shows it ("$0.99", "0,99 €"); may be empty.
    std::string localizedPrice;
};

enum class StorePurchaseResult { Completed, Cancelled, Failed };

class StorePlatform {
public:
    virtual ~StorePlatform() = default;

    virtual bool IsAvailable() const = 0;
    // Asks for the listing of these product ids; Initialized or InitializationFailed follows.
    virtual void Initialize(const std::vector<std::string>& productIds) = 0;
    virtual bool IsInitialized() const = 0;
    // Buys one product; the store may ask the player first.
    virtual void Purchase(std::string_view productId) = 0;

    // The listed products and the asked-for ids the store does not know.
    Event<std::vector<StoreProduct>, std::vector<std::string>> Initialized;
    Event<std::string> InitializationFailed;
    Event<std::string, StorePurchaseResult> PurchaseFinished;
};

}  // namespace Zelmora::Engine
