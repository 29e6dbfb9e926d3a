/*
 * Checks the sprites painted for the game's catalogue and the names used to look them up. The
 * CatalogueArt tests share one library, built once from the shipped catalogue, and read its pixels
 * back to judge visibility, variety, seams and size. The later tests build small libraries of
 * their own from damaged descriptions and count the log lines as well as looking for the
 * placeholder. In each case the art is registered first, then built, and only then read, with a
 * LogCapture opened before registering wherever warnings are counted.
 */
#include "game/Scripts/Art/ArtContactSheet.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Art/GameArt.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Image.h"
#include "game/Scripts/Configs/CatalogueLoader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Zelmora::Game {
namespace {

using Engine::Image;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::SpriteLibrary;

// The pixels a built sprite occupies on its (CPU) atlas page.
Image PixelsOf(const SpriteLibrary& library, const std::string& name) {
    // A name without a placement, or a page without an image, answers an empty Image. HasMagenta
    // finds nothing in that, so a missing sprite cannot pass as a painted placeholder.
    const auto placement = library.PlacementOf(name);
    if (!placement) return {};
    const Image* page = library.PageImage(placement->page);
    if (!page) return {};
    // The rectangle is in page pixels, so its corner is added to each read while the copy itself
    // starts at 0,0.
    const SDL_Rect r = placement->rect;
    Image out(r.w, r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) out.SetPixel(x, y, page->GetPixel(r.x + x, r.y + y));
    return out;
}

// Counts pixels with alpha above 32, so faint edges and the outer haze of a glow do not count as
// covered. Each comparison adds 0 or 1.
int VisiblePixels(const Image& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.GetPixel(x, y).a > 32;
    return count;
}

// Share of pixels that differ clearly in colour or coverage; images of different sizes differ wholly.
float DifferentShare(const Image& a, const Image& b) {
    // Leaving early also keeps the loop below from reading outside the smaller image.
    if (a.width() != b.width() || a.height() != b.height()) return 1.0f;
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const SDL_Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            // Adds up the differences of all four channels. A change of 12 in each gives 48 and is
            // still taken as equal; 13 in each gives 52 and counts.
            const int d = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
            differ += d > 48;
        }
    // The cast makes this a fraction from 0 to 1; dividing two ints would give 0 for anything
    // short of a full difference.
    return static_cast<float>(differ) / (a.width() * a.height());
}

// A single solid, strongly magenta pixel is enough. The limits are strict, so a purple such as
// 180, 40, 220 does not match: its red is too low.
bool HasMagenta(const Image& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const SDL_Color p = image.GetPixel(x, y);
            if (p.a > 200 && p.r > 200 && p.g < 60 && p.b > 200) return true;
        }
    return false;
}

// ---- The shipped catalogue's art, painted once for the suite --------------------------------

