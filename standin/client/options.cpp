/*
 * Turns the command line into Options, starting from the defaults set in the struct. The three
 * flags that take no value are matched first; every other option then takes the next argument,
 * checked for range by ToInt or against the four room classes by IsRoomClass. Options that
 * describe the file-transfer window also switch that window on. Parsing stops at the first problem
 * with a message in error; a final check rejects a frame hang when there is no frame.
 */
#include "options.h"

#include <cstdlib>
#include <cstring>

namespace Standin {

// Printed by WinMain after the error text when ParseOptions fails.
const char* const kUsage =
    "standin-client [options]\n"
    "  --transcript PATH        append every received message to PATH\n"
    "  --ready PATH             write PATH once all windows exist (never when one\n"
    "                           could not be made: then exit code 1)\n"
    "  --rooms N                number of chat rooms, 0..2 (default 1)\n"
    "  --no-frame               no \"AOL Frame25\": the \"MDIClient\" is top-level\n"
    "  --decoy-missing CLASS    a decoy in front lacking CLASS (repeatable)\n"
    "  --decoy-deep CLASS       a decoy in front with CLASS one level down (repeatable)\n"
    "  --transfer               open a file-transfer window\n"
    "  --transfer-caption TEXT  its caption (implies --transfer)\n"
    "  --transfer-file TEXT     its first _AOL_Static text (implies --transfer)\n"
    "  --transfer-time TEXT     its second _AOL_Static text (implies --transfer)\n"
    "  --transfer-statics N     how many _AOL_Static children, 0..2 (implies --transfer)\n"
    "  --hang-after MS          stop answering messages after MS milliseconds\n"
    "  --hang-for MS            for this long (default 60000)\n"
    "  --hang-time-label-only   only the file-transfer window's second label hangs\n"
    "                           (implies --transfer)\n"
    "  --hung PATH              write PATH just before the hang begins\n";

namespace {

// The whole text must be a decimal number: end == text means no digits were read, and a nonzero
// *end means trailing characters, so "12ms" fails. Both bounds are inclusive, and out is left
// unchanged on failure. For example, "3" with 0..2 fails the range check.
bool ToInt(const char* text, int low, int high, int& out) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

// The four control classes AddRoomControls can leave out or nest, so a decoy option naming any
// other class is rejected.
bool IsRoomClass(const std::string& name) {
    return name == "RICHCNTL" || name == "_AOL_Listbox" || name == "_AOL_Icon" || name == "_AOL_Static";
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    // A repeated option overwrites the earlier value, except the decoy options, which append and
    // so make one decoy each.
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--transfer") {
            options.transfer = true;
            continue;
        }
        if (option == "--no-frame") {
            options.noFrame = true;
            continue;
        }
        if (option == "--hang-time-label-only") {
            options.transfer = true;
            options.hangTimeLabelOnly = true;
            continue;
        }
        // Checked before value() is called, so argv[++i] never reads past the last argument. A
        // final argument that is not one of the three flags gets this message, whether it is a
        // known option with no value or an unknown one.
        if (i + 1 >= argc) {
            error = "missing value or unknown option: " + option;
            return false;
        }
        // Advances i past the consumed value, so the loop's own ++i moves to the next option.
        auto value = [&]() -> const char* { return argv[++i]; };
        if (option == "--transcript") {
            options.transcript = value();
        } else if (option == "--ready") {
            options.ready = value();
        } else if (option == "--hung") {
            options.hungMarker = value();
        } else if (option == "--rooms") {
            if (!ToInt(value(), 0, 2, options.rooms)) { error = "--rooms takes 0, 1 or 2"; return false; }
        } else if (option == "--decoy-missing" || option == "--decoy-deep") {
            std::string name = value();
            if (!IsRoomClass(name)) { error = option + " takes one of the four room classes"; return false; }
            (option == "--decoy-missing" ? options.decoyMissing : options.decoyDeep).push_back(name);
        } else if (option == "--transfer-caption") {
            options.transfer = true;
            options.transferCaption = value();
        } else if (option == "--transfer-file") {
            options.transfer = true;
            options.transferFile = value();
        } else if (option == "--transfer-time") {
            options.transfer = true;
            options.transferTime = value();
        } else if (option == "--transfer-statics") {
            options.transfer = true;
            if (!ToInt(value(), 0, 2, options.transferStatics)) { error = "--transfer-statics takes 0..2"; return false; }
        } else if (option == "--hang-after") {
            // The default -1 (no hang) cannot be given here; 0 hangs as soon as the timer first
            // fires.
            if (!ToInt(value(), 0, 3600000, options.hangAfterMs)) { error = "--hang-after takes milliseconds"; return false; }
        } else if (option == "--hang-for") {
            if (!ToInt(value(), 0, 3600000, options.hangForMs)) { error = "--hang-for takes milliseconds"; return false; }
        } else {
            error = "unknown option: " + option;
            return false;
        }
    }
    // WinMain sets the hang timer on the top-level window, and only FrameProc acts on it. With
    // --no-frame that window is a system MDIClient without that handler, so the hang would never
    // happen. The time-label hang sets its own timer on its own thread and is still allowed.
    if (options.noFrame && options.hangAfterMs >= 0 && !options.hangTimeLabelOnly) {
        error = "--hang-after needs the frame, whose thread hangs; not with --no-frame";
        return false;
    }
    return true;
}

}  // namespace Standin
