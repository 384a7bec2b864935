// Checks the Win32 toolkit backend from inside one process, with a sink that
// records every event: making on first reference and loading on the show,
// showing and centring, the top and width in twips, captions and texts
// across Windows-1252, text boxes without a length limit, the check box,
// clicks on labels hit-tested front to back, Enter and the default button,
// and a timer that starts a new interval when enabled again. A second run of
// itself checks that a failed system call ends the program with the
// standard error message.
//
//   toolkit_check OUT-FILE     one line per check; exit code = failures
//   toolkit_check --clash      makes a second toolkit, whose window classes
//                              cannot be registered again
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "chat_component.h"
#include "cp1252.h"
#include "layout.h"
#include "text_boundary.h"
#include "win32_platform.h"
#include "check_log.h"
#include "win32_toolkit.h"

namespace {

using Redoz::Form;

using CheckLog::Check;

std::string Show(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += (c >= 0x20 && c < 0x7F) ? std::string(1, static_cast<char>(c)) : std::string(hex);
    }
    return out + "\"";
}
std::string Show(double v) { return std::to_string(v); }
std::string Show(int v) { return std::to_string(v); }

template <class T>
void CheckEq(const T& want, const T& got, const std::string& what) {
    CheckLog::CheckEq(want, got, what, [](const T& v) { return Show(v); });
}

const char* Name(Form f) {
    switch (f) {
    case Form::quennetmain:
        return "quennetmain";
    case Form::quennetID:
        return "quennetID";
    default:
        return "quennetmain2";
    }
}

class RecordingSink : public Redoz::EventSink {
public:
    explicit RecordingSink(Redoz::Toolkit& toolkit) : toolkit_(toolkit) {}
    std::vector<std::string> events;
    bool idlerVisibleDuringLoad = true;

    void Load(Form form) override {
        events.push_back(std::string("Load ") + Name(form));
        if (form == Form::quennetmain2) {
            // Its own controls are there already, and it is not on screen yet.
            toolkit_.SetCaption(form, "Label12", Redoz::Cp1252("Zoë"));
            idlerVisibleDuringLoad = IsWindowVisible(FindWindowW(L"quennetmain2", nullptr)) != 0;
        }
    }
    void Click(Form form, std::string_view control) override {
        events.push_back(std::string("Click ") + Name(form) + " " + std::string(control));
    }
    void Timer(Form form, std::string_view control) override {
        events.push_back(std::string("Timer ") + Name(form) + " " + std::string(control));
    }

private:
    Redoz::Toolkit& toolkit_;
};

void Pump(Redoz::Toolkit& toolkit, int ms = 150) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < static_cast<DWORD>(ms)) toolkit.PumpPendingEvents();
}

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& e : v) s += (s.empty() ? "" : " | ") + e;
    return s;
}

// A press and a release at (x, y) inside the window, as the mouse gives them.
void ClickAt(HWND hwnd, int x, int y) {
    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

HWND ChildWithText(HWND parent, const wchar_t* text) {
    return FindWindowExW(parent, nullptr, nullptr, text);
}

// A paste longer than the platform's default limit (30,000 characters under
// Wine) goes into the text box whole.
void CheckLimitLifted(Redoz::Toolkit& toolkit, Form form, HWND box) {
    const std::wstring paste(40000, L'x');
    SetWindowTextW(box, L"");
    SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(paste.c_str()));
    CheckEq(static_cast<int>(paste.size()), static_cast<int>(toolkit.Text(form, "Text1").size()),
            std::string("a 40,000-character paste goes whole into ") + Name(form) + "'s text box");
}

// The timers run at this interval here instead of their minute, so that the
// check need not wait for one.
constexpr unsigned kTimerIntervalMs = 1000;

// Enabling a running timer starts a new interval: enabled, then enabled again
// a quarter of the way, its first tick comes one whole interval after the
// second enable (a timer left running would tick three quarters after it).
// The quarter leaves a busy machine most of an interval before the first
// enable's tick would fall due.
void CheckTimerRestarts(Redoz::Toolkit& toolkit, RecordingSink& sink) {
    Harrow32::PerformanceCounterClock clock;
    auto ms = [](double from, double to) { return (to - from) * 1000.0; };
    double now = 0;
    sink.events.clear();
    toolkit.SetTimerEnabled(Form::quennetmain2, "Timer1", true);
    const double start = clock.Seconds();
    do {
        toolkit.PumpPendingEvents();
        now = clock.Seconds();
    } while (ms(start, now) < kTimerIntervalMs / 4.0);
    toolkit.SetTimerEnabled(Form::quennetmain2, "Timer1", true);
    const double again = clock.Seconds();
    const bool earlyTick = !sink.events.empty();
    do {
        toolkit.PumpPendingEvents();
        now = clock.Seconds();
    } while (sink.events.empty() && ms(again, now) < 5.0 * kTimerIntervalMs);
    toolkit.SetTimerEnabled(Form::quennetmain2, "Timer1", false);
    const double afterSecond = ms(again, now);
    char detail[96];
    std::snprintf(detail, sizeof detail, "first tick %.0f ms after the second enable, %.0f ms after the first",
                  afterSecond, ms(start, now));
    Check(!earlyTick && !sink.events.empty() && sink.events.front() == "Timer quennetmain2 Timer1" &&
              afterSecond >= kTimerIntervalMs - 20.0,
          "enabling the timer again starts a new interval", detail);
}