class CatalogueArt : public ::testing::Test {
protected:
    // Runs once before the suite's first test, which is why the members it fills are static. Tests
    // should treat them as read-only, since a change would carry over into later tests.
    static void SetUpTestSuite() {
        auto loaded = CatalogueLoader::Load();
        ASSERT_TRUE(loaded) << loaded.error;
        // Moves the config out of the load result, which is not used again after this.
        config = std::make_unique<GameConfig>(std::move(*loaded.config));
        library = std::make_unique<SpriteLibrary>();
        // Opened before Register so that complaints from both registering and building are
        // counted.
        LogCapture capture;
        names = GameArt::Register(*library, *config);
        built = library->Build(nullptr);
        // Errors are added to the warnings, so a count of zero means that neither was logged.
        warnings = capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error);
    }
    static void TearDownTestSuite() {
        // Released in the reverse order of creation, while the rest of the program is still up,
        // instead of at static destruction.
        library.reset();
        config.reset();
    }

    // Every name the match and the screens will ask for, from the lookups they use.
    static std::vector<std::string> ExpectedNames() {
        std::vector<std::string> out;
        const GameConfig& c = *config;
        // Each worm gives a head and its body parts at two levels of detail, plus one glow. With
        // three body parts that is 2 * (1 + 3) + 1 = 9 names.
        for (int i = 0; i < static_cast<int>(c.allWorms.size()); ++i) {
            for (ArtDetail d : {ArtDetail::Arena, ArtDetail::Screen}) {
                out.push_back(ArtNames::WormHead(c, i, d));
                for (int k = 0; k < ArtNames::WormBodyCount(c, i); ++k) out.push_back(ArtNames::WormBody(c, i, k, d));
            }
            out.push_back(ArtNames::WormGlow(c, i));
        }
        for (int i = 0; i < static_cast<int>(c.allFoods.size()); ++i) {
            // Each food picture gives four names: normal, screen size, ghost and glow. The preview
            // is added once per food, so a food with two pictures gives 9 names.
            for (int j = 0; j < static_cast<int>(c.allFoods[i].foodSprites.size()); ++j)
                for (const std::string& n : {ArtNames::Food(c, i, j), ArtNames::Food(c, i, j, ArtDetail::Screen),
                                             ArtNames::GhostFood(c, i, j), ArtNames::FoodGlow(c, i, j)})
                    out.push_back(n);
            out.push_back(ArtNames::FoodPreview(c, i));
        }
        for (int i = 0; i < static_cast<int>(c.allBackgrounds.size()); ++i) {
            out.push_back(ArtNames::Background(c, i));
            out.push_back(ArtNames::BackgroundPreview(c, i));
        }
        for (const char* n : {ArtNames::kBorderHorizontal, ArtNames::kBorderVertical, ArtNames::kBorderCorner,
                              ArtNames::kMagnetCircle, ArtNames::kCoinsIcon, ArtNames::kGemsIcon, ArtNames::kKeyIcon,
                              ArtNames::kWorldCoinIcon, ArtNames::kWorldGemIcon})
            out.push_back(n);
        for (int n = 0; n <= 2; ++n) out.push_back(ArtNames::CurrencyIcon(n));
        // The loop runs from 0 up to and including Random. A booster type added after Random would
        // not be covered until this bound is moved; the leaderboard and rarity loops work the same
        // way.
        for (int b = 0; b <= static_cast<int>(BoosterType::Random); ++b)
            out.push_back(ArtNames::BoosterIcon(static_cast<BoosterType>(b)));
        for (int b = 0; b <= static_cast<int>(LeaderboardType::FoodRanked); ++b)
            out.push_back(ArtNames::LeaderboardIcon(static_cast<LeaderboardType>(b)));
        // Medals are asked for by rank, which starts at 1, although the sprite names count from 0:
        // rank 1 is "icon/top3/0".
        for (int rank = 1; rank <= 3; ++rank) out.push_back(ArtNames::MedalIcon(rank));
        for (int l = 0; l < static_cast<int>(c.supportedLanguages.size()); ++l) out.push_back(ArtNames::FlagIcon(l));
        for (int r = 0; r <= static_cast<int>(RarityEnum::Legendary); ++r)
            out.push_back(ArtNames::RarityPlate(static_cast<RarityEnum>(r)));
        for (int s = 0; s < static_cast<int>(c.wheelRewards.size()); ++s) out.push_back(ArtNames::WheelRewardIcon(s));
        return out;
    }

    static std::unique_ptr<GameConfig> config;
    static std::unique_ptr<SpriteLibrary> library;
    static std::vector<std::string> names;
    static bool built;
    // Warnings and errors logged while the shared library was registered and built.
    static int warnings;
};

std::unique_ptr<GameConfig> CatalogueArt::config;
std::unique_ptr<SpriteLibrary> CatalogueArt::library;
std::vector<std::string> CatalogueArt::names;
// Starts as false, so only a successful Build during the suite's setup can make the build check
// pass.
bool CatalogueArt::built = false;
int CatalogueArt::warnings = 0;

TEST_F(CatalogueArt, BuildsCleanlyIntoAFewPages) {
    EXPECT_TRUE(built);
    EXPECT_EQ(warnings, 0);
    EXPECT_GE(library->pageCount(), 1);
    // The upper limit catches art that grows too large or packs badly, which would otherwise go
    // unnoticed.
    EXPECT_LE(library->pageCount(), 3);
}

