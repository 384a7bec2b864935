#pragma once
// The text replace done the slow, literal way: after each replacement the
// whole working text is rebuilt and lower-cased anew and searched again from
// behind the inserted replacement. The reference the fast one must match in
// result and in number of pumps.
#include <string>

namespace Doubles {

inline std::string LowerAsciiCopy(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// `search` must not be empty (the steps would never end). `pump` is called
// where the steps pump.
template <class Pump>
std::string LiteralReplaceAll(const std::string& text, const std::string& search, const std::string& replacement,
                              Pump&& pump) {
    std::string working = text;
    std::size_t found = LowerAsciiCopy(working).find(LowerAsciiCopy(search), 0);
    if (found == std::string::npos) {
        pump();
        return working;
    }
    while (true) {
        const std::string head = working.substr(0, found);
        const std::string tail = working.substr(found + search.size());
        working = head + replacement + tail;
        const std::size_t start = head.size() + replacement.size();
        found = LowerAsciiCopy(working).find(LowerAsciiCopy(search), start);
        pump();
        if (found == std::string::npos) return working;
    }
}

}  // namespace Doubles
