// Replacing every occurrence of a text without regard to case, left to right.
#include <vector>

#include "harrow32.h"

namespace Harrow32 {
namespace {

// Only A-Z have lower-case forms here: one character for one, so positions
// in the lower-cased form are positions in the text.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// For each prefix of the pattern, the length of its longest proper border
// (prefix that is also a suffix): lets the scan resume after a mismatch
// without stepping back in the text.
std::vector<std::size_t> Borders(const std::string& pattern) {
    std::vector<std::size_t> border(pattern.size(), 0);
    std::size_t k = 0;
    for (std::size_t i = 1; i < pattern.size(); ++i) {
        while (k > 0 && pattern[i] != pattern[k]) k = border[k - 1];
        if (pattern[i] == pattern[k]) ++k;
        border[i] = k;
    }
    return border;
}

}  // namespace

// One pass over the text gives what rebuilding and searching the working
// text anew after each replacement gives: the search always resumes behind
// the inserted replacement, i.e. on the untouched rest of the text.
std::string ReplaceAllText(const std::string& text, const std::string& search,
                           const std::string& replacement) {
    EventPump& pump = *Bound().pump;
    // Own copies: a handler run by the pump may change the caller's strings,
    // and the call must go on with the texts it was given.
    const std::string source = text;
    const std::string with = replacement;
    std::string pattern = search;
    for (char& c : pattern) c = LowerAscii(c);

    // No caller passes an empty search text; it is treated as one that
    // occurs nowhere, so the call cannot loop for ever.
    if (pattern.empty()) {
        pump.PumpPendingEvents();
        return source;
    }

    const std::vector<std::size_t> border = Borders(pattern);
    std::string result;
    std::size_t copied = 0;  // source characters already in result
    std::size_t matched = 0;
    bool replaced = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = LowerAscii(source[i]);
        while (matched > 0 && pattern[matched] != c) matched = border[matched - 1];
        if (pattern[matched] == c) ++matched;
        if (matched == pattern.size()) {
            if (!replaced) result.reserve(source.size());
            const std::size_t begin = i + 1 - pattern.size();
            result.append(source, copied, begin - copied);
            result += with;
            copied = i + 1;
            matched = 0;  // occurrences never overlap
            replaced = true;
            pump.PumpPendingEvents();  // once per replacement
        }
    }
    if (!replaced) {
        pump.PumpPendingEvents();  // exactly once when there is nothing to replace
        return source;
    }
    result.append(source, copied, std::string::npos);
    return result;
}

}  // namespace Harrow32
