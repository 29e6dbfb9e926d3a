/*
 * Asks the player to confirm or cancel the sandbox store's pending purchase. Follow watches the
 * store's change event and has Build make the window while a confirmation is pending. The two
 * buttons pass the answer to the store and leave the window alone; it is taken down when the event
 * is raised with nothing pending any more.
 */
#include "framework/Scripts/Ads/SandboxPurchaseWindow.h"

#include "engine/platform/StoreSandbox.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Ads/SandboxScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace Zelmora::Game {

using namespace Engine;

Subscription SandboxPurchaseWindow::Follow(StoreSandbox& store) {
    StoreSandbox* source = &store;
    return SandboxScreen::Follow(store.ConfirmationChanged, store.lifeToken(),
                                 [source] { return source->PendingConfirmation() != nullptr; },
                                 [source] { return Build(*source); });
}

std::string SandboxPurchaseWindow::DisplayName(std::string_view productId) {
    std::string name(productId);
    // Only underscores change; case and all other characters stay as they are in the id.
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

GameObject* SandboxPurchaseWindow::Build(StoreSandbox& store) {
    // Not null here: Follow builds the window only after finding a pending confirmation.
    const StoreProduct* product = store.PendingConfirmation();
    GameObject* root = SandboxScreen::CreateRoot(kRootName);
    RectTransform* panel = SandboxScreen::AddPanel(root->transform(), {860.0f, 500.0f});
    Transform& p = panel->transform();
    SandboxScreen::AddLabel(p, "Title", "Confirm purchase", 160.0f, 60.0f);
    SandboxScreen::AddLabel(p, "Product", DisplayName(product->id), 60.0f, 46.0f);
    // A price text of "1.99" gives "1.99 (sandbox: nothing is charged)"; a product without one
    // still gets the notice alone.
    const std::string price = product->localizedPrice.empty() ? "Sandbox: nothing is charged"
                                                              : fmt::format("{} (sandbox: nothing is charged)", product->localizedPrice);
    SandboxScreen::AddLabel(p, "Price", price, -20.0f, 36.0f);
    // The store may be gone while the window still is (the service ends with it on the screen).
    StoreSandbox* source = &store;
    std::weak_ptr<const bool> life = store.lifeToken();
    Button* buy = SandboxScreen::AddButton(p, "BuyButton", "Buy", {-180.0f, -160.0f}, 0x35C46A);
    buy->Listen(buy->onClick, [source, life] {
        if (!life.expired()) source->Confirm();
    });
    Button* cancel = SandboxScreen::AddButton(p, "CancelButton", "Cancel", {180.0f, -160.0f}, 0x6B7280);
    cancel->Listen(cancel->onClick, [source, life] {
        if (!life.expired()) source->Cancel();
    });
    return root;
}

}  // namespace Zelmora::Game
