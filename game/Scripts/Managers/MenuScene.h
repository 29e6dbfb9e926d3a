// The main menu, scene ZE_Menu: the front door of the game and the hub of everything around a
// match. The player's card (name, level, experience) opens the profile; the big pulsing PLAY
// button opens the mode selection, whose cards start a match through StartGame: the two
// collection modes take a key first, or show the not-enough-keys window and start nothing. The
// version sits in a corner, K takes a screenshot into the player's folder, and the top bar
// floats over it all. The scene is built afresh on each visit (start-up, back from a match or a
// menu screen), so its hooks run every time.
//
// Under the card a column leads to the missions screen (with the count of claims waiting), the
// login calendar (which also opens by itself on the first visit of a day its reward is due), the
// lucky wheel (lit while the free spin is left) and the ranking.
#pragma once

#include "game/Scripts/Scenes/ZelmoraScene.h"

namespace Zelmora::Engine {
class Scene;
}

namespace Zelmora::Game {

class LuckyWheelPanel;
class ModeSelectionPanel;
class UserDataPanel;

class MenuScene : public ZelmoraScene {
public:
    static inline MenuScene* Ref = nullptr;

    ModeSelectionPanel* modeSelectionPanel = nullptr;
    UserDataPanel* userDataPanel = nullptr;
    LuckyWheelPanel* luckyWheelPanel = nullptr;

    // The scene's contents: "MenuCanvas" with "Menu" (UserDataPanel, Title, Worm, PlayButton,
    // VersionLabel) and the switched-off "ModeSelectionPanel" over it.
    static void Build(Engine::Scene& scene);

    void ZelmoraAwake() override;
    void ZelmoraStart() override;
    void ZelmoraDestroy() override;

    // Button handlers.
    void OpenProfile();
    void OpenDaily();
    void OpenLuckyWheel();
    void OpenModeSelection();
    // modeIndex is a GameModeType value.
    void StartGame(int modeIndex);
};

}  // namespace Zelmora::Game
