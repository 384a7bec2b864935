// Reads the three download fields through the real window functions, in the
// order the minute tick reads them, and writes each with the time it took:
//   DownloadFileName=[<field as UTF-8>] <milliseconds>
// NUL characters show as "\0" so a padded read is visible.
// Its one argument is the output file. Exit 0 after reading; 2 on bad use.
#include <cstdio>
#include <string>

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
    if (argc != 2) {
        std::fprintf(stderr, "usage: read_download_fields OUTPUT-FILE\n");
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
    for (const Field& field : fields) {
        const double start = clock.Seconds();
        const std::string value = field.read();
        const double ms = (clock.Seconds() - start) * 1000.0;
        char timing[32];
        std::snprintf(timing, sizeof timing, "] %.0f\n", ms);
        report += std::string(field.name) + "=[" + Visible(value) + timing;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 2;
    std::fwrite(report.data(), 1, report.size(), out);
    std::fclose(out);
    return 0;
}
