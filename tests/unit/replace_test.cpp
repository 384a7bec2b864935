/*
 * Tests ReplaceAllText, a replace-all that folds only A-Z when matching. After each replacement,
 * the search resumes behind the inserted text. In the listed cases, it pumps messages once per
 * replacement, and once when nothing matches. Random texts are checked against
 * Doubles::LiteralReplaceAll, a model that rebuilds and searches afresh after each replacement,
 * for both result and pump count. The last test shows that a pump-run handler cannot alter a call
 * under way.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "harrow32.h"
#include "replace_model.h"
#include "sim_platform.h"

namespace {

class Replace : public ::testing::Test {
protected:
    Doubles::SimPlatform platform;
    int& pumps = platform.pump.pumps;
};

TEST_F(Replace, ListedCasesWithTheirPumps) {
    struct Case {
        std::string text, search, replacement, expected;
        int pumps;
    };
    // Worked example: "aabb" with "ab" matches at index 1 and leaves "a"+"b", giving "ab" after
    // one pump. The new "ab" is not searched again, or the result would be "".
    const Case cases[] = {
        {"AOL Is Now Downloading Foo.zip", "AOL ", "", "Is Now Downloading Foo.zip", 1},
        {"aol AOL Aol", "AOL ", "", "Aol", 2},
        {"Is is IS", "is ", "", "IS", 2},
        {"About 5 Minutes", "minutes", "", "About 5 ", 1},
        {"5 minutes", "minutes", "", "5 ", 1},
        {"%", "%", "", "", 1},
        {"x%y%", "%", "", "xy", 2},
        {"aaa", "aa", "x", "xa", 1},
        {"aabb", "ab", "", "ab", 1},
        {"a", "a", "aa", "aa", 1},
        {"ab", "b", "bb", "abb", 1},
        {"", "abc", "", "", 1},
        {"Hello", "xyz", "z", "Hello", 1},
        {"abababab", "ABA", "-", "-b-b", 2},            // resumes behind, never overlapping
        {"\xC9t\xE9 @[`{", "\xE9T\xC9", "", "\xC9t\xE9 @[`{", 1},  // only A-Z fold
        {"@[AZ", "`{az", "", "@[AZ", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.search);
        pumps = 0;
        EXPECT_EQ(Harrow32::ReplaceAllText(c.text, c.search, c.replacement), c.expected);
        EXPECT_EQ(pumps, c.pumps);
    }
}

// Same result and same number of pumps as rebuilding and searching the whole
// text anew after every replacement.
TEST_F(Replace, MatchesTheLiteralStepsOnRandomTexts) {
    // A fixed seed makes any failing round reproducible.
    std::mt19937 random(20261214);
    // Upper/lower pairs exercise folding, '[' follows 'Z' in ASCII, and a byte above 0x7F must
    // never fold.
    const std::string alphabet = "aAbB [\xE9";
    auto randomText = [&](int minLength, int maxLength) {
        std::string s(std::uniform_int_distribution<int>(minLength, maxLength)(random), ' ');
        for (char& ch : s) ch = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        return s;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string text = randomText(0, 14);
        const std::string search = randomText(1, 4);
        // Even rounds delete matches; odd rounds insert up to three characters, which may
        // themselves contain the search text.
        const std::string replacement = round % 2 == 0 ? "" : randomText(0, 3);
        int modelPumps = 0;
        // The model counts its own pumps so they can be compared with the real pump count below.
        const std::string expected = Doubles::LiteralReplaceAll(text, search, replacement, [&] { ++modelPumps; });
        pumps = 0;
        // ASSERT stops at the first mismatching round instead of flooding the log.
        ASSERT_EQ(Harrow32::ReplaceAllText(text, search, replacement), expected)
            << "text '" << text << "' search '" << search << "' replacement '" << replacement << "'";
        ASSERT_EQ(pumps, modelPumps) << "text '" << text << "' search '" << search << "'";
    }
}

TEST_F(Replace, EmptySearchGivesTheTextBackAfterOnePump) {
    // An empty search replaces nothing but still costs one pump.
    EXPECT_EQ(Harrow32::ReplaceAllText("abc", "", "x"), "abc");
    EXPECT_EQ(pumps, 1);
}

// A handler run by a pump may change the caller's strings or replace text
// itself; the call goes on with the texts it was given.
TEST_F(Replace, HandlersRunByThePumpCannotChangeAReplacementUnderWay) {
    std::string text = "x-y-z-";
    std::string search = "-";
    std::string replacement = "+";
    std::string inner;
    // Runs at the first pump; it rewrites the caller's strings and runs a nested replacement of
    // its own.
    platform.pump.At(0, [&] {
        text = "changed";
        search = "a";
        replacement = "?";
        inner = Harrow32::ReplaceAllText("aXa", "x", "");
    });

    // The outer call keeps its original texts, making three replacements. The nested call adds one
    // pump, giving 4 in total.
    EXPECT_EQ(Harrow32::ReplaceAllText(text, search, replacement), "x+y+z+");
    EXPECT_EQ(inner, "aa");
    EXPECT_EQ(pumps, 4);
}

}  // namespace
