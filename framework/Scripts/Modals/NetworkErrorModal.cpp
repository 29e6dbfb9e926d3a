/*
 * Builds the connection window and runs its retry loop. A click on the reconnect button hides both
 * buttons and starts a coroutine that alternates a connectivity check with a short pause. Success
 * hands over to the hub's start-up and closes the window; running out of attempts brings the
 * buttons back, so the player can start another round. The attempt counter lives in the window and
 * is reset at the start of each round.
 */
#include "framework/Scripts/Modals/NetworkErrorModal.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Routines.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"

#include <string>

namespace Zelmora::Game {

Engine::GameObject* NetworkErrorModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<NetworkErrorModal>("NetworkErrorModal", parent, {940.0f, 620.0f}, ModalTexts::Get("NetworkErrorTitle"), body);
    // Makes CloseModal do nothing here, which is why the retry loop has to close through
    // ForceCloseModal.
    window->interactableBg = false;
    Engine::Transform& b = body->transform();

    // A broken signal: three bars with the last two dimmed, in a round badge.
    Engine::RectTransform* badge = WindowLook::Well(b, "Signal", {0.0f, 110.0f}, {200.0f, 170.0f});
    const float heights[] = {50.0f, 85.0f, 120.0f};
    // Centres stand at x -48, 0 and 48. Adding half the height to -60 puts every bar's foot on the
    // same line: the 50-unit bar is centred at -35, the 120-unit one at 0.
    for (int i = 0; i < 3; ++i) {
        Engine::RectTransform* bar = WindowLook::Well(badge->transform(), "Bar" + std::to_string(i),
                                                      {-48.0f + 48.0f * static_cast<float>(i), -60.0f + heights[i] * 0.5f},
                                                      {34.0f, heights[i]});
        bar->gameObject().GetComponent<Engine::UIImage>()->color =
            i == 0 ? Engine::Color::Hex(0xFF5A5F) : Engine::Color(1.0f, 1.0f, 1.0f, 0.18f);
    }

    window->reconnectText = WindowLook::Label(b, "ReconnectText", "Please check your internet connection.", 44.0f,
                                              {0.0f, -55.0f}, {820.0f, 110.0f}, WindowLook::kSoftTextColor);

    Engine::Button* reconnect = WindowLook::MakeButton(b, "ReconnectButton", ModalTexts::Get("Reconnect"),
                                                       WindowLook::ButtonStyle::Green, {200.0f, -205.0f});
    Engine::Button* quit = WindowLook::MakeButton(b, "QuitGameButton", ModalTexts::Get("Quit"),
                                                  WindowLook::ButtonStyle::Red, {-200.0f, -205.0f});
    window->reconnectButton = &reconnect->gameObject();
    window->quitGameButton = &quit->gameObject();
    reconnect->Listen(reconnect->onClick, [window] { window->TryToReconnect(); });
    quit->Listen(quit->onClick, [window] { window->QuitGame(); });
    return &window->gameObject();
}

void NetworkErrorModal::TryToReconnect() {
    if (reconnectText) reconnectText->SetText(kTryingText);
    reconnectAttempt = 0;
    // With the buttons hidden, a second click cannot start another loop that would share
    // reconnectAttempt with this one.
    ShowButtons(false);
    // The loop belongs to the window: it stops with it.
    Engine::Routines::Start(*this, Reconnect());
}

Engine::Task<bool> NetworkErrorModal::CheckConnection() {
    // An installed check takes precedence over the reachable flag, which is read only after the
    // frame has passed.
    if (checkConnection) co_return co_await checkConnection();
    co_await Engine::NextFrame();
    co_return reachable;
}

Engine::Task<> NetworkErrorModal::Reconnect() {
    for (;;) {
        const bool connected = co_await CheckConnection();
        if (connected) {
            // Called without being awaited, and before the window starts to fade.
            if (startInitialize) startInitialize();
            else Engine::Log::Info("The hub's initialisation is not available yet; the connection is back");
            ForceCloseModal();
            co_return;
        }
        reconnectAttempt += 1;
        // The dots go ".", "..", "..." for attempts 1 to 3, and the fourth falls back to ".".
        const char* dots = reconnectAttempt == 2 ? ".." : reconnectAttempt == 3 ? "..." : ".";
        if (reconnectText) reconnectText->SetText(std::string(kTryingText) + " " + dots);
        co_await Engine::DelayRealtime(kAttemptPauseSeconds);
        // Tested after the pause, so the last attempt's dots also stay up for kAttemptPauseSeconds
        // before the failure text replaces them.
        if (reconnectAttempt >= kMaxAttempts) {
            if (reconnectText) reconnectText->SetText(kFailedText);
            ShowButtons(true);
            co_return;
        }
    }
}

void NetworkErrorModal::ShowButtons(bool value) {
    if (reconnectButton) reconnectButton->SetActive(value);
    if (quitGameButton) quitGameButton->SetActive(value);
}

void NetworkErrorModal::QuitGame() { Engine::Application::Quit(); }

}  // namespace Zelmora::Game
