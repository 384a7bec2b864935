// The window procedure of the three forms: one thin switch that unpacks each
// message and hands it to a named handler. Clicks on what the window draws
// itself are hit-tested against the layout tables; buttons report their own.
#include <windowsx.h>

#include <exception>

#include "hit_test.h"
#include "win32_toolkit.h"

namespace Redoz {
namespace {

POINT MousePoint(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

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
    case WM_PAINT:
        Paint(w);
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return ControlColour(w, message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
        DrawButton(w, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_COMMAND:
        OnCommand(w, LOWORD(wParam), HIWORD(wParam));
        return 0;
    case DM_GETDEFID:
        return OnDefaultButton(w);
    case WM_LBUTTONDBLCLK:
        // The second press of a double click makes no second click.
        w.pressed = -2;
        return 0;
    case WM_LBUTTONDOWN:
        OnButtonDown(w, MousePoint(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(w, MousePoint(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        w.pressed = -2;
        return 0;
    case WM_TIMER:
        OnTimer(w, wParam);
        return 0;
    case WM_ACTIVATE:
        OnActivate(w, LOWORD(wParam));
        return 0;
    case WM_SETFOCUS:
        if (HWND focus = w.lastFocus ? w.lastFocus : FirstFocus(w)) SetFocus(focus);
        return 0;
    case WM_CLOSE:
        // Closed by the platform's own means (Alt+F4, a taskbar command): the
        // system has no use for its other, hidden windows, so the program
        // ends rather than running on with nothing on the screen.
        Win32Toolkit::EndProgram();
    default:
        return DefWindowProcW(w.hwnd, message, wParam, lParam);
    }
}

// ---- clicks ----

void Win32Toolkit::OnCommand(Window& w, int id, UINT code) {
    // An owner-drawn button reports the second click of a quick pair as a
    // double click; to the user it is one more click.
    if (code != BN_CLICKED && code != BN_DOUBLECLICKED) return;
    if (Control* c = ById(w, id))
        if (c->spec->kind == ControlKind::Button || c->spec->kind == ControlKind::CheckBox)
            DeliverClick(w, c->spec->name);
}

LRESULT Win32Toolkit::OnDefaultButton(const Window& w) const {
    // Enter in the window presses its default button, if it has one.
    for (const auto& c : w.controls)
        if (c.spec->flags & kDefaultButton) return MAKELRESULT(c.id, DC_HASDEFID);
    return 0;
}

void Win32Toolkit::OnButtonDown(Window& w, POINT pt) {
    // A click is a press and a release on the same control.
    w.pressed = HitTest(w, pt);
    SetCapture(w.hwnd);
}

void Win32Toolkit::OnButtonUp(Window& w, POINT pt) {
    const int pressed = w.pressed;
    w.pressed = -2;
    if (GetCapture() == w.hwnd) ReleaseCapture();
    if (pressed == -2) return;
    RECT client{};
    GetClientRect(w.hwnd, &client);
    if (!PtInRect(&client, pt) || HitTest(w, pt) != pressed) return;
    DeliverClick(w, pressed < 0 ? std::string_view{} : w.controls[static_cast<size_t>(pressed)].spec->name);
}

int Win32Toolkit::HitTest(const Window& w, POINT pt) const {
    // The pixel's centre in twips, so that the hit agrees with the
    // rectangles as they are drawn in whole pixels.
    const double x = (pt.x + 0.5) * kTwipsPerInch / dpi_, y = (pt.y + 0.5) * kTwipsPerInch / dpi_;
    const ControlSpec* hit = ControlAt(w.spec->form, x, y);
    return hit ? static_cast<int>(hit - w.spec->controls.data()) : -1;
}

void Win32Toolkit::DeliverClick(Window& w, std::string_view name) {
    if (sink_ && !ending_) sink_->Click(w.spec->form, name);
}

// ---- timers ----

void Win32Toolkit::OnTimer(Window& w, UINT_PTR id) {
    if (Control* c = ById(w, static_cast<int>(id)))
        if (c->spec->kind == ControlKind::Timer) DeliverTimer(w, c->spec->name);
}

void Win32Toolkit::DeliverTimer(Window& w, std::string_view name) {
    if (sink_ && !ending_) sink_->Timer(w.spec->form, name);
}

// ---- focus ----

void Win32Toolkit::OnActivate(Window& w, UINT state) {
    // Keep the focus where the user left it when the window comes back.
    if (state == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(w.hwnd, focus)) w.lastFocus = focus;
    } else if (HWND focus = w.lastFocus ? w.lastFocus : FirstFocus(w)) {
        SetFocus(focus);
    }
}

HWND Win32Toolkit::FirstFocus(const Window& w) const {
    const Control* best = nullptr;
    for (const auto& c : w.controls)
        if (c.hwnd && (!best || c.spec->tabIndex < best->spec->tabIndex)) best = &c;
    return best ? best->hwnd : nullptr;
}

}  // namespace Redoz
