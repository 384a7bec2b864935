#include "win32_toolkit.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "chat_component.h"
#include "cp1252.h"
#include "resource_ids.h"
#include "text_boundary.h"
#include "win32_pump.h"

namespace Redoz {
namespace {

constexpr wchar_t kSiteClass[] = L"RedozComponentSite";
constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL
constexpr char kProgramName[] = "Quennet Redoz";

COLORREF Colour(Rgb c) { return RGB(c.r, c.g, c.b); }

bool Takes(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::TextBox || kind == ControlKind::CheckBox ||
           kind == ControlKind::Component;
}

std::wstring ClassName(const FormSpec& spec) { return WideFromUtf8(spec.name); }

// The text of one of our own child windows, as the platform holds it.
std::wstring WindowText(HWND hwnd) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

Win32Toolkit::Win32Toolkit(HINSTANCE instance) : instance_(instance) {
    if (HDC screen = GetDC(nullptr)) {
        dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    if (dpi_ <= 0) dpi_ = 96;

    HICON icon = LoadIconW(instance_, MAKEINTRESOURCEW(IDI_REDOZ));
    for (Form form : {Form::quennetmain, Form::quennetID, Form::quennetmain2}) {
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
        RegisterClassExW(&wc);
    }
    WNDCLASSEXW site{};
    site.cbSize = sizeof site;
    site.lpfnWndProc = SiteProc;
    site.hInstance = instance_;
    site.lpszClassName = kSiteClass;
    RegisterClassExW(&site);
}

Win32Toolkit::~Win32Toolkit() {
    for (auto& w : windows_)
        if (w && w->hwnd) DestroyWindow(w->hwnd);
}

bool Win32Toolkit::IsFormWindow(HWND hwnd) const {
    for (const auto& w : windows_)
        if (w && w->hwnd == hwnd) return true;
    return false;
}

// ---- making windows ----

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

Win32Toolkit::Window& Win32Toolkit::Loaded(Form form) {
    Window& w = Made(form);
    if (!w.loaded) {
        w.loaded = true;  // before the handler: it may refer to its own window
        if (sink_) sink_->Load(form);
    }
    return w;
}

void Win32Toolkit::Build(Window& w) {
    const FormSpec& spec = *w.spec;
    // Only the idler window has a taskbar button; the others are tool windows.
    const DWORD exStyle = spec.taskbarButton ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
    w.picture = PictureFor(spec.background);
    w.controls.resize(spec.controls.size());
    for (size_t i = 0; i < spec.controls.size(); ++i) {
        Control& c = w.controls[i];
        c.spec = &spec.controls[i];
        c.id = (c.spec->flags & kDefaultButton) ? IDOK : kFirstControlId + static_cast<int>(i);
        if (c.spec->kind == ControlKind::Line)
            c.rect = {Px(c.spec->ends.from.x), Px(c.spec->ends.from.y), Px(c.spec->ends.to.x), Px(c.spec->ends.to.y)};
        else
            c.rect = {Px(c.spec->place.x), Px(c.spec->place.y), Px(c.spec->place.x + c.spec->place.w),
                      Px(c.spec->place.y + c.spec->place.h)};
        c.caption = Utf8ToCp1252(c.spec->text);
        if (!c.spec->font.face.empty()) c.font = FontFor(c.spec->font);
    }
    w.hwnd = CreateWindowExW(exStyle, ClassName(spec).c_str(), WideFromUtf8(spec.caption).c_str(), WS_POPUP, 0, 0,
                             Px(spec.width), Px(spec.height), nullptr, nullptr, instance_, &w);
    if (!w.hwnd) FailNow("Cannot create the window " + std::string(spec.name) + ".");

    // Child windows are made in tab order: that order is their z-order, which
    // is the order Tab walks.
    std::vector<Control*> children;
    for (auto& c : w.controls)
        if (Takes(c.spec->kind)) children.push_back(&c);
    std::stable_sort(children.begin(), children.end(),
                     [](const Control* x, const Control* y) { return x->spec->tabIndex < y->spec->tabIndex; });
    for (Control* c : children) {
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
        default:
            cls = kSiteClass;
            break;
        }
        const RECT& r = c->rect;
        c->hwnd = CreateWindowExW(childEx, cls, WideFromCp1252(c->caption).c_str(), style, r.left, r.top,
                                  r.right - r.left, r.bottom - r.top, w.hwnd,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(c->id)), instance_, nullptr);
        if (!c->hwnd) FailNow("Cannot create the control " + std::string(c->spec->name) + ".");
        if (c->font) SendMessageW(c->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(c->font), FALSE);
        // Text boxes take text of any length, typed or pasted.
        if (c->spec->kind == ControlKind::TextBox) SendMessageW(c->hwnd, EM_SETLIMITTEXT, 0, 0);
        // A component that cannot be created leaves the site empty; its call
        // then counts as returned (the holder decides).
        if (c->spec->kind == ControlKind::Component)
            c->component = std::make_unique<ChatComponent>(std::string(c->spec->progId).c_str());
    }
}

// ---- looking controls up ----

Win32Toolkit::Control& Win32Toolkit::FindAny(Form form, std::string_view name) {
    Window& w = Loaded(form);
    for (auto& c : w.controls)
        if (c.spec->name == name) return c;
    FailNow("Control not found: " + std::string(name) + ".");
}

Win32Toolkit::Control& Win32Toolkit::Find(Form form, std::string_view name, ControlKind kind) {
    Control& c = FindAny(form, name);
    if (c.spec->kind != kind) FailNow("Wrong kind of control: " + std::string(name) + ".");
    return c;
}

Win32Toolkit::Control* Win32Toolkit::ById(Window& w, int id) {
    for (auto& c : w.controls)
        if (c.id == id) return &c;
    return nullptr;
}

Win32Toolkit::Control* Win32Toolkit::ByHwnd(Window& w, HWND hwnd) {
    for (auto& c : w.controls)
        if (c.hwnd && c.hwnd == hwnd) return &c;
    return nullptr;
}

// ---- toolkit operations ----

void Win32Toolkit::Show(Form form) {
    Window& w = Loaded(form);
    if (!w.shown) {
        w.shown = true;
        RECT r{};
        GetWindowRect(w.hwnd, &r);
        const int width = r.right - r.left, height = r.bottom - r.top;
        const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
        SetWindowPos(w.hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(w.hwnd, SW_SHOW);
    SetForegroundWindow(w.hwnd);
    if (HWND focus = FirstFocus(w)) SetFocus(focus);
}

void Win32Toolkit::Hide(Form form) { ShowWindow(Loaded(form).hwnd, SW_HIDE); }

void Win32Toolkit::Minimize(Form form) { ShowWindow(Loaded(form).hwnd, SW_MINIMIZE); }

double Win32Toolkit::Top(Form form) {
    RECT r{};
    GetWindowRect(Loaded(form).hwnd, &r);
    return PixelsToTwips(r.top, dpi_);
}

void Win32Toolkit::SetTop(Form form, double twips) {
    Window& w = Loaded(form);
    RECT r{};
    GetWindowRect(w.hwnd, &r);
    SetWindowPos(w.hwnd, nullptr, r.left, Px(twips), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

double Win32Toolkit::Width(Form form) {
    RECT r{};
    GetWindowRect(Loaded(form).hwnd, &r);
    return PixelsToTwips(r.right - r.left, dpi_);
}

void Win32Toolkit::EndProgram() { ExitProcess(0); }

void Win32Toolkit::FailProgram(const std::string& message) { FailNow(message); }

void Win32Toolkit::FailNow(const std::string& message) {
    // The message box runs its own message loop: no handler may run from it.
    ending_ = true;
    for (auto& w : windows_)
        if (w && w->hwnd)
            for (auto& c : w->controls)
                if (c.spec->kind == ControlKind::Timer) KillTimer(w->hwnd, static_cast<UINT_PTR>(c.id));
    MessageBoxW(nullptr, WideFromCp1252(message).c_str(), WideFromUtf8(kProgramName).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
    ExitProcess(1);
}

std::string Win32Toolkit::Caption(Form form, std::string_view control) {
    Control& c = FindAny(form, control);
    switch (c.spec->kind) {
    case ControlKind::Label:
        return c.caption;
    case ControlKind::Button:
    case ControlKind::CheckBox: {
        return Cp1252FromWide(WindowText(c.hwnd));
    }
    default:
        FailNow("The control " + std::string(control) + " has no caption.");
    }
}

void Win32Toolkit::SetCaption(Form form, std::string_view control, const std::string& caption) {
    Window& w = Loaded(form);
    Control& c = FindAny(form, control);
    switch (c.spec->kind) {
    case ControlKind::Label:
        c.caption = caption;
        // Labels are drawn by the window: repaint what lies under this one.
        InvalidateRect(w.hwnd, &c.rect, TRUE);
        break;
    case ControlKind::Button:
    case ControlKind::CheckBox:
        SetWindowTextW(c.hwnd, WideFromCp1252(caption).c_str());
        InvalidateRect(c.hwnd, nullptr, TRUE);
        break;
    default:
        FailNow("The control " + std::string(control) + " has no caption.");
    }
}

std::string Win32Toolkit::Text(Form form, std::string_view control) {
    Control& c = Find(form, control, ControlKind::TextBox);
    return Cp1252FromWide(WindowText(c.hwnd));
}

int Win32Toolkit::Value(Form form, std::string_view control) {
    Control& c = Find(form, control, ControlKind::CheckBox);
    return SendMessageW(c.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void Win32Toolkit::SetTimerEnabled(Form form, std::string_view control, bool enabled) {
    Window& w = Loaded(form);
    Control& c = Find(form, control, ControlKind::Timer);
    // SetTimer on a running timer starts its interval afresh.
    if (enabled)
        SetTimer(w.hwnd, static_cast<UINT_PTR>(c.id), static_cast<UINT>(c.spec->intervalMs), nullptr);
    else
        KillTimer(w.hwnd, static_cast<UINT_PTR>(c.id));
}

void Win32Toolkit::InvokeMember(Form form, std::string_view control, std::int32_t dispatchId) {
    Control& c = Find(form, control, ControlKind::Component);
    std::string error;
    if (c.component && !c.component->Invoke(dispatchId, &error)) FailNow(error);
}

void Win32Toolkit::PumpPendingEvents() { Harrow32::PumpWin32Events(); }

// ---- events ----

void Win32Toolkit::DeliverClick(Window& w, std::string_view name) {
    if (sink_ && !ending_) sink_->Click(w.spec->form, name);
}

void Win32Toolkit::DeliverTimer(Window& w, std::string_view name) {
    if (sink_ && !ending_) sink_->Timer(w.spec->form, name);
}

LRESULT CALLBACK Win32Toolkit::FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* w = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!w) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (!w->hwnd) w->hwnd = hwnd;  // messages sent while CreateWindowEx runs
    // No exception may cross into the system's code that called us.
    try {
        return w->toolkit->Handle(*w, message, wParam, lParam);
    } catch (const std::exception& e) {
        w->toolkit->FailNow(e.what());
    } catch (...) {
        w->toolkit->FailNow("Unexpected error.");
    }
}

LRESULT CALLBACK Win32Toolkit::SiteProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The component's place holder: it takes the focus in its turn of Tab.
    if (message == WM_GETDLGCODE) return 0;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT Win32Toolkit::Handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        PaintBackground(w, reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w.hwnd, &ps);
        Paint(w, dc);
        EndPaint(w.hwnd, &ps);
        return 0;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return ControlColour(w, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
        DrawButton(w, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_COMMAND:
        // An owner-drawn button reports the second click of a quick pair as
        // a double click; to the user it is one more click.
        if (HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == BN_DOUBLECLICKED)
            if (Control* c = ById(w, LOWORD(wParam)))
                if (c->spec->kind == ControlKind::Button || c->spec->kind == ControlKind::CheckBox)
                    DeliverClick(w, c->spec->name);
        return 0;
    case DM_GETDEFID:
        // Enter in the window presses its default button, if it has one.
        for (const auto& c : w.controls)
            if (c.spec->flags & kDefaultButton) return MAKELRESULT(c.id, DC_HASDEFID);
        return 0;
    case WM_LBUTTONDBLCLK:
        // The second press of a double click makes no second click.
        w.pressed = -2;
        return 0;
    case WM_LBUTTONDOWN:
        // A click is a press and a release on the same control.
        w.pressed = HitTest(w, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        SetCapture(w.hwnd);
        return 0;
    case WM_LBUTTONUP: {
        const int pressed = w.pressed;
        w.pressed = -2;
        if (GetCapture() == w.hwnd) ReleaseCapture();
        if (pressed == -2) return 0;
        RECT client{};
        GetClientRect(w.hwnd, &client);
        const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (!PtInRect(&client, pt) || HitTest(w, pt) != pressed) return 0;
        DeliverClick(w, pressed < 0 ? std::string_view{} : w.controls[static_cast<size_t>(pressed)].spec->name);
        return 0;
    }
    case WM_CAPTURECHANGED:
        w.pressed = -2;
        return 0;
    case WM_TIMER:
        if (Control* c = ById(w, static_cast<int>(wParam)))
            if (c->spec->kind == ControlKind::Timer) DeliverTimer(w, c->spec->name);
        return 0;
    case WM_ACTIVATE:
        // Keep the focus where the user left it when the window comes back.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(w.hwnd, focus)) w.lastFocus = focus;
        } else if (HWND focus = w.lastFocus ? w.lastFocus : FirstFocus(w)) {
            SetFocus(focus);
        }
        return 0;
    case WM_SETFOCUS:
        if (HWND focus = w.lastFocus ? w.lastFocus : FirstFocus(w)) SetFocus(focus);
        return 0;
    case WM_CLOSE:
        // Closed by the platform's own means (Alt+F4, a taskbar command): the
        // system has no use for its other, hidden windows, so the program
        // ends rather than running on with nothing on the screen.
        ExitProcess(0);
    default:
        return DefWindowProcW(w.hwnd, message, wParam, lParam);
    }
}

// ---- drawing ----

void Win32Toolkit::PaintBackground(Window& w, HDC dc) {
    RECT client{};
    GetClientRect(w.hwnd, &client);
    BITMAP info{};
    if (w.picture && GetObjectW(w.picture, sizeof info, &info)) {
        // At the picture's own size from the top-left corner; the window cuts
        // off the rest.
        BitmapDc source(dc, w.picture);
        BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source.Get(), 0, 0, SRCCOPY);
        ExcludeClipRect(dc, 0, 0, info.bmWidth, info.bmHeight);
    }
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    SelectClipRgn(dc, nullptr);
}

void Win32Toolkit::Paint(Window& w, HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    // Back to front, so that what stands in front is drawn last.
    for (auto it = w.controls.rbegin(); it != w.controls.rend(); ++it) {
        const Control& c = *it;
        if (c.spec->kind == ControlKind::Line) {
            const COLORREF ink = c.spec->fore ? Colour(*c.spec->fore) : GetSysColor(COLOR_WINDOWTEXT);
            PenPtr pen(CreatePen(PS_SOLID, 1, ink));
            Selected use(dc, pen.get());
            MoveToEx(dc, c.rect.left, c.rect.top, nullptr);
            LineTo(dc, c.rect.right, c.rect.bottom);
            SetPixel(dc, c.rect.right, c.rect.bottom, ink);  // LineTo leaves out the end point
        } else if (c.spec->kind == ControlKind::Label && !c.caption.empty()) {
            Selected use(dc, c.font);
            SetTextColor(dc, c.spec->fore ? Colour(*c.spec->fore) : GetSysColor(COLOR_WINDOWTEXT));
            RECT r = c.rect;
            // A label lower than its font's line would cut its letters in
            // half; let the text run down to one whole line.
            TEXTMETRICW tm{};
            if (GetTextMetricsW(dc, &tm) && r.bottom - r.top < tm.tmHeight) r.bottom = r.top + tm.tmHeight;
            const std::wstring text = WideFromCp1252(c.caption);
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
        }
    }
}

void Win32Toolkit::DrawButton(Window& w, const DRAWITEMSTRUCT& item) {
    Control* c = ByHwnd(w, item.hwndItem);
    if (!c) return;
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    // The face is the window's own picture at the button's place.
    if (w.picture) {
        BitmapDc source(dc, w.picture);
        BitBlt(dc, 0, 0, r.right - r.left, r.bottom - r.top, source.Get(), c->rect.left, c->rect.top, SRCCOPY);
    } else {
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    }
    RECT edge = r;
    DrawEdge(dc, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    const std::wstring text = WindowText(c->hwnd);
    Selected use(dc, c->font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor((item.itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    RECT label = r;
    if (pressed) OffsetRect(&label, 1, 1);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (item.itemState & ODS_FOCUS) {
        RECT focus = r;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(dc, &focus);
    }
}

LRESULT Win32Toolkit::ControlColour(Window& w, HDC dc, HWND control) {
    Control* c = ByHwnd(w, control);
    if (!c || !c->spec->back) return DefWindowProcW(w.hwnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                    reinterpret_cast<LPARAM>(control));
    SetBkColor(dc, Colour(*c->spec->back));
    SetTextColor(dc, c->spec->fore ? Colour(*c->spec->fore) : GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(BrushFor(*c->spec->back));
}

// ---- clicks and focus ----

int Win32Toolkit::HitTest(const Window& w, POINT pt) const {
    // Front to back; lines take no clicks and child windows get their own.
    for (size_t i = 0; i < w.controls.size(); ++i) {
        const Control& c = w.controls[i];
        if (c.spec->kind == ControlKind::Label && PtInRect(&c.rect, pt)) return static_cast<int>(i);
    }
    return -1;
}

HWND Win32Toolkit::FirstFocus(const Window& w) const {
    const Control* best = nullptr;
    for (const auto& c : w.controls)
        if (c.hwnd && (!best || c.spec->tabIndex < best->spec->tabIndex)) best = &c;
    return best ? best->hwnd : nullptr;
}

// ---- shared GDI objects ----

HFONT Win32Toolkit::FontFor(const Font& font) {
    for (const auto& f : fonts_)
        if (f.font.face == font.face && f.font.points == font.points && f.font.bold == font.bold)
            return f.handle.get();
    LOGFONTW lf{};
    lf.lfHeight = -static_cast<LONG>(std::lround(font.points * dpi_ / 72.0));
    lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = WideFromUtf8(font.face);
    lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
    fonts_.push_back({font, FontPtr(CreateFontIndirectW(&lf))});
    return fonts_.back().handle.get();
}

HBRUSH Win32Toolkit::BrushFor(Rgb colour) {
    for (const auto& b : brushes_)
        if (b.colour == colour) return b.handle.get();
    brushes_.push_back({colour, BrushPtr(CreateSolidBrush(Colour(colour)))});
    return brushes_.back().handle.get();
}

HBITMAP Win32Toolkit::PictureFor(Picture picture) {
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
    default:
        return nullptr;
    }
}

}  // namespace Redoz