TEST_F(CatalogueArt, EveryLookupFindsAVisibleSprite) {
    for (const std::string& name : ExpectedNames()) {
        // A failed lookup answers the placeholder's own name instead of an empty string, so it has
        // to be ruled out before the name is searched for.
        ASSERT_NE(name, SpriteLibrary::kPlaceholderName);
        ASSERT_TRUE(library->Find(name)) << name;
        const Image pixels = PixelsOf(*library, name);
        // A picture worth its name covers a good part of its rectangle.
        EXPECT_GT(VisiblePixels(pixels), pixels.width() * pixels.height() / 12) << name;
        // A sprite can be registered under its proper name and still be painted as the
        // placeholder. This also means that no shipped sprite may use a solid strong magenta of
        // its own.
        EXPECT_FALSE(HasMagenta(pixels)) << name << " looks like the placeholder";
    }
}

TEST_F(CatalogueArt, NoNameIsRegisteredTwice) {
    // The set drops repeats, so its size matches the list only if each name was registered once.
    std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
    const std::vector<std::string> expected = ExpectedNames();
    // Works in one direction: every expected name must be registered, while extra registered names
    // are allowed.
    for (const std::string& name : expected) EXPECT_TRUE(unique.count(name)) << name;
}

// A skin, food or floor that looked like another would make the catalogue's choice pointless.
TEST_F(CatalogueArt, EveryEntryLooksDifferentFromEveryOther) {
    // Each look is one or more sprites compared in turn: a body is seen as its first three parts,
    // since the palette's banding is part of what tells two worms apart.
    struct Group {
        const char* what;
        int count;
        // Turns an entry's index into the sprites that make up its look. Each entry of a group
        // must give the same number of sprites, because two looks are compared part by part.
        std::function<std::vector<std::string>(int)> names;
    };
    const GameConfig& c = *config;
    using Names = std::vector<std::string>;
    // The lambdas hold c by reference, which is fine because the groups are used only inside this
    // test.
    const Group groups[] = {
        {"head", static_cast<int>(c.allWorms.size()), [&](int i) { return Names{ArtNames::WormHead(c, i)}; }},
        {"large head", static_cast<int>(c.allWorms.size()),
         [&](int i) { return Names{ArtNames::WormHead(c, i, ArtDetail::Screen)}; }},
        {"body", static_cast<int>(c.allWorms.size()),
         [&](int i) { return Names{ArtNames::WormBody(c, i, 0), ArtNames::WormBody(c, i, 1), ArtNames::WormBody(c, i, 2)}; }},
        {"food", static_cast<int>(c.allFoods.size()), [&](int i) { return Names{ArtNames::Food(c, i, 0)}; }},
        {"food preview", static_cast<int>(c.allFoods.size()), [&](int i) { return Names{ArtNames::FoodPreview(c, i)}; }},
        {"floor preview", static_cast<int>(c.allBackgrounds.size()),
         [&](int i) { return Names{ArtNames::BackgroundPreview(c, i)}; }},
    };
    for (const Group& g : groups) {
        // Pixels are copied once per entry before the comparisons, not again for each pair.
        std::vector<std::vector<Image>> looks;
        for (int i = 0; i < g.count; ++i) {
            looks.emplace_back();
            for (const std::string& name : g.names(i)) looks.back().push_back(PixelsOf(*library, name));
        }
        // Starting b at a + 1 compares each pair once and no entry with itself: four entries make
        // six pairs.
        for (int a = 0; a < g.count; ++a)
            for (int b = a + 1; b < g.count; ++b) {
                float share = 0.0f;
                for (size_t k = 0; k < looks[a].size(); ++k) share += DifferentShare(looks[a][k], looks[b][k]);
                // The mean over all parts has to pass 0.05, not each part alone. Two bodies with
                // part shares of 0, 0 and 0.18 average 0.06 and pass, though two of their parts
                // are identical.
                EXPECT_GT(share / looks[a].size(), 0.05f) << g.what << " " << a << " and " << b;
            }
    }
}

