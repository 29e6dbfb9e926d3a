// The game's own privacy window, asked once per installation before anything else loads. The
// hub's first frame runs CheckGdpr: with the terms accepted on an earlier start it goes straight
// on to the connectivity check (the hub's TryToConnect); otherwise it puts this window up and the
// start-up waits for the player. The window has no decline and no close: its accept button stores
// the answer in the "GDPR" preference, starts the connectivity check and closes the window; its
// privacy-policy button opens the maker's privacy page in the system browser.
//
// The window manager has no opening operation for this window, so ShowGdprModal here loads its
// template (registered under the manager's gdprModalReference) through the manager and opens it.
#pragma once

#include "engine/task/Task.h"
#include "framework/Scripts/Modals/BaseModal.h"
#include "framework/Scripts/Modals/ModalTask.h"

#include <functional>
#include <string>

namespace Zelmora::Engine {
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class ContentManager;

class GdprModal : public BaseModal {
public:
    // 1 once the player has accepted the privacy terms; 0 or absent before.
    static constexpr const char* kPreferenceKey = "GDPR";

    // SEAM: the hub's TryToConnect, started without waiting; the hub sets it.
    static inline std::function<void()> tryToConnect;

    // Whether the privacy terms are accepted ("GDPR" is 1); every read also copies the answer
    // into the profile's gdpr field.
    static bool GDPR();
    static void SetGDPR(bool value);

    // The first step of the start-up: goes on to the connectivity check when the terms are
    // accepted, otherwise opens this window and ends once it is open (the start-up then waits for
    // the accept button).
    static Engine::Task<> CheckGdpr(ContentManager& content);
    // Opens the window through the window manager, registering its template when none is.
    static ModalTask<GdprModal> ShowGdprModal(ContentManager& content);

    // The template, registered under the window manager's gdprModalReference.
    static Engine::GameObject* Build(Engine::Transform* parent);

    // The accept button.
    void AcceptGDPR();
    // The privacy-policy button.
    void OpenPrivacyPolicy();
};

}  // namespace Zelmora::Game
