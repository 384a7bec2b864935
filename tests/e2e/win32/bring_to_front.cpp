// Brings the stand-in client's MDI child with the given caption to the front
// (WM_MDIACTIVATE to its "MDIClient"), as a user clicking it would.
// Exit 0 when the window was found and is now the front-most; 1 otherwise.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bring_to_front CAPTION\n");
        return 2;
    }
    HWND frame = FindWindowA("AOL Frame25", nullptr);
    HWND client = frame ? FindWindowExA(frame, nullptr, "MDIClient", nullptr) : nullptr;
    HWND child = client ? FindWindowExA(client, nullptr, "AOL Child", argv[1]) : nullptr;
    if (!child) {
        std::fprintf(stderr, "no MDI child \"%s\"\n", argv[1]);
        return 1;
    }
    SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
    return FindWindowExA(client, nullptr, "AOL Child", nullptr) == child ? 0 : 1;
}
