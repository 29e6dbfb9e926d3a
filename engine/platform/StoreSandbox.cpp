#include "engine/platform/StoreSandbox.h"

#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"

#include <algorithm>

namespace Zelmora::Engine {

namespace {
Task<> NextFrameThen(std::weak_ptr<const bool> asker, std::function<void()> action) {
    co_await NextFrame();
    if (!asker.expired()) action();
}
}  // namespace

StoreSandbox::StoreSandbox() = default;

StoreSandbox::StoreSandbox(Options options) : settings(std::move(options)) {}

void StoreSandbox::Initialize(const std::vector<std::string>& productIds) {
    NextFrameThen(life, [this, productIds] {
        if (!settings.available) {
            InitializationFailed.Invoke("The store is not available");
            return;
        }
        if (!settings.initializationError.empty()) {
            InitializationFailed.Invoke(settings.initializationError);
            return;
        }
        initialized = true;
        std::vector<std::string> unknown;
        for (const auto& id : productIds) {
            const bool listed = std::any_of(settings.products.begin(), settings.products.end(),
                                            [&](const StoreProduct& p) { return p.id == id; });
            if (!listed) unknown.push_back(id);
        }
        Initialized.Invoke(settings.products, unknown);
    }).Forget();
}

void StoreSandbox::Purchase(std::string_view productId) {
    const std::string id(productId);
    const auto product = std::find_if(settings.products.begin(), settings.products.end(),
                                      [&](const StoreProduct& p) { return p.id == id; });
    if (!initialized || pending || product == settings.products.end()) {
        Log::Warning("The store cannot sell {} now", id);
        FinishLater(id, StorePurchaseResult::Failed);
        return;
    }
    pending = *product;
    ConfirmationChanged.Invoke();
}

bool StoreSandbox::Confirm() { return Answer(StorePurchaseResult::Completed); }

bool StoreSandbox::Cancel() { return Answer(StorePurchaseResult::Cancelled); }

bool StoreSandbox::Answer(StorePurchaseResult result) {
    if (!pending) return false;
    const std::string id = pending->id;
    pending.reset();
    ConfirmationChanged.Invoke();
    PurchaseFinished.Invoke(id, result);
    return true;
}

void StoreSandbox::FinishLater(std::string productId, StorePurchaseResult result) {
    NextFrameThen(life, [this, productId = std::move(productId), result] { PurchaseFinished.Invoke(productId, result); })
        .Forget();
}

}  // namespace Zelmora::Engine