// The texts of a window's "Static" children, one per line.
std::string StaticTexts(HWND parent) {
    std::string out;
    for (HWND c = FindWindowExW(parent, nullptr, L"Static", nullptr); c;
         c = FindWindowExW(parent, c, L"Static", nullptr)) {
        wchar_t text[512] = L"";
        GetWindowTextW(c, text, 512);
        if (*text) out += Redoz::Utf8FromWide(text) + "\n";
    }
    return out;
}

// Runs this program with --clash: its second toolkit cannot register the
// window classes again, which must end it with the standard error message,
// naming the call and the system's own text, and the exit code 1.
void CheckFailedCallEndsTheProgram() {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(self) + L"\" --clash";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    if (!CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child)) {
        Check(false, "a failed call ends the program", "cannot start the second run");
        return;
    }
    HWND box = nullptr;
    for (int i = 0; i < 600 && !box; ++i, Sleep(50)) {  // up to 30 s: a busy machine starts Wine programs slowly
        for (HWND w = FindWindowW(L"#32770", nullptr); w && !box; w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
            DWORD pid = 0;
            GetWindowThreadProcessId(w, &pid);
            if (pid == child.dwProcessId) box = w;
        }
    }
    const std::string text = box ? StaticTexts(box) : std::string();
    if (box) PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);  // OK, as the user would
    DWORD code = STILL_ACTIVE;
    if (WaitForSingleObject(child.hProcess, 30000) == WAIT_OBJECT_0) GetExitCodeProcess(child.hProcess, &code);
    else TerminateProcess(child.hProcess, 3);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    const std::string call = "RegisterClassExW failed for the window class quennetmain: ";
    const size_t at = text.find(call);
    Check(at != std::string::npos && text.size() > at + call.size() + 2,
          "a failed call shows the standard error message with the call and the system's text", Show(text));
    CheckEq(1, static_cast<int>(code), "a failed call ends the program with exit code 1");
}

}  // namespace

