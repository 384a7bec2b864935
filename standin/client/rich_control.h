#pragma once
// "RICHCNTL": the room's text entry, a control of our own. It keeps its text
// as raw bytes (no conversion, no limit) so what a sender sets is exactly what
// the room receives. On the character 13 it sends its text into the room as
// one message and empties itself. A user can also type into it.
#include <windows.h>

#include <string>

namespace Standin {

class Transcript;

// Where a control's messages go: the room's number in the transcript and the
// list that shows them.
struct RoomOutlet {
    int room = 0;
    HWND shown = nullptr;
    Transcript* transcript = nullptr;
};

bool RegisterRichControl(HINSTANCE instance);

// Makes one control; it keeps a copy of outlet.
HWND CreateRichControl(HWND parent, int id, const RoomOutlet& outlet, int x, int y, int width, int height);

// What the room's list shows for a message: markup dropped, control
// characters as blanks.
std::string ShownText(const std::string& message);

}  // namespace Standin
