/*
 * Checks the chat-line builders against markup written out by hand. Each builder's Windows-1252
 * result must equal the Cp1252 conversion of a UTF-8 string put together from the pieces below,
 * have a fixed byte length and start with the lead-in. A second test allows only a small set of
 * single-byte decorations above 0x7F, and a third checks that caller values, including bytes above
 * 0x7F, are copied in unchanged. Expected strings stay in UTF-8 until the comparison, so every
 * length counts Windows-1252 bytes, one for each accented character.
 */
#include "chat_lines.h"
#include "cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Redoz;

// The pieces written out by hand, independent of the builders.
const std::string kLeadIn =
    " <font face=Abadi MT Condensed><font color=#808080>.</font>"
    "<font face=Arial><font color=#808080>·•›</font> ";
// Converted, this comes to 99 bytes: 54 for the grey chevron part and 45 for the black font
// opening with its trailing space. kChevron below is the same without that space, 98 bytes.
const std::string kSeparator =
    " <font face=Arial Narrow><font color=#808080>»</font> "
    "<font face=Arial Narrow><font color=#000000> ";
const std::string kChevron =
    " <font face=Arial Narrow><font color=#808080>»</font> "
    "<font face=Arial Narrow><font color=#000000>";
// Adds 51 bytes around t, so a 13-character title such as the idler's name comes to 64.
std::string Title(const std::string& t) {
    return "<font face=Arial Narrow><font color=#000000>" + t + "</font>";
}

