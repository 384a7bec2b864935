// A stand-in for the chat client this machine lacks: the window tree the
// automation module drives ("AOL Frame25" > "MDIClient" > "AOL Child" rooms
// with "RICHCNTL", "_AOL_Listbox", "_AOL_Icon" and "_AOL_Static"), a
// file-transfer window, decoys, and a hang on request. Every message a room
// receives goes to its list and to the transcript.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "client_classes.h"
#include "options.h"
#include "rich_control.h"
#include "transcript.h"

namespace Standin {
namespace {

// Class names the automation looks for. The frame and child classes are registered in
// RegisterWindows; the panel class only serves to put a control one level below a room.
const char kFrameClass[] = "AOL Frame25";
const char kChildClass[] = "AOL Child";
const char kPanelClass[] = "StandinPanel";
// Only a WM_TIMER carrying this id on the frame starts the hang; other timers go to DefFrameProcA.
constexpr UINT_PTR kHangTimer = 1;
// Ids within one parent. HandleSendClick finds the entry by kIdRich under the clicked icon's
// parent, so the lookup only succeeds while both share that parent.
constexpr int kIdRich = 101;
constexpr int kIdIcon = 102;
// Handed to the MDI client as the id of the first MDI child; later children get the ids that
// follow.
constexpr int kIdMdiClient = 0xCAC;
constexpr int kIdFirstChild = 0x100;

HINSTANCE g_instance;
Options g_options;
Transcript g_transcript;
// Set when the frame handles WM_CREATE, or directly in no-frame mode. DefFrameProcA, CreateChild
// and TranslateMDISysAccel all use it, so it must be set before any child is made.
HWND g_mdiClient;
// Windows that should exist and do not: "ready" is never written then, so a
// scenario cannot pass against a tree that was never there.
LONG g_unmade = 0;

// Returns the window unchanged so it can wrap a creation call. On null it counts the failure and
// logs GetLastError, which is read right after the failed call. The increment is interlocked
// because TimeLabelThread can also get here.
HWND Made(HWND window, const char* what) {
    if (!window) {
        InterlockedIncrement(&g_unmade);
        std::fprintf(stderr, "standin-client: could not make %s (error %lu)\n", what, GetLastError());
    }
    return window;
}

// An empty path means the option was not given. CREATE_ALWAYS truncates an existing file, so an
// old marker's text is replaced. A failure to write is ignored.
void WriteMarker(const std::string& path, const char* text) {
    if (path.empty()) return;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
    CloseHandle(file);
}

// The thread that calls this stops answering messages for a long time.
void HangNow() {
    // The marker is written before the sleep, so whoever waits on it knows the thread is about to
    // stop answering.
    WriteMarker(g_options.hungMarker, "hung\n");
    Sleep(static_cast<DWORD>(g_options.hangForMs));
}

void UseGuiFont(HWND control) {
    // FALSE: the control is not redrawn for the font change.
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
}

HWND Control(HWND parent, const char* className, const char* text, DWORD style, int x, int y, int width,
             int height, int id = 0, DWORD exStyle = 0) {
    // WS_CHILD | WS_VISIBLE are always added. A child's id travels in the menu argument, hence the
    // cast.
    HWND control = Made(CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width,
                                        height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                        g_instance, nullptr),
                        className);
    UseGuiFont(control);
    return control;
}

// The "Send" icon presses Enter in the entry beside it.
bool HandleSendClick(WPARAM wParam, LPARAM lParam) {
    // Only a BN_CLICKED from the icon id counts. lParam is the button's handle, and it is null for
    // menu and accelerator commands. True is returned even when no entry is found, so the click
    // never reaches default handling.
    if (LOWORD(wParam) != kIdIcon || HIWORD(wParam) != BN_CLICKED || !lParam) return false;
    HWND rich = GetDlgItem(GetParent(reinterpret_cast<HWND>(lParam)), kIdRich);
    if (rich) {
        // The entry gets Enter as if typed, and then the focus.
        SendMessageA(rich, WM_CHAR, '\r', 0);
        SetFocus(rich);
    }
    return true;
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_COMMAND goes to the button's direct parent, so a panel holding a nested icon needs the
    // same handling as a room.
    if (message == WM_COMMAND && HandleSendClick(wParam, lParam)) return 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // MDI children must fall through to DefMDIChildProcA, not DefWindowProcA, for MDI activation,
    // sizing and system commands.
    if (message == WM_COMMAND && HandleSendClick(wParam, lParam)) return 0;
    return DefMDIChildProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        // No window menu, and children numbered from kIdFirstChild. The client is made with size 0
        // because DefFrameProcA sizes it to the frame's client area.
        CLIENTCREATESTRUCT client = {nullptr, kIdFirstChild};
        g_mdiClient = Made(CreateWindowExA(WS_EX_CLIENTEDGE, "MDIClient", nullptr,
                                           WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 0, 0,
                                           0, 0, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdMdiClient)),
                                           g_instance, &client),
                           "MDIClient");
        return 0;
    }
    case WM_TIMER:
        if (wParam == kHangTimer) {
            // The one thread stops pumping: no window of ours answers a
            // message until the sleep ends.
            KillTimer(window, kHangTimer);
            HangNow();
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    // DefFrameProcA needs the MDI client handle. Messages that arrive before WM_CREATE has set it
    // are handled with a null client.
    return DefFrameProcA(window, g_mdiClient, message, wParam, lParam);
}

