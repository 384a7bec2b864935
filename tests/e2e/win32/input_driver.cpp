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
//   clip TEXT                puts TEXT on the clipboard (then key ctrl+v pastes it)
//   clip-fill CHAR COUNT     puts COUNT times the character CHAR on the clipboard
//   restore CLASS            restores the window as its taskbar button does
//   minimize CLASS           minimises the window as its taskbar button does
//   close CLASS              asks the window to close (WM_CLOSE)
//   track-top CLASS MS       prints the window's top each time it changes, until
//                            the window is gone or MS have passed
//   sleep MS                 waits
#include <windows.h>
#include <psapi.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

FILE* g_out = nullptr;

void Emit(const std::string& line) {
    FILE* f = g_out ? g_out : stdout;
    std::fprintf(f, "%s\n", line.c_str());
    std::fflush(f);
}

void Fail(const std::string& why) { std::fprintf(stderr, "input_driver: %s\n", why.c_str()); }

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

void SendMouse(DWORD flags) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    SendInput(1, &in, sizeof in);
}

void Click(int x, int y) {
    SetCursorPos(x, y);
    Sleep(30);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    Sleep(30);
    SendMouse(MOUSEEVENTF_LEFTUP);
    Sleep(30);
}

void SendKey(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof in);
    Sleep(20);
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
    for (WORD k : keys) SendKey(k, false);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) SendKey(*it, true);
    return true;
}

void Type(const std::string& text) {
    for (wchar_t ch : FromUtf8(text)) {
        INPUT in[2] = {};
        for (int i = 0; i < 2; ++i) {
            in[i].type = INPUT_KEYBOARD;
            in[i].ki.wScan = ch;
            in[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
        }
        SendInput(2, in, sizeof in[0]);
        Sleep(20);
    }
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
    if (cmd == "rect" || cmd == "child-rects" || cmd == "focus" || cmd == "is-iconic" || cmd == "is-visible" ||
        cmd == "caption" || cmd == "pid" || cmd == "memory" || cmd == "restore" || cmd == "minimize" ||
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
        SetCursorPos(r.left + std::atoi(b.c_str()), r.top + std::atoi(c.c_str()));
        Sleep(30);
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        Sleep(30);
        SetCursorPos(r.left + std::atoi(x2.c_str()), r.top + std::atoi(y2.c_str()));
        Sleep(30);
        SendMouse(MOUSEEVENTF_LEFTUP);
        Sleep(30);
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
    if (cmd == "clip") {
        if (!args.Take(a)) return 2;
        return Clip(FromUtf8(a)) ? 0 : 1;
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
        long last = LONG_MIN;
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
    if (cmd == "sleep") {
        if (!args.Take(a)) return 2;
        Sleep(static_cast<DWORD>(std::atoi(a.c_str())));
        return 0;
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
