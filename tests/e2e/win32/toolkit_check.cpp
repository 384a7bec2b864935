// Checks the Win32 toolkit backend from inside one process, with a sink that
// records every event: loading on first reference, showing and centring,
// the top and width in twips, captions and texts across Windows-1252, the
// check box, clicks on labels hit-tested front to back, Enter and the
// default button.
//
//   toolkit_check OUT-FILE     one line per check; exit code = failures
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cp1252.h"
#include "layout.h"
#include "text_boundary.h"
#include "win32_toolkit.h"

namespace {

using Redoz::Form;

FILE* g_out = nullptr;
int g_failures = 0;

void Check(bool ok, const std::string& what, const std::string& detail = {}) {
    if (!ok) ++g_failures;
    std::fprintf(g_out, "%s: %s%s%s\n", ok ? "ok" : "FAIL", what.c_str(), detail.empty() ? "" : " -- ",
                 detail.c_str());
    std::fflush(g_out);
}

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
    Check(want == got, what, want == got ? std::string() : "want " + Show(want) + ", got " + Show(got));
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
            toolkit_.SetCaption(form, "Label12", Redoz::W("Zoë"));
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

}  // namespace

int main() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc < 2 || !(g_out = _wfopen(argv[1], L"w"))) return 2;

    Redoz::Win32Toolkit toolkit(instance);
    RecordingSink sink(toolkit);
    toolkit.SetSink(&sink);

    // A reference to a window that does not exist yet makes and loads it.
    const std::string label12 = toolkit.Caption(Form::quennetmain2, "Label12");
    CheckEq(std::string("Load quennetmain2"), Joined(sink.events), "first reference loads the window");
    CheckEq(Redoz::W("Zoë"), label12, "a caption set inside Load reads back byte for byte");
    Check(!sink.idlerVisibleDuringLoad, "the window is not visible while it loads");
    HWND idler = FindWindowW(L"quennetmain2", nullptr);
    Check(idler && !IsWindowVisible(idler), "loaded but not shown");

    toolkit.Show(Form::quennetmain2);
    Pump(toolkit);
    CheckEq(std::string("Load quennetmain2"), Joined(sink.events), "Show does not load it again");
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
    toolkit.SetTop(Form::quennetmain2, cy * 15.0);

    // Texts across the boundary.
    CheckEq(std::string("Reason..."), toolkit.Text(Form::quennetmain2, "Text1"), "text box preset");
    HWND reason = FindWindowExW(idler, nullptr, L"Edit", nullptr);  // its one text box
    SetWindowTextW(reason, L"caf\u00e9 \u20ac \u03a9");
    CheckEq(std::string("caf\xE9 \x80 ?"), toolkit.Text(Form::quennetmain2, "Text1"),
            "typed text arrives as Windows-1252, the rest as ?");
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
    sink.events.clear();
    PostMessageW(handle, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(handle, WM_KEYUP, VK_RETURN, 0xC0000001);
    Pump(toolkit);
    CheckEq(std::string("Click quennetID Command1"), Joined(sink.events), "Enter in the prompt presses GO");

    std::fprintf(g_out, "failures: %d\n", g_failures);
    std::fclose(g_out);
    LocalFree(argv);
    return g_failures;
}
