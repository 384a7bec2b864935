// Drives the program under test as a user would: real mouse clicks and key
// presses through SendInput, and looks at its windows from outside. Runs as
// a second process under the same Wine prefix.
//
//   input_driver [--out FILE] COMMAND [ARGS] [COMMAND [ARGS]]...
//
// Commands run in order; the first that fails ends the run with exit code 1
// (2: bad usage). Results go to FILE (appended), one line each, because Wine's
// output must never be piped. Windows are named by their class; texts are
// UTF-8 on both sides.
//
//   wait-window CLASS [MS]   until a window of CLASS is visible (default 10000)
//   wait-gone CLASS [MS]     until no visible window of CLASS remains
//   wait-iconic CLASS [MS]   until the window is minimised
//   wait-restored CLASS [MS] until the window is visible and not minimised
//   rect CLASS               "x y w h" of the window
//   child-rects CLASS        per child: "class x y w h text" (x, y relative to the window)
//   focus CLASS              "class id text" of the control with the keyboard focus
//   is-iconic CLASS          "1" or "0"
//   is-visible CLASS         "1" or "0"
//   caption CLASS            the window's caption
//   pid CLASS                the id of the process owning the window
//   memory CLASS             "peak_working_set_bytes working_set_bytes" of its process
//   click X Y                left click at screen point X, Y
//   click-in CLASS DX DY     left click at DX, DY inside the window
//   drag-in CLASS X1 Y1 X2 Y2  presses at X1, Y1 inside the window, releases at X2, Y2
//   key KEY                  press and release KEY: a name (enter, tab, escape,
//                            f4, space, back, ...), a number (virtual-key code),
//                            or modifiers joined with + (alt+f4, shift+tab)
//   type TEXT                types TEXT as Unicode key strokes
//   clip-fill CHAR COUNT     puts COUNT times the character CHAR on the clipboard
//                            (then key ctrl+v pastes it)
//   restore CLASS            restores the window as its taskbar button does
//   minimize CLASS           minimises the window as its taskbar button does
//   close CLASS              asks the window to close (WM_CLOSE)
//   track-top CLASS MS       prints the window's top each time it changes from the
//                            one it first reads, until the window is gone or MS
//                            have passed
//   until TEXT READ CLASS    repeats the read (rect, child-rects, focus, is-iconic,
//                            is-visible, caption) until it prints TEXT, for up to
//                            10 s; prints what it last read, and fails if never TEXT
//   until-line TEXT READ CLASS  the same, until one line of the read ends with
//                            " TEXT" (for reads not worth spelling out whole)
//
// Input is only sent, never waited on: the program handles it in its own
// time, which on a busy machine can be long after this process has ended. A
// read of something the input changes is an `until` or a wait-* command.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

FILE* g_out = nullptr;
// While `until` repeats a read, the read's lines and failure go here instead.
std::string* g_captured = nullptr;
std::string* g_capturedFailure = nullptr;

void Emit(const std::string& line) {
    if (g_captured) {
        *g_captured += line + "\n";
        return;
    }
    FILE* f = g_out ? g_out : stdout;
    std::fprintf(f, "%s\n", line.c_str());
    std::fflush(f);
}

void Fail(const std::string& why) {
    if (g_capturedFailure) {
        *g_capturedFailure = why;
        return;
    }
    std::fprintf(stderr, "input_driver: %s\n", why.c_str());
}

