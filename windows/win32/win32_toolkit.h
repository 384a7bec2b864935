#pragma once
// The window toolkit on Win32: real windows built from the layout tables.
// Window classes carry the forms' names ("quennetmain", "quennetID",
// "quennetmain2") so that tests and tools can find them.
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
    explicit Win32Toolkit(HINSTANCE instance);
    ~Win32Toolkit() override;
    Win32Toolkit(const Win32Toolkit&) = delete;
    Win32Toolkit& operator=(const Win32Toolkit&) = delete;

    // Where events go; set once, before the first window is shown.
    void SetSink(EventSink* sink) { sink_ = sink; }

    // True for the windows of the three forms.
    bool IsFormWindow(HWND hwnd) const;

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

    static LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SiteProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // FailProgram's work, callable where the compiler must know it ends.
    [[noreturn]] void FailNow(const std::string& message);
    LRESULT Handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam);

    // The window of a form, made (and loaded) on first reference.
    Window& Loaded(Form form);
    Window& Made(Form form);
    void Build(Window& w);
    Control& Find(Form form, std::string_view name, ControlKind kind);
    Control& FindAny(Form form, std::string_view name);
    Control* ById(Window& w, int id);
    Control* ByHwnd(Window& w, HWND hwnd);

    void PaintBackground(Window& w, HDC dc);
    void Paint(Window& w, HDC dc);
    void DrawButton(Window& w, const DRAWITEMSTRUCT& item);
    LRESULT ControlColour(Window& w, HDC dc, HWND control);
    int HitTest(const Window& w, POINT pt) const;
    HWND FirstFocus(const Window& w) const;

    void DeliverClick(Window& w, std::string_view name);
    void DeliverTimer(Window& w, std::string_view name);

    int Px(double twips) const { return TwipsToPixels(twips, dpi_); }
    HFONT FontFor(const Font& font);
    HBRUSH BrushFor(Rgb colour);
    HBITMAP PictureFor(Picture picture);

    HINSTANCE instance_;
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
