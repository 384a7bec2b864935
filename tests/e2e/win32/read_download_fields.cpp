// Reads the three download fields through the real window functions, in the
// order the minute tick reads them, and writes each with the time it took:
//   DownloadFileName=[<field as UTF-8>] <milliseconds>
// NUL characters show as "\0" so a padded read is visible.
//   read_download_fields OUTPUT-FILE [--post]
// With --post it then posts the download line built from the three fields,
// as the minute tick does. Exit 0 after reading; 2 on bad use.
#include <cstdio>
#include <string>

#include "chat_lines.h"
#include "cp1252.h"
#include "harrow32.h"
#include "win32_platform.h"

namespace {

std::string Visible(const std::string& field) {
    std::string out;
    for (char c : field) {
        if (c == '\0') out += "\\0";
        else out += c;
    }
    return Redoz::Cp1252ToUtf8(out);
}

}  // namespace

int main(int argc, char** argv) {
    const bool post = argc == 3 && std::string(argv[2]) == "--post";
    if (argc != 2 && !post) {
        std::fprintf(stderr, "usage: read_download_fields OUTPUT-FILE [--post]\n");
        return 2;
    }
    Harrow32::BindWin32Platform();
    Harrow32::Clock& clock = *Harrow32::Bound().clock;

    struct Field {
        const char* name;
        std::string (*read)();
    };
    const Field fields[] = {
        {"DownloadFileName", Harrow32::DownloadFileName},
        {"DownloadTimeLeft", Harrow32::DownloadTimeLeft},
        {"DownloadPercent", Harrow32::DownloadPercent},
    };
    std::string report;
    std::string values[3];
    for (int i = 0; i < 3; ++i) {
        const double start = clock.Seconds();
        values[i] = fields[i].read();
        const double ms = (clock.Seconds() - start) * 1000.0;
        char timing[32];
        std::snprintf(timing, sizeof timing, "] %.0f\n", ms);
        report += std::string(fields[i].name) + "=[" + Visible(values[i]) + timing;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 2;
    std::fwrite(report.data(), 1, report.size(), out);
    std::fclose(out);
    if (post) Harrow32::SendChatLine(Redoz::DownloadLine(values[0], values[1], values[2]));
    return 0;
}