std::string Repeat(const std::string& piece, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Values far longer than a text box's default limit: no builder may cut them.
const std::string kLongHandle = Repeat("ø", 40000);
// kLongHandle is 80,000 bytes as UTF-8 but 40,000 after Cp1252, and the expected lengths below use
// that second count.
const std::string kLongReason = Repeat("r", 40003);

// length is the expected size in bytes of built. name labels any failure.
struct Case {
    const char* name;
    std::string built;     // Windows-1252, from the builder
    std::string expected;  // UTF-8, written out
    size_t length;
};

// Every length follows from the pieces. The advert is 107 for the lead-in, 64 for the title, 98
// for the chevron, 7 for by.vàrn and 7 for the closing tag, which gives 283. An empty handle with
// the reason "away" is 107 + 99 + 4 = 210.
std::vector<Case> Cases() {
    return {
        {"advert", AdvertLine(), kLeadIn + Title("Quénnøt Idlér") + kChevron + "by.vàrn</font>", 283},
        {"enabled", EnabledLine(), kLeadIn + Title("Quénnøt Idlér") + kChevron + "Idlér Enàbléd</font> ", 290},
        {"disabled", DisabledLine(), kLeadIn + Title("Quénnøt Idlér") + kChevron + "Idlér Disàbléd</font> ", 291},
        {"exclusive prefix", ExclusiveLine(""), kLeadIn + Title("Exclusivé Usér") + kChevron, 270},
        {"onload prefix", OnloadLine(""), kLeadIn + Title("Onløàd") + kChevron, 262},
        {"status prefix", StatusPrefix(), kLeadIn + Title("Quénnøt Idlér") + kSeparator, 270},
        {"download prefix", DownloadPrefix(), kLeadIn + Title("Døwnløàd") + kSeparator, 265},
        {"first status", StatusLine("0", "0", "1"), kLeadIn + Title("Quénnøt Idlér") + kSeparator + "0d 0h 1m", 278},
        {"preset reason", ReasonLine("NewUser", "Reason..."), kLeadIn + "NewUser" + kSeparator + "Reason...", 222},
        {"preset onload", OnloadLine("NewUser"), kLeadIn + Title("Onløàd") + kChevron + "NewUser", 269},
        {"preset exclusive", ExclusiveLine("NewUser"), kLeadIn + Title("Exclusivé Usér") + kChevron + "NewUser", 277},
        {"no transfer", DownloadLine("n/a", "n/a", "n/a"),
         kLeadIn + Title("Døwnløàd") + kSeparator + "n/a › mL.n/a › n/a%", 284},
        // Empty values: the lead-in's last space meets the separator's first.
        {"empty handle reason", ReasonLine("", "away"), kLeadIn + kSeparator + "away", 210},
        {"empty reason", ReasonLine("Bob", ""), kLeadIn + "Bob" + kSeparator, 209},
        {"empty time left", DownloadLine("f.zip", "", "50"),
         kLeadIn + Title("Døwnløàd") + kSeparator + "f.zip › mL. › 50%", 282},
        // Values holding markup, surrounding spaces and a newline go in unchanged.
        {"markup handle", ExclusiveLine("<font color=#FF0000>#1</font>"),
         kLeadIn + Title("Exclusivé Usér") + kChevron + "<font color=#FF0000>#1</font>", 270 + 29},
        {"spaces and newline", ReasonLine(" a ", "line1\nline2 "), kLeadIn + " a " + kSeparator + "line1\nline2 ",
         206 + 3 + 12},
        {"time left ending in a space", DownloadLine("x", "3 ", "7"),
         kLeadIn + Title("Døwnløàd") + kSeparator + "x › mL.3  › 7%", 275 + 4},
        {"long days", StatusLine("123456789012345678901", "23", "59"),
         kLeadIn + Title("Quénnøt Idlér") + kSeparator + "123456789012345678901d 23h 59m", 275 + 25},
        {"long handle onload", OnloadLine(Cp1252(kLongHandle)), kLeadIn + Title("Onløàd") + kChevron + kLongHandle,
         262 + 40000},
        {"long handle exclusive", ExclusiveLine(Cp1252(kLongHandle)),
         kLeadIn + Title("Exclusivé Usér") + kChevron + kLongHandle, 270 + 40000},
        {"long handle and reason", ReasonLine(Cp1252(kLongHandle), kLongReason),
         kLeadIn + kLongHandle + kSeparator + kLongReason, 206 + 40000 + 40003},
    };
}

// For each case the test checks the content, the byte size and the 107-byte lead-in at the front.
// It then checks the lead-in and separator builders directly, and compares each prefix builder
// with its line builder given an empty value.
TEST(ChatLines, EachKindEqualsItsWrittenOutSequence) {
    for (const Case& c : Cases()) {
        EXPECT_EQ(c.built, Cp1252(c.expected)) << c.name;
        EXPECT_EQ(c.built.size(), c.length) << c.name;
        EXPECT_EQ(c.built.substr(0, 107), Cp1252(kLeadIn)) << c.name;
    }
    EXPECT_EQ(LeadIn(), Cp1252(kLeadIn));
    EXPECT_EQ(LeadIn().size(), 107u);
    EXPECT_EQ(Separator(), Cp1252(kSeparator));
    EXPECT_EQ(Separator().size(), 99u);
    EXPECT_EQ(ExclusivePrefix(), ExclusiveLine(""));
    EXPECT_EQ(OnloadPrefix(), OnloadLine(""));
}

// Each decoration is first found as a single byte. The loop then walks every byte of the fixed
// lines and fails on any byte of 0x80 or above that is not in allowed, printing it in hex, so an
// unconverted UTF-8 sequence would show up there.
TEST(ChatLines, DecoratedCharactersAreSingleWindows1252Bytes) {
    // The lead-in's mark, the chevron, and each word's accented letters.
    EXPECT_NE(LeadIn().find("\xB7\x95\x9B"), std::string::npos);
    EXPECT_NE(Separator().find('\xBB'), std::string::npos);
    EXPECT_NE(AdvertLine().find("Qu\xE9nn\xF8t Idl\xE9r"), std::string::npos);
    EXPECT_NE(AdvertLine().find("by.v\xE0rn"), std::string::npos);
    EXPECT_NE(OnloadPrefix().find("Onl\xF8\xE0" "d"), std::string::npos);
    EXPECT_NE(DownloadLine("", "", "").find(" \x9B mL. \x9B %"), std::string::npos);
    // Nothing else above ASCII: no multi-byte sequences leaked through.
    const std::string all = AdvertLine() + EnabledLine() + DisabledLine() + ExclusivePrefix() + OnloadPrefix() +
                            StatusPrefix() + DownloadLine("", "", "");
    const std::string allowed = "\xE9\xF8\xE0\xB7\x95\x9B\xBB";
    for (char ch : all) {
        if (static_cast<unsigned char>(ch) >= 0x80) {
            EXPECT_NE(allowed.find(ch), std::string::npos) << std::hex << (int)(unsigned char)ch;
        }
    }
}

// The handle is already Windows-1252 and the reason is the lone byte 0x80. Both must appear
// unchanged between the fixed pieces, so the builders neither convert nor escape their arguments.
TEST(ChatLines, Windows1252ValuesPassThroughByteForByte) {
    const std::string handle = Cp1252("Jérôme");  // bytes above 0x7F in the value itself
    EXPECT_EQ(OnloadLine(handle), OnloadPrefix() + handle);
    EXPECT_EQ(ReasonLine(handle, "\x80"), LeadIn() + handle + Separator() + "\x80");
}

}  // namespace
