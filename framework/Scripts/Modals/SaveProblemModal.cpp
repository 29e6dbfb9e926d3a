/*
 * Builds the notice that saving does not work and words it for the problem at hand. Build lays out
 * the sign, an empty description and the close button; SetData then picks the text key for the
 * problem and fills the description in. Until SetData runs, the window has a title but no
 * explanation.
 */
#include "framework/Scripts/Modals/SaveProblemModal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"

namespace Zelmora::Game {

Engine::GameObject* SaveProblemModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<SaveProblemModal>("SaveProblemModal", parent, {1000.0f, 660.0f},
                                                        ModalTexts::Get("SaveProblemTitle"), body);
    Engine::Transform& b = body->transform();

    // A save card with a red stripe across it: nothing goes onto it this time.
    Engine::RectTransform* badge = WindowLook::Well(b, "Sign", {0.0f, 130.0f}, {200.0f, 170.0f});
    // Well gives each element its image in the well colour, so the pieces of the sign only need
    // recolouring afterwards.
    Engine::RectTransform* card = WindowLook::Well(badge->transform(), "Card", {0.0f, 0.0f}, {100.0f, 120.0f});
    card->gameObject().GetComponent<Engine::UIImage>()->color = Engine::Color(1.0f, 1.0f, 1.0f, 0.85f);
    Engine::RectTransform* label = WindowLook::Well(card->transform(), "Label", {0.0f, -20.0f}, {70.0f, 46.0f});
    label->gameObject().GetComponent<Engine::UIImage>()->color = Engine::Color::Hex(0x25307E);
    // A child of the badge, not of the card, and made after the card, so that it draws across it
    // and its tilt leaves the card upright.
    Engine::RectTransform* stripe = WindowLook::Well(badge->transform(), "Stripe", {0.0f, 0.0f}, {170.0f, 22.0f});
    stripe->gameObject().GetComponent<Engine::UIImage>()->color = Engine::Color::Hex(0xFF5A5F);
    stripe->transform().SetLocalEulerAngles({0.0f, 0.0f, -35.0f});

    window->descriptionText = WindowLook::Label(b, "DescriptionText", "", 40.0f, {0.0f, -60.0f}, {900.0f, 170.0f},
                                                WindowLook::kSoftTextColor);
    Engine::Button* ok = WindowLook::MakeButton(b, "OkButton", ModalTexts::Get("Close"), WindowLook::ButtonStyle::Blue,
                                                {0.0f, -230.0f});
    // CloseModal does its work here because this window leaves interactableBg at its default of
    // true; a tap on the background closes it as well.
    ok->Listen(ok->onClick, [window] { window->CloseModal(); });
    return &window->gameObject();
}

std::string_view SaveProblemModal::DescriptionKey(Engine::StoreWriteProblem problem) {
    switch (problem) {
        case Engine::StoreWriteProblem::DiskFull: return "SaveProblemDiskFull";
        case Engine::StoreWriteProblem::ReadOnly: return "SaveProblemReadOnly";
        // None shares the general wording, so the function answers a usable key for every value,
        // even one outside the enum.
        case Engine::StoreWriteProblem::Unavailable:
        case Engine::StoreWriteProblem::None: break;
    }
    return "SaveProblemUnavailable";
}

void SaveProblemModal::SetData(Engine::StoreWriteProblem problem) {
    if (descriptionText) descriptionText->SetText(ModalTexts::Get(DescriptionKey(problem)));
}

}  // namespace Zelmora::Game
