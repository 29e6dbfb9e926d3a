/*
 * Checks the music channel through the manager's fades: which piece plays, from where, and how
 * loud it is as time passes. A fade puts its piece on from the beginning and moves the volume in a
 * straight line from wherever it stands, to 0.1 in one second or to silence in half a second.
 * Tests advance time with Run and then read the channel, so the volumes they expect come from the
 * share of the fade that has passed. The later tests cut fades short with another fade or with the
 * music switch.
 */
#include "tests/framework/Audio/AudioWorld.h"

namespace Zelmora::Game {
namespace {

using MusicFades = AudioWorld;

// One frame of a one-second rise to 0.1 changes the volume by about 0.0017, so a rise may be a
// frame out. In a half-second fade out a frame is about 0.0033, which is already too much.
constexpr float kTolerance = 0.002f;

TEST_F(MusicFades, InitializeSilencesTheMusicChannelOnlyWhenMusicIsOn) {
    Music().SetVolume(0.7f);
    audio->Initialize();
    EXPECT_FLOAT_EQ(Music().Volume(), 0.0f) << "the first fade rises from silence";

    // Nothing was stored above, which counts as on. With 0 stored, Initialize must leave the
    // volume alone.
    Engine::LocalPreferences::SetInt("music", 0);
    Music().SetVolume(0.7f);
    audio->Initialize();
    EXPECT_FLOAT_EQ(Music().Volume(), 0.7f);
}

TEST_F(MusicFades, EachFadePutsItsPieceOnFromTheStartAndReachesItsVolumeOverItsDuration) {
    struct Case {
        const char* name;
        void (AudioManager::*fade)(bool);
        MusicType piece;
        bool active;
        float from;
        float to;
        float seconds;
    };
    // Fading out also puts the named piece on from its start. The last case covers only half the
    // distance but still takes the full second, so the duration is fixed and not the speed.
    const Case cases[] = {
        {"menu in", &AudioManager::FadeMusicMenu, MusicType::MenuTrack, true, 0.0f, 0.1f, 1.0f},
        {"match in", &AudioManager::FadeMusicGame, MusicType::Ingame, true, 0.0f, 0.1f, 1.0f},
        {"menu out", &AudioManager::FadeMusicMenu, MusicType::MenuTrack, false, 0.1f, 0.0f, 0.5f},
        {"match out", &AudioManager::FadeMusicGame, MusicType::Ingame, false, 0.1f, 0.0f, 0.5f},
        {"menu in from half", &AudioManager::FadeMusicMenu, MusicType::MenuTrack, true, 0.05f, 0.1f, 1.0f},
    };
    for (const Case& c : cases) {
        // Stopping first means that the playing state checked below can only come from this fade,
        // not from the previous case.
        Music().Stop();
        Music().SetVolume(c.from);
        (audio.get()->*c.fade)(c.active);
        EXPECT_EQ(Music().Clip(), audio->soundDatabase.GetAudio(c.piece)) << c.name;
        EXPECT_TRUE(Music().IsPlaying()) << c.name;
        EXPECT_TRUE(Music().IsLooping()) << c.name;
        EXPECT_FLOAT_EQ(Music().Time(), 0.0f) << c.name;
        EXPECT_FLOAT_EQ(Music().Volume(), c.from) << c.name << ": starts from the current volume";

        Run(c.seconds / 2);
        // The middle value shows the line is straight: from 0.05 to 0.1 it is 0.075.
        EXPECT_NEAR(Music().Volume(), (c.from + c.to) / 2, kTolerance) << c.name << " halfway";
        EXPECT_TRUE(Music().IsFading()) << c.name;
        Run(c.seconds / 2);
        EXPECT_NEAR(Music().Volume(), c.to, kTolerance) << c.name << " at the end";
        // Runs past the end, to show that the volume holds and the fade reports itself finished.
        Run(0.2f);
        EXPECT_NEAR(Music().Volume(), c.to, kTolerance) << c.name << " stays";
        EXPECT_FALSE(Music().IsFading()) << c.name;
    }
}

TEST_F(MusicFades, SwitchingBetweenMenuAndMatchAlwaysStartsTheNewPieceFromItsBeginning) {
    const Engine::ClipRef menu = audio->soundDatabase.GetAudio(MusicType::MenuTrack);
    const Engine::ClipRef match = audio->soundDatabase.GetAudio(MusicType::Ingame);
    ASSERT_NE(menu, match);
    audio->Initialize();
    audio->FadeMusicMenu(true);
    // Well inside the four-second piece, so a later time of 0 means a restart and not a loop.
    Run(2.5f);
    ASSERT_NEAR(Music().Time(), 2.5f, 0.02f);

    audio->FadeMusicMenu(false);  // the play button
    EXPECT_EQ(Music().Clip(), menu);
    EXPECT_FLOAT_EQ(Music().Time(), 0.0f);
    Run(0.3f);
    audio->FadeMusicGame(true);  // the match scene starts
    EXPECT_EQ(Music().Clip(), match);
    EXPECT_FLOAT_EQ(Music().Time(), 0.0f);
    // Five seconds of a four-second piece: one full pass and one second into the next.
    Run(kMusicLength + 1.0f);
    EXPECT_TRUE(Music().IsPlaying()) << "the music loops";
    EXPECT_NEAR(Music().Time(), 1.0f, 0.02f);

    audio->FadeMusicMenu(true);  // back to the menu
    EXPECT_EQ(Music().Clip(), menu);
    EXPECT_FLOAT_EQ(Music().Time(), 0.0f);
}

TEST_F(MusicFades, BackToTheMenuMidFadeCarriesTheMatchMusicsLevelIntoTheMenuMusic) {
    audio->Initialize();
    audio->FadeMusicGame(true);
    Run(0.5f);
    // Half of the one-second rise, so 0.05. The next fade starts from there and is at 0.075 after
    // half its own second.
    const float reached = Music().Volume();
    ASSERT_NEAR(reached, 0.05f, kTolerance);

    audio->FadeMusicMenu(true);
    EXPECT_FLOAT_EQ(Music().Volume(), reached);
    Run(0.5f);
    EXPECT_NEAR(Music().Volume(), 0.075f, kTolerance);
    Run(0.5f);
    EXPECT_NEAR(Music().Volume(), 0.1f, kTolerance);
}

TEST_F(MusicFades, ALaterFadeTakesOverSoAnEarlierRiseCannotUndoAFadeOut) {
    audio->Initialize();
    audio->FadeMusicMenu(true);
    // The rise has reached about 0.025 when the fade out replaces it.
    Run(0.25f);
    audio->FadeMusicMenu(false);
    Run(0.5f);
    EXPECT_NEAR(Music().Volume(), 0.0f, kTolerance);
    // Goes beyond the moment the first fade would have ended, so a rise still running underneath
    // would be heard.
    Run(1.0f);
    EXPECT_NEAR(Music().Volume(), 0.0f, kTolerance) << "the first fade would have ended at full volume";
}

TEST_F(MusicFades, WithMusicOffFadesDoNothingAndSwitchingItOnGivesFullVolumeAtOnce) {
    audio->SetMusic(false);
    audio->Initialize();
    audio->FadeMusicMenu(true);
    audio->FadeMusicGame(true);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(Music().Volume(), 0.0f);

    // Switching on sets the volume directly, without a fade, even though no piece has been put on
    // yet.
    audio->SetMusic(true);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.1f);
    // A fade out starting at that 0.1: it brings its piece and is silent half a second later.
    audio->FadeMusicGame(false);
    EXPECT_EQ(Music().Clip(), audio->soundDatabase.GetAudio(MusicType::Ingame)) << "the next fade brings the right music";
    Run(0.5f);
    EXPECT_NEAR(Music().Volume(), 0.0f, kTolerance);
}

TEST_F(MusicFades, SwitchingMusicOffDuringAFadeInSilencesItForGood) {
    audio->Initialize();
    audio->FadeMusicMenu(true);
    Run(0.3f);
    audio->SetMusic(false);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.0f);
    // The rise had 0.7 seconds left, so one second is enough to show that it was dropped and not
    // just muted for a moment.
    Run(1.0f);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.0f);

    audio->SetMusic(true);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.1f);
    // Switching off did not take the piece away, so no new fade is needed to hear it again.
    EXPECT_EQ(Music().Clip(), audio->soundDatabase.GetAudio(MusicType::MenuTrack));
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(MusicFades, SwitchingMusicOnRestartsAStoppedChannelWithTheClipItHolds) {
    audio->FadeMusicGame(true);
    // Stopping ends playback but leaves the clip on the channel, which is what switching music on
    // then restarts. No frame runs in this test, so each step must take effect at once.
    audio->StopMusic();
    EXPECT_FALSE(Music().IsPlaying()) << "stopped at once";
    audio->SetMusic(true);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip(), audio->soundDatabase.GetAudio(MusicType::Ingame));
    EXPECT_FLOAT_EQ(Music().Volume(), 0.1f);
}

}  // namespace
}  // namespace Zelmora::Game