// MDI children are made by sending WM_MDICREATE to the client, which returns the new handle as the
// result, or null on failure.
HWND CreateChild(const std::string& caption, int x, int y, int width, int height) {
    MDICREATESTRUCTA create = {};
    create.szClass = kChildClass;
    create.szTitle = caption.c_str();
    create.hOwner = g_instance;
    create.x = x;
    create.y = y;
    create.cx = width;
    create.cy = height;
    create.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    return Made(reinterpret_cast<HWND>(SendMessageA(g_mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create))),
                kChildClass);
}

bool Listed(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The room's controls; a class in `missing` is left out, one in `deep` sits
// inside a panel of its own instead of directly in the room.
void AddRoomControls(HWND room, int number, const std::vector<std::string>& missing,
                     const std::vector<std::string>& deep) {
    // For a nested class, this makes a panel at the control's planned place and size inside the
    // room; otherwise it returns the room. place then moves the control to 0,0 so it fills the
    // panel. For example, a nested icon gets a panel at 456,256, 80x60, with the button at 0,0
    // inside it. parentFor must run before place, while x and y still hold the planned spot.
    auto parentFor = [&](const char* name, int x, int y, int width, int height) -> HWND {
        if (!Listed(deep, name)) return room;
        return Made(CreateWindowExA(0, kPanelClass, "", WS_CHILD | WS_VISIBLE, x, y, width, height, room, nullptr,
                                    g_instance, nullptr),
                    kPanelClass);
    };
    auto place = [&](const char* name, int& x, int& y) {
        if (Listed(deep, name)) x = y = 0;
    };

    char title[80];
    std::snprintf(title, sizeof title, "You are in \"Lobby %d\".", number);
    if (!Listed(missing, "_AOL_Static")) {
        int x = 8, y = 8;
        HWND parent = parentFor("_AOL_Static", x, y, 380, 18);
        place("_AOL_Static", x, y);
        Control(parent, "_AOL_Static", title, SS_LEFT, x, y, 380, 18);
    }
    // A plain system list box shows what the room receives. It is made in every room and decoy,
    // whatever is missing, and handed to the outlet.
    HWND shown = Control(room, "LISTBOX", "", WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOSEL, 8, 28, 380, 220, 0,
                         WS_EX_CLIENTEDGE);
    if (!Listed(missing, "_AOL_Listbox")) {
        int x = 396, y = 28;
        HWND parent = parentFor("_AOL_Listbox", x, y, 140, 220);
        place("_AOL_Listbox", x, y);
        HWND people = Control(parent, "_AOL_Listbox", "", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, x, y, 140, 220, 0,
                              WS_EX_CLIENTEDGE);
        for (const char* name : {"NewUser", "Guest", "Host"})
            SendMessageA(people, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    // Passed to CreateRichControl with the room number, the display list and the shared
    // transcript.
    Standin::RoomOutlet outlet{number, shown, &g_transcript};
    if (!Listed(missing, "RICHCNTL")) {
        int x = 8, y = 256;
        HWND parent = parentFor("RICHCNTL", x, y, 440, 60);
        place("RICHCNTL", x, y);
        Made(CreateRichControl(parent, kIdRich, outlet, x, y, 440, 60), "RICHCNTL");
    }
    if (!Listed(missing, "_AOL_Icon")) {
        int x = 456, y = 256;
        HWND parent = parentFor("_AOL_Icon", x, y, 80, 60);
        place("_AOL_Icon", x, y);
        Control(parent, "_AOL_Icon", "Send", BS_PUSHBUTTON | WS_TABSTOP, x, y, 80, 60, kIdIcon);
    }
}

void OpenRooms() {
    const int width = 560, height = 360;
    // Rooms are numbered from 1, each cascaded 30 px down and right: room 2 sits at 40,40. When a
    // child cannot be made, its controls are skipped and Made has counted the failure.
    for (int number = 1; number <= g_options.rooms; ++number) {
        char caption[40];
        std::snprintf(caption, sizeof caption, "Lobby %d", number);
        int offset = 30 * (number - 1);
        if (HWND room = CreateChild(caption, 10 + offset, 10 + offset, width, height))
            AddRoomControls(room, number, {}, {});
    }
}

HWND TimeLabel(HWND transfer) {
    // The second label of the transfer window. WS_EX_NOPARENTNOTIFY keeps the parent from getting
    // WM_PARENTNOTIFY when the label is created or destroyed.
    return Control(transfer, "_AOL_Static", g_options.transferTime.c_str(), SS_LEFT | SS_NOPREFIX, 12, 36, 390, 18,
                   0, WS_EX_NOPARENTNOTIFY);
}

// Handed to TimeLabelThread by pointer; made is a manual-reset event set once the label exists.
struct LabelThreadStart {
    HWND transfer;
    HANDLE made;
};

// A thread timer with no window, dispatched by TimeLabelThread's loop. It kills its own id so it
// fires once, then hangs only this thread.
void CALLBACK HangLabelThread(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    HangNow();
}

// Makes the time label on a thread of its own and answers its messages
// until the hang.
DWORD WINAPI TimeLabelThread(void* parameter) {
    auto* start = static_cast<LabelThreadStart*>(parameter);
    // The label belongs to the thread that creates it, so only messages to the label go unanswered
    // while this thread sleeps. The event is set after creation, so OpenTransfer adds the Cancel
    // button only afterwards.
    TimeLabel(start->transfer);
    SetEvent(start->made);
    if (g_options.hangAfterMs >= 0) SetTimer(nullptr, 0, static_cast<UINT>(g_options.hangAfterMs), HangLabelThread);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    return 0;
}

void OpenTransfer() {
    // 0 statics gives none, 1 gives the file label, 2 adds the time label. The Cancel button is
    // added whenever the window exists.
    HWND window = CreateChild(g_options.transferCaption, 420, 420, 420, 150);
    if (!window) return;
    if (g_options.transferStatics >= 1)
        Control(window, "_AOL_Static", g_options.transferFile.c_str(), SS_LEFT | SS_NOPREFIX, 12, 12, 390, 18);
    if (g_options.transferStatics >= 2) {
        if (g_options.hangTimeLabelOnly) {
            // Made before anything else is added, so it stays the second
            // label; the messages its making sends us are answered meanwhile.
            static LabelThreadStart start;
            // Static, so the structure outlives this call while the thread still reads it. The
            // thread handle is closed at once and the thread keeps running.
            start = {window, CreateEventA(nullptr, TRUE, FALSE, nullptr)};
            CloseHandle(CreateThread(nullptr, 0, TimeLabelThread, &start, 0, nullptr));
            // WAIT_OBJECT_0 + 1 means a message sent from another thread is waiting. PeekMessageA
            // with PM_NOREMOVE delivers such sent messages and leaves posted ones queued. The loop
            // ends when the event is set or the wait fails.
            while (MsgWaitForMultipleObjects(1, &start.made, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
                MSG msg;
                PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
            }
        } else {
            TimeLabel(window);
        }
    }
    Control(window, "BUTTON", "Cancel", BS_PUSHBUTTON, 316, 70, 80, 26);
}

void OpenDecoys() {
    // Decoys are numbered from 11, with offset 30 * (number - 9), so the first sits at 70,70, past
    // two rooms at 10 and 40. They are made after the rooms, which puts them in front. Their
    // statics read "Lobby 11" and so on. Missing-class decoys come first, and nested ones continue
    // the numbering.
    int number = 11;
    auto open = [&](const std::string& what, const std::vector<std::string>& missing,
                    const std::vector<std::string>& deep) {
        const int offset = 30 * (number - 9);
        HWND decoy = CreateChild("Decoy " + std::to_string(number) + " (" + what + ")", 10 + offset, 10 + offset,
                                 560, 360);
        if (decoy) AddRoomControls(decoy, number, missing, deep);
        ++number;
    };
    for (const std::string& name : g_options.decoyMissing) open("no " + name, {name}, {});
    for (const std::string& name : g_options.decoyDeep) open(name + " one level down", {}, {name});
}

bool RegisterWindows() {
    WNDCLASSEXA frame = {};
    frame.cbSize = sizeof frame;
    frame.lpfnWndProc = FrameProc;
    frame.hInstance = g_instance;
    frame.hCursor = LoadCursor(nullptr, IDC_ARROW);
    frame.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    frame.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    frame.lpszClassName = kFrameClass;

    // The child copies the frame's class and the panel copies the child's, changing only what
    // differs. A COLOR_ index plus 1 stands for that system colour's brush.
    WNDCLASSEXA child = frame;
    child.lpfnWndProc = ChildProc;
    child.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    child.lpszClassName = kChildClass;

    WNDCLASSEXA panel = child;
    panel.lpfnWndProc = PanelProc;
    panel.hIcon = nullptr;
    panel.lpszClassName = kPanelClass;

    // && stops at the first failure, and classes registered before it stay registered.
    return RegisterClassExA(&frame) && RegisterClassExA(&child) && RegisterClassExA(&panel) &&
           RegisterRichControl(g_instance) && RegisterClientClasses(g_instance);
}

}  // namespace
}  // namespace Standin

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    using namespace Standin;
    g_instance = instance;
    std::string error;
    // __argc and __argv are the runtime's ANSI arguments, matching the char-based parser.
    if (!ParseOptions(__argc, __argv, g_options, error)) {
        std::fprintf(stderr, "standin-client: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (!g_transcript.Open(g_options.transcript)) {
        std::fprintf(stderr, "standin-client: cannot open the transcript %s\n", g_options.transcript.c_str());
        return 2;
    }
    if (!RegisterWindows()) return 1;
    HWND frame = nullptr;
    // Exit code 2 means bad options or no transcript; 1 means a class or window could not be made.
    if (g_options.noFrame) {
        // The client area on its own, as a top-level window; a program that
        // looks for it under the missing frame must not end up here.
        CLIENTCREATESTRUCT client = {nullptr, kIdFirstChild};
        // The MDIClient itself is the top-level window and also g_mdiClient, so CreateChild puts
        // rooms, decoys and the transfer window directly inside it.
        g_mdiClient = frame = CreateWindowExA(WS_EX_CLIENTEDGE, "MDIClient", "Stand-in Chat Client (no frame)",
                                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 20, 20, 880, 660, nullptr,
                                              nullptr, instance, &client);
    } else {
        frame = CreateWindowExA(0, kFrameClass, "Stand-in Chat Client", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 20,
                                20, 880, 660, nullptr, nullptr, instance, nullptr);
    }
    if (!Made(frame, g_options.noFrame ? "the top-level MDIClient" : kFrameClass)) return 1;
    OpenRooms();
    if (g_options.transfer) OpenTransfer();
    OpenDecoys();
    // SW_HIDE is replaced, so the window becomes visible even when started hidden.
    ShowWindow(frame, show == SW_HIDE ? SW_SHOWNORMAL : show);
    UpdateWindow(frame);
    // The ready marker is written only after every window exists and is shown, and never after a
    // failure.
    if (g_unmade) return 1;
    WriteMarker(g_options.ready, "ready\n");
    // In time-label mode the label thread sets its own timer, so the frame gets none. The delay
    // counts from after the ready marker.
    if (g_options.hangAfterMs >= 0 && !g_options.hangTimeLabelOnly)
        SetTimer(frame, kHangTimer, static_cast<UINT>(g_options.hangAfterMs), nullptr);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        // TranslateMDISysAccel handles the MDI child keys such as Ctrl+F4 and Ctrl+F6; a message
        // it consumes is not dispatched again.
        if (TranslateMDISysAccel(g_mdiClient, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // After WM_QUIT this is the code given to PostQuitMessage, 0 from the frame's WM_DESTROY.
    return static_cast<int>(msg.wParam);
}
