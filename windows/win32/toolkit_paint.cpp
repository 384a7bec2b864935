// Painting: the window's picture as background, the labels and lines the
// window draws itself, the owner-drawn buttons and the colours of the
// controls that draw themselves.
#include "text_boundary.h"
#include "win32_toolkit.h"

namespace Redoz {
namespace {

COLORREF Colour(Rgb c) { return RGB(c.r, c.g, c.b); }

// The text or line colour of a row: its own, else the default.
COLORREF Ink(const ControlSpec& spec) { return spec.fore ? Colour(*spec.fore) : GetSysColor(COLOR_WINDOWTEXT); }

}  // namespace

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

void Win32Toolkit::Paint(Window& w) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w.hwnd, &ps);
    SetBkMode(dc, TRANSPARENT);
    // Back to front, so that what stands in front is drawn last.
    for (auto it = w.controls.rbegin(); it != w.controls.rend(); ++it) {
        const Control& c = *it;
        if (c.spec->kind == ControlKind::Line) {
            const COLORREF ink = Ink(*c.spec);
            PenPtr pen(CreatePen(PS_SOLID, 1, ink));
            Selected use(dc, pen.get());
            MoveToEx(dc, c.rect.left, c.rect.top, nullptr);
            LineTo(dc, c.rect.right, c.rect.bottom);
            SetPixel(dc, c.rect.right, c.rect.bottom, ink);  // LineTo leaves out the end point
        } else if (c.spec->kind == ControlKind::Label && !c.caption.empty()) {
            Selected use(dc, c.font);
            SetTextColor(dc, Ink(*c.spec));
            RECT r = c.rect;
            // A label lower than its font's line would cut its letters in
            // half; let the text run down to one whole line.
            TEXTMETRICW tm{};
            if (GetTextMetricsW(dc, &tm) && r.bottom - r.top < tm.tmHeight) r.bottom = r.top + tm.tmHeight;
            const std::wstring text = WideFromCp1252(c.caption);
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
        }
    }
    EndPaint(w.hwnd, &ps);
}

bool Win32Toolkit::InspectLabel(Form form, std::string_view name, DrawnLabel& out) const {
    const auto& w = windows_[static_cast<size_t>(form)];
    if (!w) return false;
    for (const auto& c : w->controls) {
        if (c.spec->kind != ControlKind::Label || c.spec->name != name) continue;
        out.rect = c.rect;
        out.font = c.font;
        out.ink = Ink(*c.spec);
        out.text = WideFromCp1252(c.caption);
        return true;
    }
    return false;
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

LRESULT Win32Toolkit::ControlColour(Window& w, UINT message, HDC dc, HWND control) {
    Control* c = ByHwnd(w, control);
    // Controls without a colour of their own keep the platform's.
    if (!c || !c->spec->back)
        return DefWindowProcW(w.hwnd, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
    SetBkColor(dc, Colour(*c->spec->back));
    SetTextColor(dc, Ink(*c->spec));
    return reinterpret_cast<LRESULT>(BrushFor(*c->spec->back));
}

}  // namespace Redoz
