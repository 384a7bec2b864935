// Makes the handle prompt and the idler window with the real toolkit and
// checks every control against the tables below, kept apart from the
// program's own layout rows so that a wrong row cannot agree with itself:
// texts, fonts (the face asked for, the size in points as a pixel height at
// the screen's dpi, bold), text and background colours, and places (twips to
// pixels).
// Windowed controls are read from their own windows (text, WM_GETFONT, rect,
// the replies to WM_CTLCOLOR*). Labels have no window: they are read from what
// the toolkit keeps for each and paints it with (the label inspection: rect,
// font handle, ink, text), not from painted pixels; the painted label ink and
// frame lines are checked on screenshots by the windows-flow scenario.
//
//   layout_check OUT-FILE     one line per check; exit code = failures
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "text_boundary.h"
#include "check_log.h"
#include "win32_toolkit.h"

// Found by the checks below through the argument's own namespace.
bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

using Redoz::Form;

using CheckLog::Check;
using CheckLog::CheckEq;

std::string Quoted(const std::wstring& s) {
    std::string out(1, '"');
    out.append(Redoz::Utf8FromWide(s)).push_back('"');
    return out;
}
std::string Points(double points) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", points);
    return text;
}
std::string Number(long v) { return std::to_string(v); }
std::string RectText(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " to " + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}
std::string ColourText(COLORREF c) {
    return "rgb(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
           std::to_string(GetBValue(c)) + ")";
}

// ---- the tables ----

enum class Kind { Label, TextBox, Button, CheckBox, Component };
enum class Back { Default, Teal };
enum class Ink { Default, Grey };

const COLORREF kTeal = RGB(0, 192, 192);
const COLORREF kGrey = RGB(128, 128, 128);

struct Row {
    const char* name;
    Kind kind;
    const char* text;  // UTF-8
    int x, y, w, h;    // twips
    const char* face;  // nullptr: no font of its own
    double points;
    bool bold;
    Back back;
    Ink ink;
    int tabIndex;  // windowed controls; -1 for labels
};

const Row kPrompt[] = {
    {"Command1", Kind::Button, "GO", 2760, 720, 375, 255, "Impact", 8.25, false, Back::Default, Ink::Default, 2},
    {"Text1", Kind::TextBox, "NewUser", 840, 720, 1695, 285, "Impact", 8.25, false, Back::Teal, Ink::Default, 1},
    {"Label1", Kind::Label, "Whats your handle?", 120, 120, 1575, 255, "Impact", 8.25, false, Back::Default,
     Ink::Default, -1},
};

const Row kIdler[] = {
    {"chat1", Kind::Component, "", 3720, 1800, 1530, 570, nullptr, 0, false, Back::Default, Ink::Default, 16},
    {"Command1", Kind::Button, "Start Idle", 2160, 2880, 975, 375, "Impact", 8.25, false, Back::Default,
     Ink::Default, 15},
    {"Command2", Kind::Button, "Advertise", 2160, 2280, 975, 375, "Impact", 8.25, false, Back::Default,
     Ink::Default, 14},
    {"Check1", Kind::CheckBox, "Scroll dL", 120, 1830, 855, 225, "Abadi MT Condensed", 8.25, false, Back::Teal,
     Ink::Default, 11},
    {"Text1", Kind::TextBox, "Reason...", 1680, 480, 1455, 285, "Impact", 8.25, false, Back::Teal, Ink::Default, 3},
    {"Label12", Kind::Label, "", 120, 3000, 1335, 255, "Impact", 8.25, false, Back::Default, Ink::Grey, -1},
    {"Label11", Kind::Label, "Welcome:", 0, 2760, 975, 135, "Garamond", 8.25, true, Back::Default, Ink::Default, -1},
    {"Day", Kind::Label, "0", 360, 1440, 255, 255, "Impact", 8.25, false, Back::Default, Ink::Grey, -1},
    {"Label9", Kind::Label, "D", 120, 1440, 135, 255, "Impact", 8.25, false, Back::Default, Ink::Default, -1},
    {"Hour", Kind::Label, "0", 360, 1080, 255, 255, "Impact", 8.25, false, Back::Default, Ink::Grey, -1},
    {"Label7", Kind::Label, "H", 120, 1080, 135, 255, "Impact", 8.25, false, Back::Default, Ink::Default, -1},
    {"Min", Kind::Label, "0", 360, 720, 255, 255, "Impact", 8.25, false, Back::Default, Ink::Grey, -1},
    {"Label5", Kind::Label, "M", 120, 720, 135, 255, "Impact", 8.25, false, Back::Default, Ink::Default, -1},
    {"Label4", Kind::Label, "Idle Time:", 120, 480, 855, 135, "Garamond", 8.25, true, Back::Default, Ink::Default,
     -1},
    {"Label3", Kind::Label, "   X", 3000, 0, 255, 255, "Impact", 8.25, false, Back::Default, Ink::Default, -1},
    {"Label2", Kind::Label, " -", 0, 0, 255, 255, "Braggadocio", 9, true, Back::Default, Ink::Default, -1},
    {"Label1", Kind::Label, "           Quennet Redoz", 0, 0, 3255, 255, "MaidenWord", 8.25, true, Back::Default,
     Ink::Default, -1},
};