std::wstring FromUtf8(const std::string& s) {
    if (s.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

std::string ToUtf8(const std::wstring& w) {
    if (w.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

std::string TextOf(HWND hwnd) {
    // WM_GETTEXT rather than GetWindowText: the latter does not read another
    // process's controls.
    wchar_t buffer[1024] = {};
    DWORD_PTR got = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000, &got);
    return ToUtf8(buffer);
}

std::string ClassOf(HWND hwnd) {
    wchar_t buffer[256] = {};
    GetClassNameW(hwnd, buffer, 256);
    return ToUtf8(buffer);
}

HWND Find(const std::string& cls) { return FindWindowW(FromUtf8(cls).c_str(), nullptr); }

HWND FindOrFail(const std::string& cls) {
    HWND h = Find(cls);
    if (!h) Fail("no window of class " + cls);
    return h;
}

std::string Rect(const RECT& r, int dx = 0, int dy = 0) {
    return std::to_string(r.left - dx) + " " + std::to_string(r.top - dy) + " " + std::to_string(r.right - r.left) +
           " " + std::to_string(r.bottom - r.top);
}

bool IsNumber(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// A button event that carries its own screen point, so that it lands there
// even if a pointer motion of the window system (a late one from an earlier
// click) moves the cursor just before. Absolute points are in 1/65536 of the
// primary screen; rounded up, they map back to exactly this pixel.
INPUT MouseButton(int x, int y, DWORD button) {
    const long long w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = static_cast<LONG>((x * 65536LL + w - 1) / w);
    in.mi.dy = static_cast<LONG>((y * 65536LL + h - 1) / h);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
    return in;
}

// Press at one point, release at another (the same for a click). The cursor
// is put there first so that the program sees it arrive as a user's would.
void PressRelease(int x1, int y1, int x2, int y2) {
    SetCursorPos(x1, y1);
    INPUT in[2] = {MouseButton(x1, y1, MOUSEEVENTF_LEFTDOWN), MouseButton(x2, y2, MOUSEEVENTF_LEFTUP)};
    SendInput(2, in, sizeof in[0]);
}

void Click(int x, int y) { PressRelease(x, y, x, y); }

INPUT KeyEvent(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
}

int KeyCode(std::string name) {
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Named {
        const char* name;
        int vk;
    };
    static const Named kNames[] = {
        {"enter", VK_RETURN}, {"return", VK_RETURN}, {"tab", VK_TAB},     {"escape", VK_ESCAPE}, {"esc", VK_ESCAPE},
        {"space", VK_SPACE},  {"back", VK_BACK},     {"backspace", VK_BACK}, {"delete", VK_DELETE}, {"home", VK_HOME},
        {"end", VK_END},      {"left", VK_LEFT},     {"right", VK_RIGHT}, {"up", VK_UP},         {"down", VK_DOWN},
        {"alt", VK_MENU},     {"shift", VK_SHIFT},   {"ctrl", VK_CONTROL}, {"control", VK_CONTROL},
    };
    for (const auto& n : kNames)
        if (name == n.name) return n.vk;
    if (name.size() >= 2 && name[0] == 'f' && IsNumber(name.substr(1))) {
        const int f = std::atoi(name.c_str() + 1);
        if (f >= 1 && f <= 24) return VK_F1 + f - 1;
    }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    if (IsNumber(name)) return std::atoi(name.c_str());
    return -1;
}

bool Key(const std::string& spec) {
    std::vector<WORD> keys;
    size_t start = 0;
    while (start <= spec.size()) {
        const size_t plus = spec.find('+', start);
        const std::string part = spec.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        const int vk = KeyCode(part);
        if (vk <= 0) {
            Fail("unknown key " + part);
            return false;
        }
        keys.push_back(static_cast<WORD>(vk));
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    std::vector<INPUT> in;
    for (WORD k : keys) in.push_back(KeyEvent(k, false));
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) in.push_back(KeyEvent(*it, true));
    SendInput(static_cast<UINT>(in.size()), in.data(), sizeof in[0]);
    return true;
}

void Type(const std::string& text) {
    std::vector<INPUT> in;
    for (wchar_t ch : FromUtf8(text)) {
        for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT one{};
            one.type = INPUT_KEYBOARD;
            one.ki.wScan = ch;
            one.ki.dwFlags = KEYEVENTF_UNICODE | up;
            in.push_back(one);
        }
    }
    if (!in.empty()) SendInput(static_cast<UINT>(in.size()), in.data(), sizeof in[0]);
}

// Puts text on the clipboard as a program would on the user's copy. The
// owner is a window of ours; the data stays after this process ends.
bool Clip(const std::wstring& text) {
    HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    bool open = false;
    for (int i = 0; i < 50 && !(open = OpenClipboard(owner)); ++i) Sleep(20);
    bool ok = false;
    if (open) {
        EmptyClipboard();
        const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            std::memcpy(GlobalLock(memory), text.c_str(), bytes);
            GlobalUnlock(memory);
            ok = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
            if (!ok) GlobalFree(memory);
        }
        CloseClipboard();
    }
    if (owner) DestroyWindow(owner);
    if (!ok) Fail("cannot put text on the clipboard");
    return ok;
}

// How long `until` gives the program: far beyond what it needs on a quiet
// machine, where the first or second read already shows the change.
constexpr int kUntilMs = 10000;

bool IsRead(const std::string& cmd) {
    return cmd == "rect" || cmd == "child-rects" || cmd == "focus" || cmd == "is-iconic" || cmd == "is-visible" ||
           cmd == "caption";
}

bool SomeLineEndsWith(const std::string& lines, const std::string& end) {
    size_t start = 0;
    for (;;) {
        const size_t stop = std::min(lines.find('\n', start), lines.size());
        if (stop - start >= end.size() && lines.compare(stop - end.size(), end.size(), end) == 0) return true;
        if (stop == lines.size()) return false;
        start = stop + 1;
    }
}

template <typename Pred>
bool WaitFor(int ms, Pred done) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (done()) return true;
        if (static_cast<int>(GetTickCount() - start) >= ms) return false;
        Sleep(25);
    }
}

