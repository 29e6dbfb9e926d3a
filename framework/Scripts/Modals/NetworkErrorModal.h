// The window the start-up shows when there is no connection. Its reconnect button runs up to four
// connectivity checks, a tenth of a second apart, counting dots on "Trying to reconnect ": the
// first check that answers yes starts the hub's initialisation and closes the window; after the
// fourth failure it reads "Network connection failed." and offers both buttons again. Its quit
// button leaves the game. A background tap does not close it: there is nothing behind it to do.
#pragma once

#include "engine/task/Task.h"
#include "framework/Scripts/Modals/BaseModal.h"

#include <functional>

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class NetworkErrorModal : public BaseModal {
public:
    static constexpr int kMaxAttempts = 4;
    static constexpr float kAttemptPauseSeconds = 0.1f;
    static constexpr const char* kTryingText = "Trying to reconnect";
    static constexpr const char* kFailedText = "Network connection failed.";

    // SEAM: the connectivity check of the network manager. Unset, a check takes one frame and
    // answers `reachable`, which tests and the drive tool set.
    static inline std::function<Engine::Task<bool>()> checkConnection;
    static inline bool reachable = true;
    // SEAM: the hub's initialisation, started without waiting once the connection is back.
    static inline std::function<void()> startInitialize;

    Engine::UIText* reconnectText = nullptr;
    Engine::GameObject* reconnectButton = nullptr;
    Engine::GameObject* quitGameButton = nullptr;
    int reconnectAttempt = 0;

    // The template, registered by the window manager.
    static Engine::GameObject* Build(Engine::Transform* parent);

    // The reconnect button.
    void TryToReconnect();
    // The quit button.
    void QuitGame();

private:
    static Engine::Task<bool> CheckConnection();
    Engine::Task<> Reconnect();
    void ShowButtons(bool value);
};

}  // namespace Zelmora::Game
