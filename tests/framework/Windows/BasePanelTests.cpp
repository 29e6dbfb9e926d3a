/*
 * Drives the opening animation of a BasePanel and checks its scale and opacity at the start, on
 * the way and at the end. PanelWorld builds a bare panel, switched off, on the window canvas;
 * OpenPanel switches it on and starts the animation, which Frames and Seconds then move forward.
 */
#include "WindowWorld.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/Panels/BasePanel.h"

#include <algorithm>

namespace Zelmora::Game {
namespace {

class PanelWorld : public WindowWorld {
protected:
    BasePanel* MakePanel(bool outJump) {
        Engine::RectTransform* rect = Engine::RectTransform::Create("Panel", content->canvasTransform());
        // Switched off until its fields are set, so that OpenPanel is what brings it to life.
        rect->gameObject().SetActive(false);
        auto* group = rect->gameObject().AddComponent<Engine::CanvasGroup>();
        auto* panel = rect->gameObject().AddComponent<BasePanel>();
        panel->canvasGroup = group;
        panel->panelTransform = &rect->transform();
        panel->outJump = outJump;
        return panel;
    }
};

struct PopCase {
    const char* name;
    bool outJump;
    bool overshoots;
    friend void PrintTo(const PopCase& c, std::ostream* os) { *os << c.name; }
};

class PanelPop : public PanelWorld, public ::testing::WithParamInterface<PopCase> {};

TEST_P(PanelPop, OpensFromLargeAndClearToItsSizeOvershootingOnlyWithOutJump) {
    BasePanel* panel = MakePanel(GetParam().outJump);
    panel->OpenPanel();
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(panel->panelTransform->GetLocalScale().x, BasePanel::kRestScale);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 0.0f);
    float smallest = 10.0f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        smallest = std::min(smallest, panel->panelTransform->GetLocalScale().x);
    }
    // A smooth opening comes down to 1 and stays there, while outJump dips below 1 first. The
    // limit of 0.99 leaves room for rounding: a smallest scale of 0.995 would not count as a dip.
    EXPECT_EQ(smallest < 0.99f, GetParam().overshoots) << "smallest scale " << smallest;
    EXPECT_FLOAT_EQ(panel->panelTransform->GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelPop,
                         ::testing::Values(PopCase{"OutJump", true, true}, PopCase{"Smooth", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelWorld, SwitchingOffMidwayStopsTheAnimationAndLeavesThePanelReadyForTheNextOpening) {
    BasePanel* panel = MakePanel(true);
    panel->OpenPanel();
    Seconds(0.1f);
    panel->gameObject().SetActive(false);
    // As long as the reopening below gets to finish, so an animation still running would have
    // moved the panel off its starting values by now.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(panel->panelTransform->GetLocalScale().x, BasePanel::kRestScale);
    EXPECT_FLOAT_EQ(panel->panelTransform->GetLocalScale().z, 1.0f);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 0.0f);

    panel->OpenPanel();
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(panel->panelTransform->GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 1.0f);
}

}  // namespace
}  // namespace Zelmora::Game
