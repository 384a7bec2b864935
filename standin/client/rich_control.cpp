/*
 * Implements a window class whose per-window RichState, a copy of the RoomOutlet plus the typed
 * bytes, is created in WM_NCCREATE from the creation parameters and deleted in WM_NCDESTROY. Text
 * arrives through WM_SETTEXT or WM_CHAR. A carriage return hands the text to SendIntoRoom, which
 * records it in the outlet's transcript, appends a cleaned line to the outlet's list box and
 * empties the control. Paint draws the text with a bar at its end while the control has focus.
 * RegisterRichControl must succeed before CreateRichControl, which passes the outlet through
 * lpCreateParams.
 */
#include "rich_control.h"

#include "transcript.h"

namespace Standin {
namespace {

const char kClassName[] = "RICHCNTL";

struct RichState {
    // Copied from the creation parameters, so the RoomOutlet the caller passes only has to stay
    // valid during CreateWindowExA.
    RoomOutlet outlet;
    std::string text;
};

// Null before WM_NCCREATE stores the state and after WM_NCDESTROY clears it, which is why the
// handlers test the pointer.
RichState* StateOf(HWND window) {
    return reinterpret_cast<RichState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

void SendIntoRoom(HWND window, RichState& state) {
    const std::string message = state.text;
    state.text.clear();
    // The transcript is optional; with none, only the list is updated, and with neither the
    // control just empties.
    if (state.outlet.transcript) state.outlet.transcript->Record(state.outlet.room, message);
    if (state.outlet.shown) {
        const std::string line = "\x9B " + ShownText(message);
        HWND list = state.outlet.shown;
        LRESULT index = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        // LB_ADDSTRING gives a negative value when the line could not be added, so the list
        // scrolls only to a line that exists.
        if (index >= 0) SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        // Long lines can be scrolled to.
        HDC dc = GetDC(list);
        // The list's own font is selected so the measured width matches the drawn line.
        HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)));
        SIZE extent = {};
        GetTextExtentPoint32A(dc, line.c_str(), static_cast<int>(line.size()), &extent);
        SelectObject(dc, oldFont);
        ReleaseDC(list, dc);
        const LRESULT wide = SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0);
        // The scroll width only grows, with 8 pixels of margin: a 300-pixel line on a list at 250
        // sets 308, and a later 200-pixel line leaves it at 308.
        if (extent.cx + 8 > wide) SendMessageA(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent.cx + 8), 0);
    }
    InvalidateRect(window, nullptr, TRUE);
}

void Paint(HWND window, RichState& state) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT area;
    GetClientRect(window, &area);
    FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
    // Text is inset 4 pixels left and right and 3 pixels top and bottom from the filled
    // background.
    InflateRect(&area, -4, -3);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    // The end of the text is what a user types at, so show the caret mark there.
    std::string shown = state.text;
    if (GetFocus() == window) shown += '|';
    // DT_NOPREFIX keeps '&' literal, and DT_WORDBREAK wraps long text inside the inset rectangle.
    DrawTextA(dc, shown.c_str(), static_cast<int>(shown.size()), &area,
              DT_LEFT | DT_TOP | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    EndPaint(window, &ps);
}

LRESULT CALLBACK RichProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    RichState* state = StateOf(window);
    switch (message) {
    case WM_NCCREATE: {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        // Breaking here lets DefWindowProcA answer WM_NCCREATE, so creation continues.
        auto* fresh = new RichState{*static_cast<const RoomOutlet*>(create->lpCreateParams), {}};
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(fresh));
        break;
    }
    case WM_NCDESTROY:
        delete state;
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        break;
    case WM_SETTEXT:
        if (!state) break;
        // Returning TRUE without DefWindowProcA keeps the text only in the state, where WM_GETTEXT
        // and WM_GETTEXTLENGTH read it.
        state->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    case WM_GETTEXTLENGTH:
        return state ? static_cast<LRESULT>(state->text.size()) : 0;
    case WM_GETTEXT: {
        if (!state || wParam == 0 || !lParam) return 0;
        // wParam counts the terminator: with wParam 5 and the text "hello world", 4 bytes "hell"
        // are copied and 4 is returned.
        const std::size_t room = static_cast<std::size_t>(wParam) - 1;
        const std::size_t n = state->text.size() < room ? state->text.size() : room;
        char* out = reinterpret_cast<char*>(lParam);
        state->text.copy(out, n);
        out[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_CHAR:
        if (!state) return 0;
        if (wParam == '\r') {
            SendIntoRoom(window, *state);
        } else if (wParam == '\b') {
            if (!state->text.empty()) state->text.pop_back();
            InvalidateRect(window, nullptr, TRUE);
        } else if (wParam >= 0x20) {
            state->text += static_cast<char>(wParam);
            InvalidateRect(window, nullptr, TRUE);
        }
        return 0;
    case WM_GETDLGCODE:
        // Asking for all keys keeps a dialog from taking Enter for its own navigation, so the
        // carriage return reaches WM_CHAR.
        return DLGC_WANTCHARS | DLGC_WANTALLKEYS;
    case WM_LBUTTONDOWN:
        SetFocus(window);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_ERASEBKGND:
        // Paint fills the whole client area itself, so the background is not erased a second time.
        return 1;
    case WM_PAINT:
        if (!state) break;
        Paint(window, *state);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

bool RegisterRichControl(HINSTANCE instance) {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = RichProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_IBEAM);
    wc.lpszClassName = kClassName;
    return RegisterClassExA(&wc) != 0;
}

HWND CreateRichControl(HWND parent, int id, const RoomOutlet& outlet, int x, int y, int width, int height) {
    // The id travels in the HMENU slot, as child windows require; the result is null if the class
    // was never registered.
    return CreateWindowExA(WS_EX_CLIENTEDGE, kClassName, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, y, width,
                           height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE)),
                           const_cast<RoomOutlet*>(&outlet));
}

// A tag runs from '<' to the next '>': "a<b>c" shows "ac", "a<b" stays "a<b" because no '>'
// follows, and "x\ny" becomes "x y".
std::string ShownText(const std::string& message) {
    std::string shown;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const char c = message[i];
        const std::size_t close = c == '<' ? message.find('>', i) : std::string::npos;
        if (close != std::string::npos) {  // a tag: the client would format, we drop it
            i = close;
            continue;
        }
        // The unsigned cast keeps bytes 0x80 and up from turning negative and being blanked.
        shown += (static_cast<unsigned char>(c) < 0x20) ? ' ' : c;
    }
    return shown;
}

}  // namespace Standin
