// Names of computer worms: the four casings, capitalising, the five-attempt rule and that every
// name is made of the tables' pieces.
#include "game/Scripts/GameLoop/GamertagFactory.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Zelmora::Game {
namespace {

using Engine::Random;

// One row of the casing table. The caseIndex picks the form: 0 lowers every letter, 1 raises every
// letter, 2 capitalises the first character and leaves the rest alone, 3 puts an x on both ends
// without touching the text between. An x already at the end is not merged: KaraxX gives xKaraxXx.
struct CaseExample {
    const char* input;
    int caseIndex;
    const char* expected;
};

class ApplyCaseTest : public ::testing::TestWithParam<CaseExample> {};

TEST_P(ApplyCaseTest, GivesTheCasingOfItsDraw) {
    const CaseExample& c = GetParam();
    EXPECT_EQ(GamertagFactory::ApplyCase(c.input, c.caseIndex), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Casings, ApplyCaseTest,
    ::testing::Values(CaseExample{"Kara_YT", 0, "kara_yt"}, CaseExample{"Kara_YT", 1, "KARA_YT"},
                      CaseExample{"Kara_YT", 2, "Kara_YT"}, CaseExample{"Kara_YT", 3, "xKara_YTx"},
                      CaseExample{"KaraxX", 3, "xKaraxXx"},
                      // A leading digit has no case: it stays as it is when capitalised.
                      CaseExample{"123kara", 2, "123kara"}, CaseExample{"123kara", 3, "x123karax"},
                      CaseExample{"", 0, ""}, CaseExample{"", 2, ""}, CaseExample{"", 3, "xx"}));

// Only the first character is raised; nothing after it is lowered, so kA_x gives KA_x. An empty
// string comes back empty and an underscore has no upper case.
TEST(GamertagFactoryTest, CapitalizeTouchesOnlyTheFirstCharacter) {
    EXPECT_EQ(GamertagFactory::Capitalize(""), "");
    EXPECT_EQ(GamertagFactory::Capitalize("ka"), "Ka");
    EXPECT_EQ(GamertagFactory::Capitalize("kA_x"), "KA_x");
    EXPECT_EQ(GamertagFactory::Capitalize("_yt"), "_yt");
}

TEST(GamertagFactoryTest, ApplyRandomCaseDrawsAllFourCasings) {
    Random::InitState(7);
    std::set<std::string> seen;
    // With a fixed seed the outcome repeats from run to run, and 200 draws leave practically no
    // chance that one of four evenly drawn casings stays unseen.
    for (int i = 0; i < 200; ++i) seen.insert(GamertagFactory::ApplyRandomCase("Kara_YT"));
    EXPECT_EQ(seen, (std::set<std::string>{"kara_yt", "KARA_YT", "Kara_YT", "xKara_YTx"}));
}

// Every name the tables and casings can make.
std::set<std::string> AllPossibleNames() {
    // A set, because different pieces may join into the same text. The order is that of the
    // factory: start capitalised, end and addon appended, casing applied last to the whole.
    std::set<std::string> names;
    for (auto s : GamertagFactory::StartSyllables)
        for (auto e : GamertagFactory::EndSyllables)
            for (auto a : GamertagFactory::RealisticAddons)
                for (int c = 0; c < 4; ++c)
                    names.insert(GamertagFactory::ApplyCase(GamertagFactory::Capitalize(s) + std::string(e) + std::string(a), c));
    return names;
}

TEST(GamertagFactoryTest, NamesAreMadeOfTheTablesAndNotRepeatedWhileAvoidable) {
    const std::set<std::string> possible = AllPossibleNames();
    Random::InitState(42);
    GamertagFactory factory;
    std::set<std::string> given;
    for (int i = 0; i < 60; ++i) {
        const std::string name = factory.GenerateNickname();
        EXPECT_TRUE(possible.contains(name)) << name;
        // insert() reports false when the name was already there, which is how a repeat shows up.
        EXPECT_TRUE(given.insert(name).second) << "repeated " << name;
    }
    // The factory must remember exactly the names it gave out, no more and no fewer.
    EXPECT_EQ(factory.usedNames, given);
}

TEST(GamertagFactoryTest, TakesTheFifthNameWhenEveryAttemptCollides) {
    GamertagFactory factory;
    // With every possible name already used, each attempt collides and the factory has to run to
    // its attempt limit.
    factory.usedNames = AllPossibleNames();
    const size_t before = factory.usedNames.size();

    Random::InitState(3);
    const std::string name = factory.GenerateNickname();
    // The next raw value marks how far the generator has moved, so it can be compared with the
    // replay below.
    const uint32_t afterFactory = Random::NextUInt();

    // Replaying the same seed: five names of four draws each, and the fifth is the one given.
    Random::InitState(3);
    std::string fifth;
    for (int attempt = 0; attempt < GamertagFactory::kMaxNameAttempts; ++attempt) {
        // The pieces are drawn in separate statements because the order of draws matters: start,
        // end, addon, then casing. Inside a single sum C++ would not fix the order in which the
        // operands are evaluated.
        std::string raw = GamertagFactory::Capitalize(
            GamertagFactory::StartSyllables[static_cast<size_t>(Random::Range(0, 18))]);
        raw += GamertagFactory::EndSyllables[static_cast<size_t>(Random::Range(0, 18))];
        raw += GamertagFactory::RealisticAddons[static_cast<size_t>(Random::Range(0, 15))];
        fifth = GamertagFactory::ApplyRandomCase(raw);
    }
    EXPECT_EQ(name, fifth);
    EXPECT_EQ(afterFactory, Random::NextUInt()) << "the factory made more or fewer than five attempts";
    // The fifth name was in the set before, so giving it again adds nothing.
    EXPECT_EQ(factory.usedNames.size(), before);
}

}  // namespace
}  // namespace Zelmora::Game
