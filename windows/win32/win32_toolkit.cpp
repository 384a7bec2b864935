// The toolkit operations the window logic calls: show, hide, minimise, top
// and width, captions, texts, the check box, the timer, the hosted
// component, the pump, and the program's two ends.
#include "win32_toolkit.h"

#include "chat_component.h"
#include "text_boundary.h"
#include "win32_pump.h"

namespace Redoz {
namespace {

constexpr char kProgramName[] = "Quennet Redoz";

}  // namespace

// ---- looking controls up ----

Win32Toolkit::Control& Win32Toolkit::FindAny(Form form, std::string_view name) {
    Window& w = Made(form);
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

// The text of one of our own child windows, as the platform holds it.
std::wstring Win32Toolkit::WindowText(HWND hwnd) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// ---- windows ----

void Win32Toolkit::Show(Form form) {
    Window& w = Made(form);
    if (!w.loaded) {
        w.loaded = true;  // before the handler: it may refer to its own window
        if (sink_) sink_->Load(form);
    }
    if (!w.shown) {
        w.shown = true;
        RECT r{};
        GetWindowRect(w.hwnd, &r);
        const int width = r.right - r.left, height = r.bottom - r.top;
        const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
        SetWindowPos(w.hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The focus goes in while the window is still hidden: a key pressed the
    // moment it appears already has its place. Activation restores it from
    // lastFocus, so that one says the same.
    if (HWND focus = FirstFocus(w)) {
        w.lastFocus = focus;
        SetFocus(focus);
    }
    ShowWindow(w.hwnd, SW_SHOW);
    SetForegroundWindow(w.hwnd);
}

void Win32Toolkit::Hide(Form form) { ShowWindow(Made(form).hwnd, SW_HIDE); }

void Win32Toolkit::Minimize(Form form) { ShowWindow(Made(form).hwnd, SW_MINIMIZE); }

double Win32Toolkit::Top(Form form) {
    RECT r{};
    GetWindowRect(Made(form).hwnd, &r);
    return PixelsToTwips(r.top, dpi_);
}

void Win32Toolkit::SetTop(Form form, double twips) {
    Window& w = Made(form);
    RECT r{};
    GetWindowRect(w.hwnd, &r);
    SetWindowPos(w.hwnd, nullptr, r.left, Px(twips), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

double Win32Toolkit::Width(Form form) {
    RECT r{};
    GetWindowRect(Made(form).hwnd, &r);
    return PixelsToTwips(r.right - r.left, dpi_);
}

// ---- the program's ends ----

void Win32Toolkit::EndProgram() {
    // The end may come inside a wait, which then never gives its hold back.
    Harrow32::ReleaseAllFineTimers();
    ExitProcess(0);
}

void Win32Toolkit::FailProgram(const std::string& message) { FailNow(message); }

void Win32Toolkit::FailNow(const std::string& message) {
    // The message box runs its own message loop: no handler may run from it.
    ending_ = true;
    for (auto& w : windows_)
        if (w && w->hwnd)
            for (auto& c : w->controls)
                if (c.spec->kind == ControlKind::Timer) KillTimer(w->hwnd, static_cast<UINT_PTR>(c.id));
    // A wait the failure cut short keeps no fine timer while the box stands.
    Harrow32::ReleaseAllFineTimers();
    MessageBoxW(nullptr, WideFromCp1252(message).c_str(), WideFromUtf8(kProgramName).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
    ExitProcess(1);
}

void Win32Toolkit::FailCall(const char* call, const char* subject, std::string_view name) {
    const DWORD error = GetLastError();  // first, before another call sets it
    std::string message = std::string(call) + " failed for " + subject + " " + std::string(name);
    const std::string why = SystemMessage(error);
    message += why.empty() ? " (error " + std::to_string(error) + ")." : ": " + why + ".";
    FailNow(message);
}

// ---- control properties ----

std::string Win32Toolkit::Caption(Form form, std::string_view control) {
    Control& c = FindAny(form, control);
    switch (c.spec->kind) {
    case ControlKind::Label:
        return c.caption;
    case ControlKind::Button:
    case ControlKind::CheckBox:
        return Cp1252FromWide(WindowText(c.hwnd));
    default:
        FailNow("The control " + std::string(control) + " has no caption.");
    }
}

void Win32Toolkit::SetCaption(Form form, std::string_view control, const std::string& caption) {
    Window& w = Made(form);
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
    Window& w = Made(form);
    Control& c = Find(form, control, ControlKind::Timer);
    const auto id = static_cast<UINT_PTR>(c.id);
    if (!enabled) {
        KillTimer(w.hwnd, id);
        return;
    }
    // SetTimer on a running timer starts its interval afresh.
    const UINT interval = timerIntervalMs_ ? timerIntervalMs_ : static_cast<UINT>(c.spec->intervalMs);
    if (!SetTimer(w.hwnd, id, interval, nullptr)) FailCall("SetTimer", "the timer", c.spec->name);
}

// ---- the hosted component and the pump ----

void Win32Toolkit::InvokeMember(Form form, std::string_view control, std::int32_t dispatchId) {
    Control& c = Find(form, control, ControlKind::Component);
    std::string error;
    if (c.component && !c.component->Invoke(dispatchId, &error)) FailNow(error);
}

void Win32Toolkit::PumpPendingEvents() { Harrow32::PumpWin32Events(); }

}  // namespace Redoz
