/*
 * Answers listing requests and refused purchases through tasks that run one frame later, and holds
 * at most one accepted purchase until Confirm or Cancel settles it. A purchase is accepted only
 * after a listing has succeeded.
 */
#include "engine/platform/StoreSandbox.h"

#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"

#include <algorithm>

namespace Zelmora::Engine {

namespace {
Task<> RunNextFrame(std::function<void()> action) {
    co_await NextFrame();
    action();
}
}  // namespace

StoreSandbox::StoreSandbox() = default;

StoreSandbox::StoreSandbox(Options options) : settings(std::move(options)) {}

StoreSandbox::~StoreSandbox() {
    // The queued actions capture this, so they must not run once the store is gone.
    for (auto& task : waiting) task.Cancel();
}

void StoreSandbox::NextFrameThen(std::function<void()> action) {
    // Finished tasks are dropped at the next request, which keeps the list from growing.
    std::erase_if(waiting, [](const Task<>& t) { return t.IsCompleted(); });
    waiting.push_back(RunNextFrame(std::move(action)));
}

void StoreSandbox::Initialize(const std::vector<std::string>& productIds) {
    // The ids are copied, since the caller's vector may be gone by the next frame.
    NextFrameThen([this, productIds] {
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
        // The whole product list is passed on, not just the ids asked for: with products a and b,
        // asking for b and c lists a and b and reports c as unknown.
        Initialized.Invoke(settings.products, unknown);
    });
}

void StoreSandbox::Purchase(std::string_view productId) {
    const std::string id(productId);
    const auto product = std::find_if(settings.products.begin(), settings.products.end(),
                                      [&](const StoreProduct& p) { return p.id == id; });
    // A purchase made while another waits fails; the waiting one is left as it was.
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
    // The id is copied and pending cleared before the events, so a handler finds nothing waiting
    // and may start a new purchase.
    const std::string id = pending->id;
    pending.reset();
    ConfirmationChanged.Invoke();
    PurchaseFinished.Invoke(id, result);
    return true;
}

void StoreSandbox::FinishLater(std::string productId, StorePurchaseResult result) {
    NextFrameThen([this, productId = std::move(productId), result] { PurchaseFinished.Invoke(productId, result); });
}

}  // namespace Zelmora::Engine
