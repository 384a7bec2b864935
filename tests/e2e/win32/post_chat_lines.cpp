// Posts one line of each of the eight kinds into whatever chat room the real
// window functions find, and writes the bytes each line should arrive as to
// the file named by its one argument (records "<count>\n<bytes>\n", the
// stand-in's transcript format without time and room).
// Exit 0 after posting; 2 on bad use; 3 when a line was not built as meant.
#include <cstdio>
#include <string>
#include <vector>

#include "chat_lines.h"
#include "cp1252.h"
#include "harrow32.h"
#include "win32_platform.h"

using Redoz::Cp1252;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: post_chat_lines EXPECTED-FILE\n");
        return 2;
    }
    Harrow32::BindWin32Platform();

    // Values that must pass untouched: markup and quotes of their own, a line
    // break, a value of several hundred characters, an empty value, and a
    // character outside Windows-1252 (the converter turns it into "?").
    const std::string markup = Cp1252("<font color=#FF0000>\"Mé\" & 'you'</font><b>");
    const std::string reason = Cp1252("gone out\r\nback at 5 ☃ » ok");
    std::string longName;
    for (int i = 0; longName.size() < 400; ++i) longName += Cp1252("fïle") + std::to_string(i) + "_";

    if (reason.find(" 5 ? ") == std::string::npos || reason.size() != Cp1252("gone out\r\nback at 5 ? » ok").size()) {
        std::fprintf(stderr, "the character outside Windows-1252 did not become \"?\"\n");
        return 3;
    }

    const std::vector<std::string> lines = {
        Redoz::AdvertLine(),
        Redoz::OnloadLine(markup),
        Redoz::ExclusiveLine(""),
        Redoz::EnabledLine(),
        Redoz::StatusLine("1", "23", "59"),
        Redoz::ReasonLine(Cp1252("NewUser"), reason),
        Redoz::DownloadLine(longName, "5 ", ""),
        Redoz::DisabledLine(),
    };

    std::FILE* expected = std::fopen(argv[1], "wb");
    if (!expected) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 2;
    }
    for (const std::string& line : lines) {
        std::fprintf(expected, "%zu\n", line.size());
        std::fwrite(line.data(), 1, line.size(), expected);
        std::fputc('\n', expected);
    }
    std::fclose(expected);

    for (const std::string& line : lines) Harrow32::SendChatLine(line);
    return 0;
}