struct Window {
    Form form;
    const wchar_t* className;
    int width, height;  // twips
    std::vector<Row> rows;
};

// ---- reading back ----

int g_dpi = 96;

int Px(int twips) { return static_cast<int>(std::lround(twips * g_dpi / 1440.0)); }

RECT Expected(const Row& row) { return {Px(row.x), Px(row.y), Px(row.x + row.w), Px(row.y + row.h)}; }

void CheckFont(const std::string& what, const Row& row, HFONT font) {
    LOGFONTW lf{};
    if (!font || !GetObjectW(font, sizeof lf, &lf)) {
        Check(false, what + " font", "no font of its own");
        return;
    }
    CheckEq(Redoz::WideFromUtf8(row.face), std::wstring(lf.lfFaceName), what + " font face", Quoted);
    CheckEq(-std::lround(row.points * g_dpi / 72.0), static_cast<long>(lf.lfHeight),
            what + " font height (" + Points(row.points) + " pt)", Number);
    CheckEq(static_cast<long>(row.bold ? FW_BOLD : FW_NORMAL), static_cast<long>(lf.lfWeight),
            what + " font weight", Number);
}

COLORREF BrushColour(HBRUSH brush) {
    LOGBRUSH lb{};
    if (!brush || !GetObjectW(brush, sizeof lb, &lb)) return CLR_INVALID;
    return lb.lbColor;
}

struct Answer {
    COLORREF text, back, brush;
};

// What a window answers a control's colour question, on a fresh memory DC
// whose colours are first set to values no one would choose.
Answer Ask(HWND parent, UINT message, HWND control, bool platformDefault) {
    HDC dc = CreateCompatibleDC(nullptr);
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    const LRESULT r = platformDefault ? DefWindowProcW(parent, message, reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(control))
                                      : SendMessageW(parent, message, reinterpret_cast<WPARAM>(dc),
                                                     reinterpret_cast<LPARAM>(control));
    Answer a{GetTextColor(dc), GetBkColor(dc), BrushColour(reinterpret_cast<HBRUSH>(r))};
    DeleteDC(dc);
    return a;
}

void CheckColours(const std::string& what, const Row& row, HWND parent, HWND control) {
    const UINT message = row.kind == Kind::TextBox    ? WM_CTLCOLOREDIT
                         : row.kind == Kind::CheckBox ? WM_CTLCOLORSTATIC
                                                      : WM_CTLCOLORBTN;
    const Answer got = Ask(parent, message, control, false);
    const Answer platform = Ask(parent, message, control, true);
    const COLORREF text = row.ink == Ink::Grey ? kGrey : platform.text;
    const COLORREF back = row.back == Back::Teal ? kTeal : platform.back;
    const COLORREF brush = row.back == Back::Teal ? kTeal : platform.brush;
    CheckEq(text, got.text, what + " text colour", ColourText);
    CheckEq(back, got.back, what + " background colour", ColourText);
    CheckEq(brush, got.brush, what + " background brush", ColourText);
}

