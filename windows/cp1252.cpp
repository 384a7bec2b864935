/*
 * Converts text between UTF-8 and Windows-1252 one character at a time. Decode reads one code
 * point from UTF-8 and FromUnicode maps it to one byte, so Utf8ToCp1252 yields one byte per
 * decoded character; ToUnicode and Encode run the other way. The bytes from 0x80 to 0x9F are the
 * only ones looked up in the shared table; every other byte equals its code point.
 */
#include "cp1252.h"

#include <array>
#include <cstdint>

namespace Redoz {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves
// undefined (they pass through as the C1 control of the same value).
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0 && kHigh[byte - 0x80] != 0) return kHigh[byte - 0x80];
    return byte;
}

// Tries the ranges that match byte for byte first, then searches the 32-entry table. A code point
// from 0x80 to 0x9F whose slot holds 0 comes back as its own byte, so undefined bytes survive a
// round trip. Anything else, U+FFFD included, becomes '?'.
char FromUnicode(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (unsigned i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
    if (cp >= 0x80 && cp < 0xA0 && kHigh[cp - 0x80] == 0) return static_cast<char>(cp);
    return '?';
}

// Decodes one UTF-8 sequence at s[i]; a malformed one yields U+FFFD and
// consumes one byte, so odd input never stalls or reads past the end.
char32_t Decode(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    const int extra = b0 < 0x80 ? 0
                    : (b0 & 0xE0) == 0xC0 ? 1
                    : (b0 & 0xF0) == 0xE0 ? 2
                    : (b0 & 0xF8) == 0xF0 ? 3
                    : -1;
    if (extra == 0) { ++i; return b0; }
    // Too few bytes remain for the sequence: with extra = 2 at the second-last byte, size - i is
    // 2, and reading on would run past the end.
    if (extra < 0 || s.size() - i <= static_cast<std::size_t>(extra)) { ++i; return 0xFFFD; }
    // Keeps the payload bits of the lead byte, masked with 0x1F, 0x0F or 0x07 for one, two or
    // three continuation bytes; bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return cp;
}

void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // Decode advances i by at least one byte on every path, so the loop always ends.
    for (std::size_t i = 0; i < utf8.size();) out += FromUnicode(Decode(utf8, i));
    return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() * 2);
    for (char c : cp1252) Encode(ToUnicode(static_cast<unsigned char>(c)), out);
    return out;
}

}  // namespace Redoz
