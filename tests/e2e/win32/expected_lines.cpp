// Writes the chat lines the program should post, built by its own line
// builders, one file per line, so that a scenario can compare what the
// stand-in client received byte for byte.
//
//   expected_lines OUT KIND [VALUE...] [/ OUT KIND [VALUE...]]...
//
// KIND: advert, enabled, disabled, onload HANDLE, exclusive HANDLE,
// status DAYS HOURS MINUTES, reason HANDLE REASON, download FILE TIME PERCENT.
// Values are taken from the wide command line, so any character arrives
// intact and is converted once, as the program converts its own texts. A
// value written @file:PATH is the UTF-8 content of that file instead, for
// values longer than a command line takes.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chat_lines.h"
#include "cp1252.h"

namespace {

std::string ToUtf8(const wchar_t* w) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, -1, s.data(), n, nullptr, nullptr);
    s.resize(static_cast<std::size_t>(n - 1));
    return s;
}

// One line from KIND and its values; false for an unknown kind or a wrong count.
bool Build(const std::string& kind, const std::vector<std::string>& v, std::string& line) {
    using namespace Redoz;
    const auto want = [&](std::size_t n) { return v.size() == n; };
    if (kind == "advert" && want(0)) line = AdvertLine();
    else if (kind == "enabled" && want(0)) line = EnabledLine();
    else if (kind == "disabled" && want(0)) line = DisabledLine();
    else if (kind == "onload" && want(1)) line = OnloadLine(Cp1252(v[0]));
    else if (kind == "exclusive" && want(1)) line = ExclusiveLine(Cp1252(v[0]));
    else if (kind == "status" && want(3)) line = StatusLine(Cp1252(v[0]), Cp1252(v[1]), Cp1252(v[2]));
    else if (kind == "reason" && want(2)) line = ReasonLine(Cp1252(v[0]), Cp1252(v[1]));
    else if (kind == "download" && want(3)) line = DownloadLine(Cp1252(v[0]), Cp1252(v[1]), Cp1252(v[2]));
    else return false;
    return true;
}

// A value as given, or the content of the file an @file: value names.
bool Value(const std::string& arg, std::string& value) {
    static const std::string kFile = "@file:";
    if (arg.compare(0, kFile.size(), kFile) != 0) {
        value = arg;
        return true;
    }
    std::FILE* f = std::fopen(arg.c_str() + kFile.size(), "rb");
    if (!f) return false;
    value.clear();
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) value.append(buffer, n);
    std::fclose(f);
    return true;
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** wargv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!wargv) return 2;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(ToUtf8(wargv[i]));
    LocalFree(wargv);

    std::size_t i = 0;
    while (i < args.size()) {
        std::size_t end = i;
        while (end < args.size() && args[end] != "/") ++end;
        if (end - i < 2) {
            std::fprintf(stderr, "expected_lines: OUT KIND [VALUE...] expected\n");
            return 2;
        }
        const std::string& out = args[i];
        std::vector<std::string> values(end - i - 2);
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (!Value(args[i + 2 + k], values[k])) {
                std::fprintf(stderr, "expected_lines: cannot read %s\n", args[i + 2 + k].c_str());
                return 2;
            }
        }
        std::string line;
        if (!Build(args[i + 1], values, line)) {
            std::fprintf(stderr, "expected_lines: bad kind or values: %s\n", args[i + 1].c_str());
            return 2;
        }
        std::FILE* f = std::fopen(out.c_str(), "wb");
        if (!f) return 3;
        std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
        i = end + 1;
    }
    return 0;
}
