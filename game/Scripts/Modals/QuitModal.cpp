/*
 * Builds a question with two answers and ends the application on the red one. Cancel goes through
 * the ordinary CloseModal, while Quit calls QuitGame, which force-closes the window and then asks
 * the engine to quit.
 */
#include "game/Scripts/Modals/QuitModal.h"

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"

namespace Zelmora::Game {

Engine::GameObject* QuitModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<QuitModal>("QuitModal", parent, {860.0f, 520.0f}, ModalTexts::Get("Quit"), body);
    Engine::Transform& b = body->transform();
    WindowLook::CloseButton(*body, *window);
    WindowLook::Label(b, "DescriptionText", ModalTexts::Get("QuitQuestion"), 48.0f, {0.0f, 60.0f}, {740.0f, 120.0f},
                      WindowLook::kSoftTextColor);
    Engine::Button* cancel = WindowLook::MakeButton(b, "CancelButton", ModalTexts::Get("Cancel"),
                                                    WindowLook::ButtonStyle::Blue, {-190.0f, -130.0f});
    // The focus starts on Cancel, so confirming straight away keeps the game open instead of
    // ending it.
    cancel->focusFirst = true;
    cancel->Listen(cancel->onClick, [window] { window->CloseModal(); });
    Engine::Button* quit = WindowLook::MakeButton(b, "QuitButton", ModalTexts::Get("Quit"), WindowLook::ButtonStyle::Red,
                                                  {190.0f, -130.0f});
    quit->Listen(quit->onClick, [window] { window->QuitGame(); });
    return &window->gameObject();
}

void QuitModal::QuitGame() {
    // The window is closed before the quit request, so it is already on its way out if the
    // application runs on for a moment.
    ForceCloseModal();
    Engine::Application::Quit();
}

}  // namespace Zelmora::Game
