/*
 * Builds the decorated chat lines from fixed markup pieces held as UTF-8 text. Each fixed prefix
 * or whole line is put together in UTF-8, converted to Windows-1252 on its first use and kept in a
 * function-local static, so later calls return that same string. The per-call builders copy one of
 * those prefixes and append the caller's values byte for byte, with no conversion. Those values
 * must therefore already be Windows-1252.
 */
#include "chat_lines.h"

#include "cp1252.h"

namespace Redoz {
namespace {

// Markup pieces, UTF-8 here; each composite piece is converted once.
constexpr std::string_view kAbadiFace = "<font face=Abadi MT Condensed>";
constexpr std::string_view kArialFace = "<font face=Arial>";
constexpr std::string_view kNarrowFace = "<font face=Arial Narrow>";
constexpr std::string_view kGrey = "<font color=#808080>";
constexpr std::string_view kBlack = "<font color=#000000>";
constexpr std::string_view kClose = "</font>";

// Concatenates the pieces in the given order; an empty list gives an empty string.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out += p;
    return out;
}

std::string LeadInUtf8() {
    return Join({" ", kAbadiFace, kGrey, ".", kClose, kArialFace, kGrey, "·•›", kClose, " "});
}

std::string TitleRunUtf8(std::string_view title) {
    return Join({kNarrowFace, kBlack, title, kClose});
}

// Ends with the Arial Narrow and black tags still open, so the text that follows is drawn black in
// that face.
std::string ChevronRunUtf8() {
    return Join({" ", kNarrowFace, kGrey, "»", kClose, " ", kNarrowFace, kBlack});
}

// The chevron run plus one more space, so values after StatusPrefix, DownloadPrefix or Separator
// start one space further on than after the exclusive and onload prefixes.
std::string SeparatorUtf8() { return ChevronRunUtf8() + " "; }

constexpr std::string_view kIdlerTitle = "Quénnøt Idlér";

}  // namespace

const std::string& LeadIn() {
    // Built on the first call only; every later call returns the same converted string.
    static const std::string text = Cp1252(LeadInUtf8());
    return text;
}

const std::string& Separator() {
    static const std::string text = Cp1252(SeparatorUtf8());
    return text;
}

const std::string& ExclusivePrefix() {
    static const std::string text =
        Cp1252(LeadInUtf8() + TitleRunUtf8("Exclusivé Usér") + ChevronRunUtf8());
    return text;
}

const std::string& OnloadPrefix() {
    static const std::string text = Cp1252(LeadInUtf8() + TitleRunUtf8("Onløàd") + ChevronRunUtf8());
    return text;
}

const std::string& StatusPrefix() {
    static const std::string text = Cp1252(LeadInUtf8() + TitleRunUtf8(kIdlerTitle) + SeparatorUtf8());
    return text;
}

const std::string& DownloadPrefix() {
    static const std::string text = Cp1252(LeadInUtf8() + TitleRunUtf8("Døwnløàd") + SeparatorUtf8());
    return text;
}

const std::string& AdvertLine() {
    static const std::string text =
        Cp1252(LeadInUtf8() + TitleRunUtf8(kIdlerTitle) + ChevronRunUtf8() + "by.vàrn" + std::string(kClose));
    return text;
}

const std::string& EnabledLine() {
    static const std::string text = Cp1252(LeadInUtf8() + TitleRunUtf8(kIdlerTitle) + ChevronRunUtf8() +
                                      "Idlér Enàbléd" + std::string(kClose) + " ");
    return text;
}

const std::string& DisabledLine() {
    static const std::string text = Cp1252(LeadInUtf8() + TitleRunUtf8(kIdlerTitle) + ChevronRunUtf8() +
                                      "Idlér Disàbléd" + std::string(kClose) + " ");
    return text;
}

std::string ExclusiveLine(std::string_view handle) {
    std::string line = ExclusivePrefix();
    line += handle;
    return line;
}

std::string OnloadLine(std::string_view handle) {
    std::string line = OnloadPrefix();
    line += handle;
    return line;
}

std::string StatusLine(std::string_view days, std::string_view hours, std::string_view minutes) {
    std::string line = StatusPrefix();
    line += days;
    line += "d ";
    line += hours;
    line += "h ";
    line += minutes;
    line += "m";
    return line;
}

// Handle and reason enter as given, between the lead-in and the separator, with no title run.
std::string ReasonLine(std::string_view handle, std::string_view reason) {
    std::string line = LeadIn();
    line += handle;
    line += Separator();
    line += reason;
    return line;
}

std::string DownloadLine(std::string_view file, std::string_view timeLeft, std::string_view percent) {
    // Only the arrows need converting; the ASCII parts, such as the percent sign and the unit
    // letters, are the same bytes in both encodings and are appended as they are.
    static const std::string afterFile = Cp1252(" › mL.");
    static const std::string afterTimeLeft = Cp1252(" › ");
    std::string line = DownloadPrefix();
    line += file;
    line += afterFile;
    line += timeLeft;
    line += afterTimeLeft;
    line += percent;
    line += "%";
    return line;
}

}  // namespace Redoz
