#pragma once
// What the stand-in client opens, chosen on its command line. Texts arrive
// in the ANSI code page (Windows-1252), one byte per character.
#include <string>
#include <vector>

namespace Standin {

struct Options {
    std::string transcript;   // each message the rooms receive is appended here
    std::string ready;        // written once every window exists
    int rooms = 1;            // 0, 1 or 2 chat rooms; the last made is in front
    // No "AOL Frame25": the "MDIClient" is a top-level window of its own,
    // with the rooms, decoys and file-transfer window inside it.
    bool noFrame = false;

    // Decoys stand in front of the rooms: each lacks one of the four room
    // classes (missing), or has it only one level down (deep).
    std::vector<std::string> decoyMissing;
    std::vector<std::string> decoyDeep;

    bool transfer = false;
    std::string transferCaption = "File Transfer - 45%";
    std::string transferFile = "Now Downloading holiday.jpg";
    std::string transferTime = "About 5 minutes remaining.";
    int transferStatics = 2;  // how many "_AOL_Static" children it has (0..2)

    // After hangAfterMs the client's one thread sleeps for hangForMs inside
    // a handler, so none of its windows answers a message meanwhile. With
    // hangTimeLabelOnly the file-transfer window's second label is made by a
    // thread of its own, and only that thread hangs.
    int hangAfterMs = -1;
    int hangForMs = 60000;
    bool hangTimeLabelOnly = false;
    std::string hungMarker;   // written just before the hang begins
};

// Parses argv (argv[0] is the program). Returns false and fills error on an
// unknown option or a missing value.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);

extern const char* const kUsage;

}  // namespace Standin