TEST_F(CatalogueArt, GhostFoodIsLighterAndMoreTranslucentThanNormalFood) {
    // The strongest alpha, and the mean brightness of the pixels the shape covers.
    struct Look {
        int maxAlpha = 0;
        // Mean of red, green and blue added together, so it runs from 0 to 765.
        double light = 0.0;
    };
    auto look = [](const Image& image) {
        Look out;
        int covered = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const SDL_Color p = image.GetPixel(x, y);
                // Taken before the skip below, so that faint pixels still count towards the
                // strongest alpha.
                out.maxAlpha = std::max<int>(out.maxAlpha, p.a);
                // Brightness is measured on well covered pixels only; soft edges would otherwise
                // pull the mean about.
                if (p.a < 150) continue;
                out.light += p.r + p.g + p.b;
                ++covered;
            }
        // With no covered pixel this divides by 1 and leaves the brightness at 0 instead of
        // dividing by zero.
        out.light /= std::max(covered, 1);
        return out;
    };
    const GameConfig& c = *config;
    for (int i = 0; i < static_cast<int>(c.allFoods.size()); ++i) {
        const Look normal = look(PixelsOf(*library, ArtNames::Food(c, i, 0)));
        const Look ghost = look(PixelsOf(*library, ArtNames::GhostFood(c, i, 0)));
        EXPECT_EQ(normal.maxAlpha, 255) << c.allFoods[i].pseudoID;
        EXPECT_LT(ghost.maxAlpha, 230) << c.allFoods[i].pseudoID;
        // Equal brightness is accepted. A ghost whose alpha stays below 150 throughout has a
        // brightness of 0 and fails against any food that is not black, so in practice its
        // strongest alpha must lie from 150 to 229.
        EXPECT_GE(ghost.light, normal.light) << c.allFoods[i].pseudoID;
    }
}

// The arena is covered with copies of one tile, so its opposite edges must continue each other:
// the step across the seam may be no larger than the largest step between neighbouring columns
// (or rows) inside, where a checker's squares or a grid's lines may well change colour.
TEST_F(CatalogueArt, FloorTilesRepeatWithoutASeam) {
    // Difference in colour between two pixels, from 0 to 765; alpha is left out.
    auto step = [](const Image& img, int x0, int y0, int x1, int y1) {
        const SDL_Color p = img.GetPixel(x0, y0), q = img.GetPixel(x1, y1);
        return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    };
    for (int i = 0; i < static_cast<int>(config->allBackgrounds.size()); ++i) {
        const std::string name = ArtNames::Background(*config, i);
        const Image tile = PixelsOf(*library, name);
        const int w = tile.width(), h = tile.height();
        double seamX = 0, seamY = 0, insideX = 0, insideY = 0;
        // Sums the step from the last column to the first, which become neighbours when the tile
        // is repeated. The next line does the same for the bottom and top rows.
        for (int y = 0; y < h; ++y) seamX += step(tile, w - 1, y, 0, y);
        for (int x = 0; x < w; ++x) seamY += step(tile, x, h - 1, x, 0);
        // Keeps the largest column step inside the tile. The bound x + 1 < w leaves out the last
        // column, whose neighbour across the seam was measured above.
        for (int x = 0; x + 1 < w; ++x) {
            double column = 0;
            for (int y = 0; y < h; ++y) column += step(tile, x, y, x + 1, y);
            insideX = std::max(insideX, column);
        }
        for (int y = 0; y + 1 < h; ++y) {
            double row = 0;
            for (int x = 0; x < w; ++x) row += step(tile, x, y, x, y + 1);
            insideY = std::max(insideY, row);
        }
        // Grain alone makes neighbouring pixels differ by a few levels; allow for that.
        EXPECT_LE(seamX / h, insideX / h + 6.0) << name;
        // Row steps are sums over the width, so they are divided by w, as column steps are by h.
        // With a largest inside step of 10 per pixel, a seam of up to 16 passes.
        EXPECT_LE(seamY / w, insideY / w + 6.0) << name;
        // The size in the world must come from the catalogue's tile size, however many pixels the
        // tile was painted with.
        EXPECT_EQ(library->Find(name)->WorldSize().x, config->allBackgrounds[i].backgroundTexture.tileSize) << name;
    }
}

