#pragma once
// The window toolkit on Win32: real windows built from the layout tables.
// Window classes carry the forms' names ("quennetmain", "quennetID",
// "quennetmain2") so that tests and tools can find them.
//
// One class, four files, one concern each:
//   toolkit_make.cpp      window classes, making windows and controls, and
//                         the fonts, brushes and pictures they share
//   win32_toolkit.cpp     the toolkit operations the window logic calls
//   toolkit_proc.cpp      the window procedure: clicks, keys, focus, timers
//   toolkit_paint.cpp     painting: background, labels, lines, buttons
#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gdi.h"
#include "layout.h"
#include "toolkit.h"

namespace Redoz {

class ChatComponent;

class Win32Toolkit : public Toolkit {
public:
    // timerIntervalMs: when not 0, every timer runs at this interval instead
    // of its table's; only the toolkit's own check sets it, so that it need
    // not wait a minute for a tick.
    explicit Win32Toolkit(HINSTANCE instance, unsigned timerIntervalMs = 0);
    ~Win32Toolkit() override;
    Win32Toolkit(const Win32Toolkit&) = delete;
    Win32Toolkit& operator=(const Win32Toolkit&) = delete;

    // Where events go; set once, before the first window is shown.
    void SetSink(EventSink* sink) { sink_ = sink; }

    void Show(Form form) override;
    void Hide(Form form) override;
    void Minimize(Form form) override;
    double Top(Form form) override;
    void SetTop(Form form, double twips) override;
    double Width(Form form) override;
    [[noreturn]] void EndProgram() override;
    [[noreturn]] void FailProgram(const std::string& message) override;
    std::string Caption(Form form, std::string_view control) override;
    void SetCaption(Form form, std::string_view control, const std::string& caption) override;
    std::string Text(Form form, std::string_view control) override;
    int Value(Form form, std::string_view control) override;
    void SetTimerEnabled(Form form, std::string_view control, bool enabled) override;
    void InvokeMember(Form form, std::string_view control, std::int32_t dispatchId) override;
    void PumpPendingEvents() override;

    // A label as its window draws it, for checks from inside the process
    // (labels have no window of their own). Read only: false when the form
    // is not made yet or has no label of that name.
    struct DrawnLabel {
        RECT rect{};  // pixels, inside the window
        HFONT font = nullptr;
        COLORREF ink = 0;
        std::wstring text;
    };
    bool InspectLabel(Form form, std::string_view name, DrawnLabel& out) const;

private:
    struct Control {
        const ControlSpec* spec = nullptr;
        int id = 0;            // child window id, timer id
        RECT rect{};           // pixels, inside the window
        HWND hwnd = nullptr;   // buttons, text boxes, the check box, the component's site
        HFONT font = nullptr;  // shared, owned by the toolkit
        std::string caption;   // labels: Windows-1252
        std::unique_ptr<ChatComponent> component;
    };
    struct Window {
        Win32Toolkit* toolkit = nullptr;
        const FormSpec* spec = nullptr;
        HWND hwnd = nullptr;
        HBITMAP picture = nullptr;
        HWND lastFocus = nullptr;
        std::vector<Control> controls;  // front to back, as in the table
        bool loaded = false;
        bool shown = false;
        int pressed = -2;  // control index under the button press; -1 the window; -2 none
    };

    // Making windows and controls (toolkit_make.cpp). A window is made on
    // its first reference; only Show loads it.
    void RegisterClasses();
    bool IsFormWindow(HWND hwnd) const;  // the pump's test for our own windows
    Window& Made(Form form);
    void Build(Window& w);
    void MakeChildren(Window& w);
    HFONT FontFor(const Font& font);
    HBRUSH BrushFor(Rgb colour);
    HBITMAP PictureFor(Picture picture);

    // Looking controls up and failing (win32_toolkit.cpp).
    Control& Find(Form form, std::string_view name, ControlKind kind);
    Control& FindAny(Form form, std::string_view name);
    Control* ById(Window& w, int id);
    Control* ByHwnd(Window& w, HWND hwnd);
    static std::wstring WindowText(HWND hwnd);
    // FailProgram's work, callable where the compiler must know it ends.
    [[noreturn]] void FailNow(const std::string& message);
    // Ends the program for a system call that failed, naming the call, what
    // it was for and the system's own text for the error.
    [[noreturn]] void FailCall(const char* call, const char* subject, std::string_view name);

    // The window procedure and input (toolkit_proc.cpp).
    static LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SiteProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(Window& w, int id, UINT code);
    void OnButtonDown(Window& w, POINT pt);
    void OnButtonUp(Window& w, POINT pt);
    void OnTimer(Window& w, UINT_PTR id);
    void OnActivate(Window& w, UINT state);
    LRESULT OnDefaultButton(const Window& w) const;
    int HitTest(const Window& w, POINT pt) const;
    HWND FirstFocus(const Window& w) const;
    void DeliverClick(Window& w, std::string_view name);
    void DeliverTimer(Window& w, std::string_view name);

    // Painting (toolkit_paint.cpp).
    void PaintBackground(Window& w, HDC dc);
    void Paint(Window& w);
    void DrawButton(Window& w, const DRAWITEMSTRUCT& item);
    LRESULT ControlColour(Window& w, UINT message, HDC dc, HWND control);

    int Px(double twips) const { return TwipsToPixels(twips, dpi_); }

    HINSTANCE instance_;
    unsigned timerIntervalMs_;
    EventSink* sink_ = nullptr;
    int dpi_ = 96;
    bool ending_ = false;  // set once the program is on its way out
    std::array<std::unique_ptr<Window>, 3> windows_;

    struct CachedFont {
        Font font;
        FontPtr handle;
    };
    struct CachedBrush {
        Rgb colour;
        BrushPtr handle;
    };
    std::vector<CachedFont> fonts_;
    std::vector<CachedBrush> brushes_;
    BitmapPtr splash_;
    BitmapPtr background_;
};

}  // namespace Redoz
