// Making the windows: the window classes, each form's window and child
// controls from its layout table, and the fonts, brushes and pictures that
// the controls share.
#include <algorithm>
#include <cmath>

#include "chat_component.h"
#include "cp1252.h"
#include "resource_ids.h"
#include "text_boundary.h"
#include "win32_pump.h"
#include "win32_toolkit.h"

namespace Redoz {
namespace {

// Window class for the child windows that stand in for hosted components; SiteProc handles them.
constexpr wchar_t kSiteClass[] = L"RedozComponentSite";
// Row i of a layout gets id 100 + i (row 3 gets 103), so an id leads back to its row.
constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL
// Every form, for registering and unregistering one window class each; windows_ is indexed by the
// same enum values.
constexpr Form kForms[] = {Form::quennetmain, Form::quennetID, Form::quennetmain2};

// The kinds that are child windows of their own; the window draws the rest.
bool IsChildWindow(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::TextBox || kind == ControlKind::CheckBox ||
           kind == ControlKind::Component;
}

std::wstring ClassName(const FormSpec& spec) { return WideFromUtf8(spec.name); }

}  // namespace

// The screen's vertical DPI sizes the fonts and turns mouse pixels into twips for hit-testing.
Win32Toolkit::Win32Toolkit(HINSTANCE instance, unsigned timerIntervalMs)
    : instance_(instance), timerIntervalMs_(timerIntervalMs) {
    if (HDC screen = GetDC(nullptr)) {
        dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    // Without a screen DC, or with a bad value, 96 DPI is assumed.
    if (dpi_ <= 0) dpi_ = 96;
    RegisterClasses();
    // Tells the message pump which top-level windows belong to the toolkit; the destructor clears
    // it before destroying them.
    Harrow32::SetOwnWindows([this](HWND root) { return IsFormWindow(root); });
}

Win32Toolkit::~Win32Toolkit() {
    Harrow32::SetOwnWindows({});
    for (auto& w : windows_)
        if (w && w->hwnd) DestroyWindow(w->hwnd);
    // Classes go only after their windows, since a class with live windows cannot be unregistered.
    for (Form form : kForms) UnregisterClassW(ClassName(Layout(form)).c_str(), instance_);
    UnregisterClassW(kSiteClass, instance_);
}

bool Win32Toolkit::IsFormWindow(HWND hwnd) const {
    for (const auto& w : windows_)
        if (w && w->hwnd == hwnd) return true;
    return false;
}

// One class per form, all with FormProc and the same icon; CS_DBLCLKS makes the second press of a
// double click arrive as WM_LBUTTONDBLCLK, which the handler uses to suppress a second click.
void Win32Toolkit::RegisterClasses() {
    HICON icon = LoadIconW(instance_, MAKEINTRESOURCEW(IDI_REDOZ));
    for (Form form : kForms) {
        const std::wstring name = ClassName(Layout(form));
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = FormProc;
        wc.hInstance = instance_;
        wc.hIcon = icon;
        wc.hIconSm = icon;
        wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
        wc.lpszClassName = name.c_str();
        if (!RegisterClassExW(&wc)) FailCall("RegisterClassExW", "the window class", Layout(form).name);
    }
    WNDCLASSEXW site{};
    site.cbSize = sizeof site;
    site.lpfnWndProc = SiteProc;
    site.hInstance = instance_;
    site.lpszClassName = kSiteClass;
    if (!RegisterClassExW(&site)) FailCall("RegisterClassExW", "the window class", "RedozComponentSite");
}

// Makes the form's window on the first request and returns the same one afterwards. toolkit and
// spec are set before Build because FormProc reaches the Window through the create parameter while
// the window is being made.
Win32Toolkit::Window& Win32Toolkit::Made(Form form) {
    auto& slot = windows_[static_cast<size_t>(form)];
    if (!slot) {
        slot = std::make_unique<Window>();
        slot->toolkit = this;
        slot->spec = &Layout(form);
        Build(*slot);
    }
    return *slot;
}

void Win32Toolkit::Build(Window& w) {
    const FormSpec& spec = *w.spec;
    w.picture = PictureFor(spec.background);
    w.controls.resize(spec.controls.size());
    for (size_t i = 0; i < spec.controls.size(); ++i) {
        Control& c = w.controls[i];
        c.spec = &spec.controls[i];
        // The default button takes IDOK, which DM_GETDEFID reports so that Enter presses it; other
        // rows keep 100 + i.
        c.id = (c.spec->flags & kDefaultButton) ? IDOK : kFirstControlId + static_cast<int>(i);
        // A line keeps its two end points in the rectangle, from in left/top and to in
        // right/bottom, which Paint joins.
        if (c.spec->kind == ControlKind::Line)
            c.rect = {Px(c.spec->ends.from.x), Px(c.spec->ends.from.y), Px(c.spec->ends.to.x), Px(c.spec->ends.to.y)};
        else
            c.rect = {Px(c.spec->place.x), Px(c.spec->place.y), Px(c.spec->place.x + c.spec->place.w),
                      Px(c.spec->place.y + c.spec->place.h)};
        // Layout texts are UTF-8; the control keeps its caption as Windows-1252, like every
        // program text.
        c.caption = Utf8ToCp1252(c.spec->text);
        if (!c.spec->font.face.empty()) c.font = FontFor(c.spec->font);
    }
    // Only the idler window has a taskbar button; the others are tool windows.
    const DWORD exStyle = spec.taskbarButton ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
    // Passing &w as the create parameter lets FormProc attach the Window before the first messages
    // arrive.
    w.hwnd = CreateWindowExW(exStyle, ClassName(spec).c_str(), WideFromUtf8(spec.caption).c_str(), WS_POPUP, 0, 0,
                             Px(spec.width), Px(spec.height), nullptr, nullptr, instance_, &w);
    if (!w.hwnd) FailCall("CreateWindowExW", "the window", spec.name);
    MakeChildren(w);
}

void Win32Toolkit::MakeChildren(Window& w) {
    // Child windows are made in tab order: that order is their z-order, which
    // is the order Tab walks.
    std::vector<Control*> children;
    for (auto& c : w.controls)
        if (IsChildWindow(c.spec->kind)) children.push_back(&c);
    // stable_sort keeps layout order among rows with the same tab index.
    std::stable_sort(children.begin(), children.end(),
                     [](const Control* x, const Control* y) { return x->spec->tabIndex < y->spec->tabIndex; });
    for (Control* c : children) {
        // Buttons are owner-drawn and painted by DrawButton; check boxes tick themselves.
        const wchar_t* cls = L"BUTTON";
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        DWORD childEx = 0;
        switch (c->spec->kind) {
        case ControlKind::Button:
            style |= BS_OWNERDRAW;
            break;
        case ControlKind::CheckBox:
            style |= BS_AUTOCHECKBOX;
            break;
        case ControlKind::TextBox:
            cls = L"EDIT";
            style |= ES_AUTOHSCROLL | ES_LEFT;
            childEx = WS_EX_CLIENTEDGE;
            break;
        // Only component rows reach here, given the filter above.
        default:
            cls = kSiteClass;
            break;
        }
        const RECT& r = c->rect;
        // The control id goes in as the child's HMENU, which WM_COMMAND brings back.
        c->hwnd = CreateWindowExW(childEx, cls, WideFromCp1252(c->caption).c_str(), style, r.left, r.top,
                                  r.right - r.left, r.bottom - r.top, w.hwnd,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(c->id)), instance_, nullptr);
        if (!c->hwnd) FailCall("CreateWindowExW", "the control", c->spec->name);
        // The font belongs to fonts_, not to the control.
        if (c->font) SendMessageW(c->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(c->font), FALSE);
        // The platform's default limit (30,000 characters under Wine) would
        // cut a long paste short; a text box takes what it is given.
        if (c->spec->kind == ControlKind::TextBox) SendMessageW(c->hwnd, EM_SETLIMITTEXT, 0, 0);
        // A component that cannot be created leaves the site empty; its call
        // then counts as returned (the holder decides).
        if (c->spec->kind == ControlKind::Component)
            c->component = std::make_unique<ChatComponent>(std::string(c->spec->progId).c_str());
    }
}

// ---- shared GDI objects ----

HFONT Win32Toolkit::FontFor(const Font& font) {
    // Fonts are shared by face, size and boldness and live until the toolkit goes.
    for (const auto& f : fonts_)
        if (f.font.face == font.face && f.font.points == font.points && f.font.bold == font.bold)
            return f.handle.get();
    LOGFONTW lf{};
    // A negative height asks for that character height in pixels: 8 points at 96 DPI gives
    // lround(10.67) = 11, so -11.
    lf.lfHeight = -static_cast<LONG>(std::lround(font.points * dpi_ / 72.0));
    lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = WideFromUtf8(font.face);
    // A face longer than the field is cut to LF_FACESIZE - 1 characters.
    lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
    fonts_.push_back({font, FontPtr(CreateFontIndirectW(&lf))});
    return fonts_.back().handle.get();
}

// One brush per colour, kept in brushes_ and handed out for the controls' background colours.
HBRUSH Win32Toolkit::BrushFor(Rgb colour) {
    for (const auto& b : brushes_)
        if (b.colour == colour) return b.handle.get();
    brushes_.push_back({colour, BrushPtr(CreateSolidBrush(RGB(colour.r, colour.g, colour.b)))});
    return brushes_.back().handle.get();
}

HBITMAP Win32Toolkit::PictureFor(Picture picture) {
    // Loads a picture once as a DIB section; a failed load leaves the slot empty, so the next call
    // tries again.
    auto load = [&](BitmapPtr& slot, int id) {
        if (!slot)
            slot.reset(static_cast<HBITMAP>(
                LoadImageW(instance_, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        return slot.get();
    };
    switch (picture) {
    case Picture::Splash:
        return load(splash_, IDB_SPLASH);
    case Picture::Background:
        return load(background_, IDB_BACKGROUND);
    // Any other picture value means the window has no background picture.
    default:
        return nullptr;
    }
}

}  // namespace Redoz
