// Upper case in every language the game speaks, with its markup left as it was.
#include "engine/core/TextCase.h"

#include <gtest/gtest.h>

namespace Zelmora::Engine {
namespace {

// The letter ß stays as it is, since its usual capital form is two letters, and text between angle
// brackets is copied untouched.
TEST(TextCase, CapitalisesTheLettersOfEachLanguageAndLeavesMarkupAlone) {
    struct Case {
        const char* text;
        const char* upper;
    };
    const Case cases[] = {
        {"Eat 150 food", "EAT 150 FOOD"},
        {"Zjedz 150 kúskov jedla, ťava, ľad, ďateľ, žaba, čaj, ňou, ô, ä, ŕ, ĺ", "ZJEDZ 150 KÚSKOV JEDLA, ŤAVA, ĽAD, ĎATEĽ, ŽABA, ČAJ, ŇOU, Ô, Ä, Ŕ, Ĺ"},
        {"Iß 150 Äpfel, öl, über", "Iß 150 ÄPFEL, ÖL, ÜBER"},
        {"mangia ò è à", "MANGIA Ò È À"},
        {"coração, ação", "CORAÇÃO, AÇÃO"},
        {"¡elimina señor!", "¡ELIMINA SEÑOR!"},
        {"spin <sprite=0> now<br>again", "SPIN <sprite=0> NOW<br>AGAIN"},
        {"ÿ", "Ÿ"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextCase::ToUpper(c.text), c.upper) << c.text;
}

TEST(TextCase, CopiesBytesThatAreNotUtf8) {
    // 0xC3 opens a two-byte UTF-8 sequence, but "b" cannot continue one. The lone byte is copied
    // and "b" is still read as a letter of its own, so it becomes "B".
    const std::string broken = std::string("a") + static_cast<char>(0xC3) + "b";
    EXPECT_EQ(TextCase::ToUpper(broken), std::string("A") + static_cast<char>(0xC3) + "B");
}

}  // namespace
}  // namespace Zelmora::Engine
