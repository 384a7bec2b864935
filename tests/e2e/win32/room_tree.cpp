// Shows, from outside the program and without its automation module, which
// MDI children a search from the desktop finds: the control that proves a
// "nothing arrived" check had a room there that could have received a line.
//
//   room_tree OUT-FILE TOP-CLASS [--post TEXT]
//
// TOP-CLASS names a top-level window. Its client area is that window itself
// when TOP-CLASS is "MDIClient", else its first direct "MDIClient" child.
// One line per direct "AOL Child" of the client area, front to back:
// "CAPTION: CLASSES", where CLASSES are those of "RICHCNTL", "_AOL_Listbox",
// "_AOL_Icon" and "_AOL_Static" that it has as direct children, in that
// order. With --post, TEXT (ASCII) is then set into the first child that has
// all four and sent a carriage return, as a sender would. Exit code 0 when
// the client area was found (and, with --post, a complete room took the
// line), 1 otherwise, 2 on bad usage.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    const bool post = argc == 5 && std::strcmp(argv[3], "--post") == 0;
    if (argc != 3 && !post) {
        std::fprintf(stderr, "usage: room_tree OUT-FILE TOP-CLASS [--post TEXT]\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 2;
    HWND top = FindWindowA(argv[2], nullptr);
    HWND area = top && std::strcmp(argv[2], "MDIClient") != 0 ? FindWindowExA(top, nullptr, "MDIClient", nullptr)
                                                              : top;
    if (!area) {
        std::fprintf(out, "no client area under a top-level %s\n", argv[2]);
        std::fclose(out);
        return 1;
    }
    static const char* const kRoomClasses[] = {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"};
    HWND room = nullptr;
    for (HWND child = FindWindowExA(area, nullptr, "AOL Child", nullptr); child;
         child = FindWindowExA(area, child, "AOL Child", nullptr)) {
        char caption[256] = "";
        GetWindowTextA(child, caption, sizeof caption);
        std::string line = std::string(caption) + ":";
        int present = 0;
        for (const char* cls : kRoomClasses) {
            if (!FindWindowExA(child, nullptr, cls, nullptr)) continue;
            line += std::string(" ") + cls;
            ++present;
        }
        std::fprintf(out, "%s\n", line.c_str());
        if (present == 4 && !room) room = child;
    }
    int rc = 0;
    if (post) {
        HWND entry = room ? FindWindowExA(room, nullptr, "RICHCNTL", nullptr) : nullptr;
        if (entry) {
            SendMessageA(entry, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[4]));
            SendMessageA(entry, WM_CHAR, 13, 0);
        } else {
            std::fprintf(out, "no complete room to post to\n");
            rc = 1;
        }
    }
    std::fclose(out);
    return rc;
}