int main() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc == 2 && std::wstring(argv[1]) == L"--clash") {
        Redoz::Win32Toolkit first(instance);
        Redoz::Win32Toolkit second(instance);  // ends the program
        return 0;
    }
    if (argc < 2 || !(CheckLog::out = _wfopen(argv[1], L"w"))) return 2;

    Redoz::ComApartment ole;  // as the program's WinMain holds it, for chat1
    Redoz::Win32Toolkit toolkit(instance, kTimerIntervalMs);
    RecordingSink sink(toolkit);
    toolkit.SetSink(&sink);

    // A reference to a window that does not exist yet makes it, from the
    // table, and does not load it; the show loads it, once.
    CheckEq(std::string(), toolkit.Caption(Form::quennetmain2, "Label12"), "a first reference makes the window");
    CheckEq(std::string(), Joined(sink.events), "a first reference does not load the window");
    HWND idler = FindWindowW(L"quennetmain2", nullptr);
    Check(idler && !IsWindowVisible(idler), "made but not shown");

    toolkit.Show(Form::quennetmain2);
    Pump(toolkit);
    CheckEq(std::string("Load quennetmain2"), Joined(sink.events), "the show loads it");
    Check(!sink.idlerVisibleDuringLoad, "the window is not visible while it loads");
    CheckEq(Redoz::Cp1252("Zoë"), toolkit.Caption(Form::quennetmain2, "Label12"),
            "a caption set inside Load reads back byte for byte");
    RECT r{};
    GetWindowRect(idler, &r);
    const int cx = (GetSystemMetrics(SM_CXSCREEN) - 217) / 2, cy = (GetSystemMetrics(SM_CYSCREEN) - 225) / 2;
    Check(IsWindowVisible(idler) && r.left == cx && r.top == cy && r.right - r.left == 217 && r.bottom - r.top == 225,
          "shown centred at 217 x 225");
    CheckEq(3255.0, toolkit.Width(Form::quennetmain2), "width in twips");
    CheckEq(cy * 15.0, toolkit.Top(Form::quennetmain2), "top in twips");

    // The slide's arithmetic: whole twips, 300 a step, 20 pixels.
    toolkit.SetTop(Form::quennetmain2, 4080);
    CheckEq(4080.0, toolkit.Top(Form::quennetmain2), "top set to 4080 reads 4080");
    toolkit.SetTop(Form::quennetmain2, std::floor(toolkit.Top(Form::quennetmain2)) - 300);
    CheckEq(3780.0, toolkit.Top(Form::quennetmain2), "one step up");
    toolkit.SetTop(Form::quennetmain2, -3420);
    CheckEq(-3420.0, toolkit.Top(Form::quennetmain2), "above the screen");
    GetWindowRect(idler, &r);
    Check(r.left == cx, "moving the top keeps the left");

    // Hidden and shown again: not centred a second time, not loaded again.
    toolkit.Hide(Form::quennetmain2);
    Check(!IsWindowVisible(idler), "hidden");
    toolkit.Show(Form::quennetmain2);
    CheckEq(-3420.0, toolkit.Top(Form::quennetmain2), "shown again where it was");
    CheckEq(std::string("Load quennetmain2"), Joined(sink.events), "shown again, not loaded again");
    toolkit.SetTop(Form::quennetmain2, cy * 15.0);

    // Texts across the boundary.
    CheckEq(std::string("Reason..."), toolkit.Text(Form::quennetmain2, "Text1"), "text box preset");
    HWND reason = FindWindowExW(idler, nullptr, L"Edit", nullptr);  // its one text box
    SetWindowTextW(reason, L"caf\u00e9 \u20ac \u03a9");
    CheckEq(std::string("caf\xE9 \x80 ?"), toolkit.Text(Form::quennetmain2, "Text1"),
            "typed text arrives as Windows-1252, the rest as ?");
    CheckLimitLifted(toolkit, Form::quennetmain2, reason);
    SetWindowTextW(reason, L"Reason...");
    CheckEq(std::string("Start Idle"), toolkit.Caption(Form::quennetmain2, "Command1"), "button caption");
    toolkit.SetCaption(Form::quennetmain2, "Command1", "Stop Idle");
    Check(ChildWithText(idler, L"Stop Idle") != nullptr, "button caption set on the window");
    CheckEq(std::string("Stop Idle"), toolkit.Caption(Form::quennetmain2, "Command1"), "button caption reads back");
    toolkit.SetCaption(Form::quennetmain2, "Min", "59");
    CheckEq(std::string("59"), toolkit.Caption(Form::quennetmain2, "Min"), "label caption reads back");

    CheckEq(0, toolkit.Value(Form::quennetmain2, "Check1"), "check box starts unticked");
    SendMessageW(ChildWithText(idler, L"Scroll dL"), BM_SETCHECK, BST_CHECKED, 0);
    CheckEq(1, toolkit.Value(Form::quennetmain2, "Check1"), "ticked check box reads 1");

    // Clicks on the title strip, front to back; lines take none.
    sink.events.clear();
    ClickAt(idler, 8, 8);      // Label2 in front of Label1
    ClickAt(idler, 208, 8);    // Label3 in front of Label1
    ClickAt(idler, 108, 8);    // Label1 alone
    ClickAt(idler, 108, 16);   // on Line1, which lies over Label1
    ClickAt(idler, 100, 100);  // no label: the window
    ClickAt(idler, 100, 224);  // on the bottom line: the window
    Pump(toolkit);
    CheckEq(std::string("Click quennetmain2 Label2 | Click quennetmain2 Label3 | Click quennetmain2 Label1 | "
                        "Click quennetmain2 Label1 | Click quennetmain2  | Click quennetmain2 "),
            Joined(sink.events), "clicks go to the front-most label under the pointer");

    // A press on one label released on another is no click.
    sink.events.clear();
    PostMessageW(idler, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
    PostMessageW(idler, WM_LBUTTONUP, 0, MAKELPARAM(108, 8));
    Pump(toolkit);
    CheckEq(std::string(), Joined(sink.events), "press and release on different labels");

    // Buttons click through their own window.
    SendMessageW(ChildWithText(idler, L"Advertise"), BM_CLICK, 0, 0);
    Pump(toolkit);
    CheckEq(std::string("Click quennetmain2 Command2"), Joined(sink.events), "a button click");

    // Enter: the prompt's default button; nothing in the idler window.
    sink.events.clear();
    PostMessageW(reason, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(reason, WM_KEYUP, VK_RETURN, 0xC0000001);
    Pump(toolkit);
    CheckEq(std::string(), Joined(sink.events), "Enter in the idler window presses nothing");
    toolkit.Show(Form::quennetID);
    Pump(toolkit);
    HWND prompt = FindWindowW(L"quennetID", nullptr);
    HWND handle = FindWindowExW(prompt, nullptr, L"Edit", nullptr);
    wchar_t focusClass[64] = L"";
    GetClassNameW(GetFocus(), focusClass, 64);
    Check(GetFocus() == handle, "the prompt opens with the focus in its text box",
          "focus is on a " + Redoz::Utf8FromWide(focusClass) + ", foreground " +
              std::to_string(reinterpret_cast<INT_PTR>(GetForegroundWindow())) + ", prompt " +
              std::to_string(reinterpret_cast<INT_PTR>(prompt)) + ", active " +
              std::to_string(reinterpret_cast<INT_PTR>(GetActiveWindow())));
    CheckLimitLifted(toolkit, Form::quennetID, handle);
    SetWindowTextW(handle, L"NewUser");
    sink.events.clear();
    PostMessageW(handle, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(handle, WM_KEYUP, VK_RETURN, 0xC0000001);
    Pump(toolkit);
    CheckEq(std::string("Click quennetID Command1"), Joined(sink.events), "Enter in the prompt presses GO");

    CheckTimerRestarts(toolkit, sink);
    CheckFailedCallEndsTheProgram();

    LocalFree(argv);
    return CheckLog::Finish();
}