const wchar_t* ClassFor(Kind kind) {
    switch (kind) {
    case Kind::TextBox:
        return L"Edit";
    case Kind::Button:
    case Kind::CheckBox:
        return L"Button";
    default:
        return L"RedozComponentSite";
    }
}

void CheckWindowed(const std::string& what, const Row& row, HWND parent, HWND control) {
    wchar_t cls[64] = L"";
    GetClassNameW(control, cls, 64);
    CheckEq(std::wstring(ClassFor(row.kind)), std::wstring(cls), what + " class", Quoted);
    if (row.kind == Kind::Button || row.kind == Kind::CheckBox) {
        const LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
        Check(row.kind == Kind::CheckBox ? (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX) : type == BS_OWNERDRAW,
              what + (row.kind == Kind::CheckBox ? " is a check box" : " is a push button drawn with a picture"),
              "button style " + std::to_string(type));
    }
    if (row.kind != Kind::Component) {
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
        CheckEq(Redoz::WideFromUtf8(row.text), text, what + " text", Quoted);
    }
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    CheckEq(Expected(row), r, what + " place", RectText);
    if (row.face) {
        CheckFont(what, row, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        CheckColours(what, row, parent, control);
    }
}

void CheckLabel(Redoz::Win32Toolkit& toolkit, const std::string& what, Form form, const Row& row) {
    Redoz::Win32Toolkit::DrawnLabel label;
    if (!toolkit.InspectLabel(form, row.name, label)) {
        Check(false, what, "no such label");
        return;
    }
    CheckEq(Redoz::WideFromUtf8(row.text), label.text, what + " text", Quoted);
    CheckEq(Expected(row), label.rect, what + " place", RectText);
    CheckFont(what, row, label.font);
    CheckEq(row.ink == Ink::Grey ? kGrey : GetSysColor(COLOR_WINDOWTEXT), label.ink, what + " text colour",
            ColourText);
}

void CheckWindow(Redoz::Win32Toolkit& toolkit, const Window& window) {
    const std::string form = Redoz::Utf8FromWide(window.className);
    HWND hwnd = FindWindowW(window.className, nullptr);
    if (!hwnd) {
        Check(false, form, "no window");
        return;
    }
    RECT wr{};
    GetWindowRect(hwnd, &wr);
    CheckEq(RECT{0, 0, Px(window.width), Px(window.height)}, RECT{0, 0, wr.right - wr.left, wr.bottom - wr.top},
            form + " size", RectText);

    // The windowed controls are the window's children, made in tab order.
    std::vector<const Row*> windowed;
    for (const Row& row : window.rows)
        if (row.kind != Kind::Label) windowed.push_back(&row);
    std::stable_sort(windowed.begin(), windowed.end(),
                     [](const Row* a, const Row* b) { return a->tabIndex < b->tabIndex; });
    std::vector<HWND> children;
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
    CheckEq(static_cast<long>(windowed.size()), static_cast<long>(children.size()), form + " child windows", Number);

    for (size_t i = 0; i < windowed.size() && i < children.size(); ++i)
        CheckWindowed(form + " " + windowed[i]->name, *windowed[i], hwnd, children[i]);
    for (const Row& row : window.rows)
        if (row.kind == Kind::Label) CheckLabel(toolkit, form + " " + row.name, window.form, row);
}

}  // namespace

int main() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc < 2 || !(CheckLog::out = _wfopen(argv[1], L"w"))) return 2;
    if (HDC screen = GetDC(nullptr)) {
        g_dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    std::fprintf(CheckLog::out, "dpi: %d\n", g_dpi);

    Redoz::Win32Toolkit toolkit(GetModuleHandleW(nullptr));
    toolkit.Show(Form::quennetID);
    toolkit.Show(Form::quennetmain2);
    for (int i = 0; i < 20; ++i) toolkit.PumpPendingEvents();

    const Window windows[] = {
        {Form::quennetID, L"quennetID", 3255, 1335, {std::begin(kPrompt), std::end(kPrompt)}},
        {Form::quennetmain2, L"quennetmain2", 3255, 3375, {std::begin(kIdler), std::end(kIdler)}},
    };
    for (const Window& w : windows) CheckWindow(toolkit, w);

    LocalFree(argv);
    return CheckLog::Finish();
}
