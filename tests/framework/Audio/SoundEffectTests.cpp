/*
 * Plays effects through the audio manager and watches what happens to the pooled players that
 * carry them. A play takes a player from the pool and places it under the pool's parent, and once
 * the clip's time has run out the player goes back and can be taken again. The tests advance time
 * by hand and compare the taken and spare counts at each step. The boost sound stands apart: it
 * has one fixed channel and a cooldown in place of the pool.
 */
#include "tests/framework/Audio/AudioWorld.h"

#include "engine/core/Clock.h"
#include "framework/Scripts/PoolableSound.h"

#include <optional>
#include <set>

namespace Zelmora::Game {
namespace {

using SoundEffects = AudioWorld;

// The player the last effect was played on: the newest child of the pool's parent.
PoolableSound* LastPlayer(AudioManager& audio) {
    // Null means that no parent exists yet or that it has no children. The result is meaningful
    // only right after a play, and a reused player must also end up last among the children for it
    // to be found.
    if (!audio.poolParent) return nullptr;
    const auto& children = audio.poolParent->transform().Children();
    return children.empty() ? nullptr : children.back()->gameObject().GetComponent<PoolableSound>();
}

TEST_F(SoundEffects, PlayOnlyWhenTheSoundSettingIsExactlyOne) {
    for (std::optional<int> stored : {std::optional<int>{}, std::optional<int>{1}, std::optional<int>{0},
                                      std::optional<int>{2}}) {
        // Wiping the preferences makes the first case a truly missing value. That case counts as
        // on, whereas a stored 2 counts as off.
        Engine::LocalPreferences::DeleteAll();
        if (stored) Engine::LocalPreferences::SetInt("sounds", *stored);
        audio->ClearCounts();
        const int takenBefore = Taken();
        audio->PlaySound(SoundType::EatFood);
        audio->PlaySoundNavigation(SoundType::NavigationButton);
        const bool on = !stored || *stored == 1;
        const std::string label = stored ? std::to_string(*stored) : "nothing";
        EXPECT_EQ(Taken() - takenBefore, on ? 2 : 0) << "sounds stored as " << label;
        EXPECT_EQ(audio->PlayCount(SoundType::EatFood), on ? 1 : 0) << label;
        EXPECT_EQ(audio->PlayCount(SoundType::NavigationButton), on ? 1 : 0) << label;
        // Lets both players of this round go back before the next one. Otherwise they could return
        // in the middle of it and distort the difference in taken players.
        Run(1.0f);
    }
}

TEST_F(SoundEffects, AnEffectPlaysItsTrackOnceAtTheTrackVolumeOnAPlayerUnderThePoolParent) {
    audio->PlaySound(SoundType::PlayerSquish);
    PoolableSound* player = LastPlayer(*audio);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->transform().GetParent(), &audio->poolParent->transform());
    const Engine::AudioChannel& channel = player->AudioSource();
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_FALSE(channel.IsLooping());
    EXPECT_EQ(channel.Clip(), Track(SoundType::PlayerSquish).audioClip);
    EXPECT_FLOAT_EQ(channel.Volume(), Track(SoundType::PlayerSquish).clipVolume);
    // Guards the volume check above: if the tracks shared one volume, that check could pass with
    // the wrong track's value.
    EXPECT_NE(Track(SoundType::PlayerSquish).clipVolume, Track(SoundType::EatFood).clipVolume);
}

TEST_F(SoundEffects, OverlappingEffectsEachHaveTheirOwnPlayerAndReturnedPlayersAreReused) {
    const SoundType burst[] = {SoundType::EatFood, SoundType::TimeTick, SoundType::WormSquish};
    std::set<PoolableSound*> players;
    for (SoundType type : burst) {
        audio->PlaySound(type);
        // Read after each play, because the next effect becomes the newest child.
        players.insert(LastPlayer(*audio));
    }
    EXPECT_EQ(players.size(), 3u);
    EXPECT_EQ(Taken(), 3);
    for (PoolableSound* player : players) EXPECT_TRUE(player->AudioSource().IsPlaying()) << "none cut the others";

    // Runs past the end of the clips, so the three players are spare before the next effect asks
    // for one.
    Run(kEffectLength + 0.1f);
    EXPECT_EQ(Taken(), 0);
    EXPECT_EQ(Spare(), 3);
    audio->PlaySound(SoundType::Reward);
    EXPECT_EQ(Spare(), 2);
    EXPECT_TRUE(players.count(LastPlayer(*audio))) << "a spare player is taken before a new one is built";
}

TEST_F(SoundEffects, APlayerIsHeldForItsClipLengthAndNavigationSoundsATenthLonger) {
    struct Case {
        const char* name;
        void (AudioManager::*play)(SoundType);
        float held;
    };
    const Case cases[] = {
        {"PlaySound", &AudioManager::PlaySound, kEffectLength},
        {"PlaySoundNavigation", &AudioManager::PlaySoundNavigation, kEffectLength + 0.1f},
    };
    // The two checks lie 0.05 s either side of the expected moment. With a clip of length L,
    // PlaySound is checked at L - 0.05 and L + 0.05, and navigation at L + 0.05 and L + 0.15. A
    // navigation player held for only L would therefore fail its first check.
    for (const Case& c : cases) {
        (audio.get()->*c.play)(SoundType::NavigationButton);
        Run(c.held - 0.05f);
        EXPECT_EQ(Taken(), 1) << c.name << " still holds its player";
        Run(0.1f);
        EXPECT_EQ(Taken(), 0) << c.name << " gave its player back";
    }
}

TEST_F(SoundEffects, ThePlayerFormsSetVolumeLoopAndReturnAsDescribedAndAReusedPlayerStartsFresh) {
    struct Case {
        const char* name;
        void (*play)(PoolableSound&, const SoundTrack&, const MusicTrack&);
        float volume;
        bool loops;
        bool returned;  // back in the pool after the clip's length
    };
    // In this order each player is the spare the case before gave back: the bare clip follows the
    // music so that a loop flag or volume left on the player would show.
    const Case cases[] = {
        {"custom volume", [](PoolableSound& p, const SoundTrack& s, const MusicTrack&) { p.PlaySoundCustomVolume(s, 0.2f); },
         0.2f, false, true},
        {"music at the channel's volume",
         [](PoolableSound& p, const SoundTrack&, const MusicTrack& m) {
             // The music track's own volume is 1.0, so finding 0.6 afterwards shows that PlayMusic
             // left the channel's volume alone.
             p.AudioSource().SetVolume(0.6f);
             p.PlayMusic(m);
         },
         0.6f, true, false},
        {"bare clip at a fresh player's volume",
         [](PoolableSound& p, const SoundTrack& s, const MusicTrack&) { p.PlaySound(s.audioClip); }, 1.0f, false, true},
        {"track", [](PoolableSound& p, const SoundTrack& s, const MusicTrack&) { p.PlaySound(s); }, 0.75f, false, true},
    };
    // The track volume of 0.75 differs from the other volumes in the table, so a value taken from
    // the wrong source shows up. Both clips last 0.5 s, well inside the 2 s run below.
    SoundTrack effect{"Clap", SoundType::Reward, MakeClip("Clap", 0.5f), 0.75f};
    MusicTrack music{"Loop", MusicType::MenuTrack, MakeClip("Loop", 0.5f), 1.0f};
    for (const Case& c : cases) {
        auto* player = Engine::ObjectPool::Take<PoolableSound>(audio->poolableTemplate);
        ASSERT_NE(player, nullptr);
        c.play(*player, effect, music);
        EXPECT_FLOAT_EQ(player->AudioSource().Volume(), c.volume) << c.name;
        EXPECT_EQ(player->AudioSource().IsLooping(), c.loops) << c.name;
        Run(2.0f);
        EXPECT_EQ(Taken(), c.returned ? 0 : 1) << c.name;
        // The pointer is still good after the player has gone back, since the pool keeps it as a
        // spare instead of destroying it.
        EXPECT_EQ(player->AudioSource().IsPlaying(), c.loops) << c.name << ": a loop plays on, a one-shot has ended";
        // Brings back the looping player, which does not return by itself. A spare count of
        // exactly one then proves that all the cases share a single player.
        Engine::ObjectPool::ReturnAll();
        EXPECT_EQ(Spare(), 1) << c.name;
    }
}

TEST_F(SoundEffects, WhenTheSceneEndsAOneShotRingsOnButALoopingPlayerFallsSilent) {
    Engine::SceneManager::RegisterScene("Match", 1, [](Engine::Scene&) {});
    Engine::SceneManager::RegisterScene("Menu", 2, [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("Match");
    Run(0.05f);
    audio->PlaySound(SoundType::Thud);
    PoolableSound* thud = LastPlayer(*audio);
    // Taken by hand under the same parent the manager uses, so the looping player and the thud are
    // both in the pool's care when the scene changes.
    auto* loop = Engine::ObjectPool::Take<PoolableSound>(audio->poolableTemplate, &audio->poolParent->transform());
    loop->PlayMusic(audio->soundDatabase.musicTracks[0]);

    Engine::SceneManager::LoadScene("Menu");
    // Short enough that the thud cannot have reached its own end, so the checks below see only the
    // effect of the scene change.
    Run(0.05f);
    ASSERT_EQ(Taken(), 0) << "the pool takes back what the ended scene took";
    EXPECT_TRUE(thud->AudioSource().IsPlaying());
    EXPECT_FALSE(loop->AudioSource().IsPlaying());
}

TEST_F(SoundEffects, TheBoostSoundPlaysAtItsTrackVolumeAtMostOncePerCooldownOfGameTime) {
    Engine::AudioChannel& boost = audio->boostSource;
    EXPECT_EQ(boost.Clip(), Track(SoundType::BoostIngame).audioClip);
    audio->PlayBoost();
    ASSERT_TRUE(boost.IsPlaying());
    EXPECT_FLOAT_EQ(boost.Volume(), Track(SoundType::BoostIngame).clipVolume);

    // Twelve frames of 1/60 s make 0.2 s, short of the 0.3 s cooldown. A restart would have put
    // the channel's time back near zero.
    driver->RunFrames(12);
    audio->PlayBoost();
    EXPECT_NEAR(boost.Time(), 0.2f, 0.01f) << "within the cooldown the sound is not restarted";

    Engine::Clock::timeScale = 0.5f;  // 10 frames more of real time are 5 frames of game time
    // Game time is now 0.2 + 5/60, about 0.283 s, so the boost is still refused. The channel
    // itself runs on real time and has reached 22/60, about 0.367 s. A cooldown on real time would
    // already have allowed a restart.
    driver->RunFrames(10);
    audio->PlayBoost();
    EXPECT_NEAR(boost.Time(), 22.0f / 60.0f, 0.01f) << "the cooldown runs on game time";
    Engine::Clock::timeScale = 1.0f;

    // Two frames at normal speed bring game time to about 0.317 s, just past the cooldown.
    driver->RunFrames(2);
    audio->PlayBoost();
    EXPECT_LT(boost.Time(), 0.001f) << "0.3 s of game time later it starts again";

    // Lets the cooldown run out first, so only the sound setting can be what refuses the next
    // boost.
    Run(0.5f);
    audio->SetSounds(false);
    audio->PlayBoost();
    EXPECT_GT(boost.Time(), 0.4f) << "sounds off: no boost";
}

TEST_F(SoundEffects, TheTrackOfAnUnknownSoundTypeIsSilentAndItsPlayerReturnsAtOnce) {
    // No track matches 40, so the player gets an empty clip with no length to wait for and is back
    // within 0.05 s.
    audio->PlaySound(static_cast<SoundType>(40));
    Run(0.05f);
    EXPECT_EQ(Taken(), 0);
}

class SoundEffectsWithoutDevice : public AudioWorld {
protected:
    // Set in the constructor so that it takes effect before the fixture's SetUp runs.
    SoundEffectsWithoutDevice() { setUpDevice = false; }
};

TEST_F(SoundEffectsWithoutDevice, EverythingIsAcceptedCountedAndSilent) {
    audio->PlaySound(SoundType::TimeTick);
    audio->PlaySoundNavigation(SoundType::NavigationButton);
    audio->PlayBoost();
    audio->FadeMusicGame(true);
    audio->SetMusic(true);
    audio->StopMusic();
    Run(0.1f);
    // The play is counted although no player was made for it, so the count reflects accepted
    // requests and not audible sound.
    EXPECT_EQ(audio->PlayCount(SoundType::TimeTick), 1);
    EXPECT_EQ(audio->MusicSource(), nullptr);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(Engine::SceneManager::Find("Sounds"), nullptr) << "no players are made without a device";
}

}  // namespace
}  // namespace Zelmora::Game