// A wall is a row of band tiles: where two meet, the last pixels of one must match the first of
// the next, and the band must be the same one turned for the other axis.
TEST_F(CatalogueArt, WallBandsRepeatAlongTheirLengthAndMatchEachOther) {
    const Image along = PixelsOf(*library, ArtNames::kBorderHorizontal);
    const Image down = PixelsOf(*library, ArtNames::kBorderVertical);
    // The two bands must have swapped width and height. This stops the test on a mismatch because
    // the loop below reads the second band with x and y exchanged.
    ASSERT_EQ(along.width(), down.height());
    ASSERT_EQ(along.height(), down.width());
    for (int y = 0; y < along.height(); ++y) {
        const SDL_Color first = along.GetPixel(0, y), last = along.GetPixel(along.width() - 1, y);
        // Alpha and red together may differ by at most 4 between the two ends of a row; green and
        // blue are not compared.
        EXPECT_LE(std::abs(first.a - last.a) + std::abs(first.r - last.r), 4) << "row " << y;
        for (int x = 0; x < along.width(); ++x) {
            // Pixel x, y of the horizontal band corresponds to y, x of the vertical one. Only
            // alpha is compared, so the shape must match while the colours may differ.
            const SDL_Color p = along.GetPixel(x, y), q = down.GetPixel(y, x);
            ASSERT_EQ(p.a, q.a) << x << "," << y;
        }
    }
}

TEST_F(CatalogueArt, ContactSheetIsWrittenAsPng) {
    // Written to the folder above the binaries and left there after the test, so the sheet can be
    // opened by hand.
    const std::filesystem::path path = std::filesystem::path(SQUIRMIX_BIN_DIR) / ".." / "art-sheet.png";
    ASSERT_TRUE(ArtContactSheet::Save(*config, path.string()));
    const auto sheet = Image::LoadPng(path.string());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->width(), ArtContactSheet::kSize.x);
    EXPECT_EQ(sheet->height(), ArtContactSheet::kSize.y);
}

// ---- Lookups ------------------------------------------------------------------------------------

TEST(ArtNames, BodyPartsCycleThroughThePaletteAndBadIndicesAnswerThePlaceholder) {
    GameConfig config;
    WormConfig worm;
    worm.pseudoID = "Z9";
    // Three colours give three body parts, which makes the wrapping in the cases below visible.
    worm.bodySprite.palette = {Engine::Color::White(), Engine::Color::Black(), Engine::Color::Magenta()};
    config.allWorms.push_back(worm);
    FoodConfig food;
    food.pseudoID = "F9";
    food.foodSprites.resize(2);
    config.allFoods.push_back(food);

    struct Case {
        // The lookup is stored as a function and called later, so that its warning falls into the
        // capture opened for its own case.
        std::function<std::string()> lookup;
        std::string expected;
        int warnings;
    };
    const std::string placeholder = SpriteLibrary::kPlaceholderName;
    // Body parts wrap around the palette without a warning: part 4 becomes 1, part 5 becomes 2 and
    // part -1 becomes 2. Entry and picture numbers do not wrap: worm 1 of one, picture 2 of two,
    // or floor 0 of none answers the placeholder and logs one warning.
    const Case cases[] = {
        {[&] { return ArtNames::WormBody(config, 0, 0); }, "worm/Z9/body/0", 0},
        {[&] { return ArtNames::WormBody(config, 0, 4); }, "worm/Z9/body/1", 0},
        {[&] { return ArtNames::WormBody(config, 0, 5, ArtDetail::Screen); }, "worm/Z9/body/2/large", 0},
        {[&] { return ArtNames::WormBody(config, 0, -1); }, "worm/Z9/body/2", 0},
        {[&] { return ArtNames::WormHead(config, 1); }, placeholder, 1},
        {[&] { return ArtNames::WormGlow(config, -1); }, placeholder, 1},
        {[&] { return ArtNames::Food(config, 0, 1); }, "food/F9/1", 0},
        {[&] { return ArtNames::GhostFood(config, 0, 2); }, placeholder, 1},
        {[&] { return ArtNames::FoodPreview(config, 3); }, placeholder, 1},
        {[&] { return ArtNames::Background(config, 0); }, placeholder, 1},
        {[] { return ArtNames::MedalIcon(1); }, "icon/top3/0", 0},
        {[] { return ArtNames::CurrencyIcon(CurrencyType::GEMS); }, "icon/currency/2", 0},
        {[] { return ArtNames::BoosterIcon(BoosterType::Random); }, "icon/booster/random", 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A new capture for each round keeps the warnings of one case out of the next one's count.
        LogCapture capture;
        EXPECT_EQ(cases[i].lookup(), cases[i].expected) << "case " << i;
        EXPECT_EQ(capture.Count(LogLevel::Warning), cases[i].warnings) << "case " << i;
    }
}

// ---- Broken descriptions ------------------------------------------------------------------------

struct BrokenCase {
    const char* what;
    // Damages one part of an otherwise valid config; it may rely on entry 0 of the worms, foods
    // and backgrounds being there.
    std::function<void(GameConfig&)> breakIt;
    std::string sprite;     // the sprite that must show the placeholder look
    std::string mentioned;  // what the one log line names
};

class BrokenArt : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenArt, PaintsAVisiblePlaceholderAndLogsOneLine) {
    // Builds the smallest sound catalogue: one worm, one food and one floor. Since exactly one
    // warning is expected in the end, this base must not cause any by itself.
    GameConfig config;
    WormConfig worm;
    worm.pseudoID = "W0";
    worm.bodySprite.palette = {Engine::Color::Hex(0x7ED957)};
    config.allWorms.push_back(worm);
    FoodConfig food;
    food.pseudoID = "F0";
    food.foodSprites.resize(1);
    config.allFoods.push_back(food);
    BackgroundConfig background;
    background.pseudoID = "B0";
    config.allBackgrounds.push_back(background);
    // Has to run after all the entries are added, because the cases change them in place at index
    // 0.
    GetParam().breakIt(config);

