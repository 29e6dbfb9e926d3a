// The desktop's store: products and price texts come from the settings, nothing is charged. A
// purchase waits for the player to confirm it; something that draws (the game's sandbox purchase
// window) follows ConfirmationChanged, shows PendingConfirmation() and calls Confirm() or Cancel().
// A setting makes the store absent or its listing fail, so the game's way on without a store can
// be tried on a desktop.
#pragma once

#include "engine/core/Handle.h"
#include "engine/platform/StorePlatform.h"
#include "engine/task/Task.h"

#include <optional>

namespace Zelmora::Engine {

class StoreSandbox : public StorePlatform {
public:
    struct Options {
        bool available = true;
        // Non-empty: the listing fails with this error text.
        std::string initializationError;
        std::vector<StoreProduct> products;
    };

    StoreSandbox();
    explicit StoreSandbox(Options options);
    ~StoreSandbox() override;
    StoreSandbox(const StoreSandbox&) = delete;
    StoreSandbox& operator=(const StoreSandbox&) = delete;

    bool IsAvailable() const override { return settings.available; }
    void Initialize(const std::vector<std::string>& productIds) override;
    bool IsInitialized() const override { return initialized; }
    void Purchase(std::string_view productId) override;

    // The purchase waiting for the player's answer, or null.
    const StoreProduct* PendingConfirmation() const { return pending ? &*pending : nullptr; }
    // The player's answer; false when nothing waits for one.
    bool Confirm();
    bool Cancel();

    Event<> ConfirmationChanged;

    const LifeToken& lifeToken() const { return life; }

private:
    bool Answer(StorePurchaseResult result);
    void FinishLater(std::string productId, StorePurchaseResult result);
    // Runs action in the next frame; what still waits when the store goes goes with it.
    void NextFrameThen(std::function<void()> action);

    Options settings;
    bool initialized = false;
    std::optional<StoreProduct> pending;
    std::vector<Task<>> waiting;
    LifeToken life = MakeLifeToken();
};

}  // namespace Zelmora::Engine