struct Args {
    std::vector<std::string> items;
    size_t next = 0;
    bool More() const { return next < items.size(); }
    bool Take(std::string& out) {
        if (!More()) return false;
        out = items[next++];
        return true;
    }
    int OptionalNumber(int fallback) {
        if (More() && IsNumber(items[next])) return std::atoi(items[next++].c_str());
        return fallback;
    }
};

// Returns 0 on success, 1 on failure, 2 on bad usage.
int Run(const std::string& cmd, Args& args) {
    std::string a, b, c;
    if (cmd == "wait-window") {
        if (!args.Take(a)) return 2;
        const int ms = args.OptionalNumber(10000);
        if (WaitFor(ms, [&] { HWND h = Find(a); return h && IsWindowVisible(h); })) return 0;
        Fail("timed out waiting for " + a);
        return 1;
    }
    if (cmd == "wait-gone") {
        if (!args.Take(a)) return 2;
        const int ms = args.OptionalNumber(10000);
        if (WaitFor(ms, [&] { HWND h = Find(a); return !h || !IsWindowVisible(h); })) return 0;
        Fail("timed out waiting for " + a + " to go");
        return 1;
    }
    if (cmd == "wait-iconic" || cmd == "wait-restored") {
        if (!args.Take(a)) return 2;
        const int ms = args.OptionalNumber(10000);
        const bool iconic = cmd == "wait-iconic";
        if (WaitFor(ms, [&] {
                HWND h = Find(a);
                return h && IsWindowVisible(h) && (IsIconic(h) != 0) == iconic;
            }))
            return 0;
        Fail("timed out: " + cmd + " " + a);
        return 1;
    }
    if (IsRead(cmd) || cmd == "pid" || cmd == "memory" || cmd == "restore" || cmd == "minimize" ||
        cmd == "close") {
        if (!args.Take(a)) return 2;
        HWND h = FindOrFail(a);
        if (!h) return 1;
        RECT r{};
        GetWindowRect(h, &r);
        if (cmd == "rect") {
            Emit(Rect(r));
        } else if (cmd == "child-rects") {
            for (HWND child = GetWindow(h, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                RECT cr{};
                GetWindowRect(child, &cr);
                Emit(ClassOf(child) + " " + Rect(cr, r.left, r.top) + " " + TextOf(child));
            }
        } else if (cmd == "focus") {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            if (!GetGUIThreadInfo(GetWindowThreadProcessId(h, nullptr), &info) || !info.hwndFocus) {
                Emit("none");
            } else {
                Emit(ClassOf(info.hwndFocus) + " " + std::to_string(GetDlgCtrlID(info.hwndFocus)) + " " +
                     TextOf(info.hwndFocus));
            }
        } else if (cmd == "is-iconic") {
            Emit(IsIconic(h) ? "1" : "0");
        } else if (cmd == "is-visible") {
            Emit(IsWindowVisible(h) ? "1" : "0");
        } else if (cmd == "caption") {
            Emit(TextOf(h));
        } else if (cmd == "pid" || cmd == "memory") {
            DWORD pid = 0;
            GetWindowThreadProcessId(h, &pid);
            if (cmd == "pid") {
                Emit(std::to_string(pid));
            } else {
                HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
                PROCESS_MEMORY_COUNTERS counters{};
                counters.cb = sizeof counters;
                const bool ok = process && GetProcessMemoryInfo(process, &counters, sizeof counters);
                if (process) CloseHandle(process);
                if (!ok) {
                    Fail("cannot read the memory of process " + std::to_string(pid));
                    return 1;
                }
                Emit(std::to_string(counters.PeakWorkingSetSize) + " " + std::to_string(counters.WorkingSetSize));
            }
        } else if (cmd == "restore") {
            PostMessageW(h, WM_SYSCOMMAND, SC_RESTORE, 0);
        } else if (cmd == "minimize") {
            PostMessageW(h, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        } else if (cmd == "close") {
            PostMessageW(h, WM_CLOSE, 0, 0);
        }
        return 0;
    }
    if (cmd == "click") {
        if (!args.Take(a) || !args.Take(b)) return 2;
        Click(std::atoi(a.c_str()), std::atoi(b.c_str()));
        return 0;
    }
    if (cmd == "click-in") {
        if (!args.Take(a) || !args.Take(b) || !args.Take(c)) return 2;
        HWND h = FindOrFail(a);
        if (!h) return 1;
        RECT r{};
        GetWindowRect(h, &r);
        Click(r.left + std::atoi(b.c_str()), r.top + std::atoi(c.c_str()));
        return 0;
    }
    if (cmd == "drag-in") {
        std::string x2, y2;
        if (!args.Take(a) || !args.Take(b) || !args.Take(c) || !args.Take(x2) || !args.Take(y2)) return 2;
        HWND h = FindOrFail(a);
        if (!h) return 1;
        RECT r{};
        GetWindowRect(h, &r);
        PressRelease(r.left + std::atoi(b.c_str()), r.top + std::atoi(c.c_str()), r.left + std::atoi(x2.c_str()),
                     r.top + std::atoi(y2.c_str()));
        return 0;
    }
    if (cmd == "key") {
        if (!args.Take(a)) return 2;
        return Key(a) ? 0 : 2;
    }
    if (cmd == "type") {
        if (!args.Take(a)) return 2;
        Type(a);
        return 0;
    }
    if (cmd == "clip-fill") {
        if (!args.Take(a) || !args.Take(b) || !IsNumber(b)) return 2;
        const std::wstring one = FromUtf8(a);
        if (one.size() != 1) return 2;
        return Clip(std::wstring(static_cast<size_t>(std::atoi(b.c_str())), one[0])) ? 0 : 1;
    }
    if (cmd == "track-top") {
        if (!args.Take(a) || !args.Take(b)) return 2;
        HWND h = FindOrFail(a);
        if (!h) return 1;
        // The first top is not printed: the program may or may not have begun
        // to move the window when this starts, and only its moves count.
        RECT first{};
        GetWindowRect(h, &first);
        long last = first.top;
        const DWORD start = GetTickCount();
        while (IsWindow(h) && static_cast<int>(GetTickCount() - start) < std::atoi(b.c_str())) {
            RECT r{};
            if (GetWindowRect(h, &r) && r.top != last) {
                last = r.top;
                Emit(std::to_string(r.top));
            }
            Sleep(0);
        }
        return 0;
    }
    if (cmd == "until" || cmd == "until-line") {
        std::string want, read;
        if (!args.Take(want) || !args.Take(read) || !IsRead(read) || !args.More()) return 2;
        const size_t readArgs = args.next;
        std::string seen, failure;
        const bool matched = WaitFor(kUntilMs, [&] {
            seen.clear();
            failure.clear();
            args.next = readArgs;
            g_captured = &seen;
            g_capturedFailure = &failure;
            const int rc = Run(read, args);
            g_captured = nullptr;
            g_capturedFailure = nullptr;
            if (!seen.empty()) seen.pop_back();  // the last line's end, as the shell's $(...) drops it
            return rc == 0 && (cmd == "until" ? seen == want : SomeLineEndsWith(seen, " " + want));
        });
        Emit(failure.empty() ? seen : "(" + failure + ")");
        if (matched) return 0;
        Fail(cmd + ": " + read + " never read \"" + want + "\" in " + std::to_string(kUntilMs) + " ms");
        return 1;
    }
    Fail("unknown command " + cmd);
    return 2;
}

std::vector<std::string> Utf8Arguments() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::string> out;
    for (int i = 1; i < argc; ++i) out.push_back(ToUtf8(argv[i]));
    LocalFree(argv);
    return out;
}

}  // namespace

int main() {
    Args args{Utf8Arguments()};
    if (args.More() && args.items[0] == "--out") {
        if (args.items.size() < 2) return 2;
        g_out = std::fopen(args.items[1].c_str(), "ab");
        if (!g_out) {
            Fail("cannot open " + args.items[1]);
            return 2;
        }
        args.next = 2;
    }
    int rc = args.More() ? 0 : 2;
    std::string cmd;
    while (rc == 0 && args.Take(cmd)) rc = Run(cmd, args);
    if (g_out) std::fclose(g_out);
    return rc;
}
