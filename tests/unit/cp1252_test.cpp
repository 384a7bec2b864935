/*
 * Checks the two conversions between UTF-8 and single-byte Cp1252 text. Listed characters map to
 * one byte and back. Anything outside the set, or malformed, becomes one question mark per
 * character or stray byte. All 256 bytes survive decoding and then encoding again.
 */
#include "cp1252.h"

#include <gtest/gtest.h>

namespace {

using Redoz::Cp1252ToUtf8;
using Redoz::Utf8ToCp1252;

TEST(Cp1252, DecoratedCharactersMapToTheirSingleBytes) {
    struct Case { const char* utf8; unsigned char byte; };
    const Case cases[] = {{"é", 0xE9}, {"ø", 0xF8}, {"à", 0xE0}, {"·", 0xB7},
                          {"•", 0x95}, {"›", 0x9B}, {"»", 0xBB}, {"€", 0x80}};
    for (const auto& c : cases) {
        const std::string bytes = Utf8ToCp1252(c.utf8);
        // ASSERT rather than EXPECT, so bytes[0] is never read from an empty result.
        ASSERT_EQ(bytes.size(), 1u) << c.utf8;
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), c.byte) << c.utf8;
        EXPECT_EQ(Cp1252ToUtf8(bytes), c.utf8);
    }
}

TEST(Cp1252, OutsideCharactersBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("a\xE2\x98\x83z"), "a?z");        // snowman
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");         // emoji, 4 bytes
    EXPECT_EQ(Utf8ToCp1252("x\xC3"), "x?");                   // cut sequence at the end
    EXPECT_EQ(Utf8ToCp1252("\xFF\xFEok"), "??ok");            // not UTF-8 at all
    // The explicit length keeps the embedded NUL, which would otherwise end the literal early; NUL
    // and newline pass through unchanged.
    EXPECT_EQ(Utf8ToCp1252(std::string("a\0b\nc", 5)), std::string("a\0b\nc", 5));
}

TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

}  // namespace