    SpriteLibrary library;
    LogCapture capture;
    GameArt::Register(library, config);
    // A bad description must not fail the build; it only changes how the affected sprite looks.
    ASSERT_TRUE(library.Build(nullptr));
    // One line for each fault, not for each sprite: a head is painted in two sizes, yet a bad eye
    // style may be reported only once.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_TRUE(capture.Contains(GetParam().mentioned, LogLevel::Warning));
    const Image pixels = PixelsOf(library, GetParam().sprite);
    EXPECT_TRUE(HasMagenta(pixels)) << GetParam().sprite;
    // The placeholder must fill more than a third of its rectangle, a higher bar than the twelfth
    // asked of real art.
    EXPECT_GT(VisiblePixels(pixels), pixels.width() * pixels.height() / 3);
}

// Each case breaks a single field, mostly by casting a number to an enum, with one negative value
// among them. Some look at a derived sprite, such as the large head or the ghost food, to show
// that the placeholder reaches those too.
INSTANTIATE_TEST_SUITE_P(
    UnknownKinds, BrokenArt,
    ::testing::Values(
        BrokenCase{"eye style", [](GameConfig& c) { c.allWorms[0].headSprite.eyeStyle = static_cast<EyeStyle>(99); },
                   "worm/W0/head", "W0"},
        BrokenCase{"accessory", [](GameConfig& c) { c.allWorms[0].headSprite.accessory = static_cast<HeadAccessory>(-3); },
                   "worm/W0/head/large", "W0"},
        BrokenCase{"body pattern", [](GameConfig& c) { c.allWorms[0].bodySprite.pattern = static_cast<BodyPattern>(9); },
                   "worm/W0/body/0", "W0"},
        BrokenCase{"empty palette", [](GameConfig& c) { c.allWorms[0].bodySprite.palette.clear(); }, "worm/W0/body/0", "W0"},
        BrokenCase{"food shape", [](GameConfig& c) { c.allFoods[0].foodSprites[0].shape = static_cast<FoodShape>(50); },
                   "food/F0/0/ghost", "F0 picture 0"},
        BrokenCase{"preview shape", [](GameConfig& c) { c.allFoods[0].previewSprite.shape = static_cast<FoodShape>(8); },
                   "food/F0/preview", "F0 preview"},
        BrokenCase{"floor pattern",
                   [](GameConfig& c) { c.allBackgrounds[0].backgroundTexture.pattern = static_cast<BackgroundPattern>(30); },
                   "background/B0", "B0 floor"},
        BrokenCase{"icon kind", [](GameConfig& c) { c.keyIcon.kind = static_cast<IconKind>(99); }, "icon/key", "icon/key"},
        BrokenCase{"booster icon kind",
                   [](GameConfig& c) { c.boosterIcons = {IconArt{static_cast<IconKind>(16), {}, ""}}; }, "icon/booster/0",
                   "icon/booster/0"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
        // Test names may hold only letters, digits and underscores, so "eye style" becomes
        // "eye_style".
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// A picture left out of the catalogue: the catalogue still loads, says which one in one line,
// and the painters draw the placeholder for it without a second line.
struct MissingCase {
    const char* name;
    // Together with index and key, names the JSON value to remove, such as allWorms[6].headSprite.
    const char* list;
    int index;
    const char* key;
    std::vector<std::string> sprites;
};

class MissingArt : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingArt, LoadsAndIsPaintedAsThePlaceholderWithOneLine) {
    const MissingCase& c = GetParam();
    std::ifstream file(Engine::Paths::Data("catalogue.json"));
    nlohmann::json json = nlohmann::json::parse(file);
    // Removes the value from the parsed copy only; the catalogue on disk stays as it is.
    json[c.list][c.index].erase(c.key);

    // Covers loading as well as painting, so a second line from the painters about the same gap
    // would break the count of one.
    LogCapture capture;
    const auto loaded = CatalogueLoader::LoadText(json.dump());
    ASSERT_TRUE(loaded) << loaded.error;
    SpriteLibrary library;
    GameArt::Register(library, *loaded.config);
    ASSERT_TRUE(library.Build(nullptr));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    // For the first case the expected text is "allWorms[6].headSprite is missing".
    EXPECT_TRUE(capture.Contains(fmt::format("{}[{}].{} is missing", c.list, c.index, c.key), LogLevel::Warning));
    for (const std::string& sprite : c.sprites) EXPECT_TRUE(HasMagenta(PixelsOf(library, sprite))) << sprite;
}

// The index and the sprite names must agree with the shipped catalogue: entry 6 of the worms is
// W06, entry 3 of the foods is F03. Reordering the catalogue means updating both. Leaving out a
// food's pictures is expected to turn its preview into the placeholder too.
INSTANTIATE_TEST_SUITE_P(
    LeftOut, MissingArt,
    ::testing::Values(MissingCase{"WormHead", "allWorms", 6, "headSprite", {"worm/W06/head", "worm/W06/head/large"}},
                      MissingCase{"WormBody", "allWorms", 6, "bodySprite", {"worm/W06/body/0"}},
                      MissingCase{"FoodPictures", "allFoods", 3, "foodSprites", {"food/F03/0", "food/F03/preview"}},
                      MissingCase{"Floor", "allBackgrounds", 2, "backgroundTexture", {"background/B02", "background/B02/preview"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrokenArt, AFloorWithoutATileSizeIsPaintedAtFourUnitsWithOneLine) {
    GameConfig config;
    BackgroundConfig background;
    background.pseudoID = "B0";
    background.backgroundTexture.tileSize = -2.0f;
    // The preview gets a valid size, so the one warning can come only from the floor itself.
    background.previewSprite.tileSize = 6.0f;
    config.allBackgrounds.push_back(background);
    SpriteLibrary library;
    LogCapture capture;
    GameArt::Register(library, config);
    ASSERT_TRUE(library.Build(nullptr));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("B0 floor has a tile size of -2", LogLevel::Warning));
    // The negative size is replaced by 4 units, and the sprite is still registered under its usual
    // name.
    EXPECT_FLOAT_EQ(library.Find("background/B0")->WorldSize().x, 4.0f);
}

}  // namespace
}  // namespace Zelmora::Game
