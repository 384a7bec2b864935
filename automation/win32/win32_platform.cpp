#include "win32_platform.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "win32_pump.h"

namespace Harrow32 {
namespace {
HWND Hwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle Handle(HWND window) { return reinterpret_cast<WindowHandle>(window); }
}  // namespace

WindowHandle User32WindowFunctions::FindWindowA(const char* className, const char* title) {
    return Handle(::FindWindowA(className, title));
}

WindowHandle User32WindowFunctions::FindWindowExA(WindowHandle parent, WindowHandle after,
                                                  const char* className, const char* title) {
    // user32 reads parent 0 as "the desktop" and would search the top-level
    // windows; a missing parent must find nothing.
    if (parent == 0) return 0;
    return Handle(::FindWindowExA(Hwnd(parent), Hwnd(after), className, title));
}

int User32WindowFunctions::GetWindowTextLengthA(WindowHandle window) {
    if (window == 0) return 0;
    return ::GetWindowTextLengthA(Hwnd(window));
}

int User32WindowFunctions::GetWindowTextA(WindowHandle window, char* buffer, int size) {
    if (window == 0) {
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return ::GetWindowTextA(Hwnd(window), buffer, size);
}

std::intptr_t User32WindowFunctions::SendMessageA(WindowHandle window, unsigned message,
                                                  std::uintptr_t wParam, std::intptr_t lParam) {
    if (window == 0) return 0;  // never a broadcast or a message to nobody
    return ::SendMessageA(Hwnd(window), message, wParam, lParam);
}

bool User32WindowFunctions::SendMessageTimeoutA(WindowHandle window, unsigned message,
                                                std::uintptr_t wParam, std::intptr_t lParam,
                                                unsigned timeoutMs, std::intptr_t* result) {
    constexpr UINT kFlags = SMTO_ABORTIFHUNG | SMTO_NORMAL;
    DWORD_PTR answer = 0;
    bool answered = false;
    if (window != 0) {
        // Wine 8 ignores the time-out of an ANSI WM_GETTEXTLENGTH to a window
        // of another program that stopped answering: the call never returns.
        // The wide form keeps its time-out, so it asks first whether the
        // window answers at all; its count is not used, because it counts
        // characters, and under a double-byte code page a text has more bytes.
        const HWND hwnd = Hwnd(window);
        const bool answers =
            message != WM_GETTEXTLENGTH || ::SendMessageTimeoutW(hwnd, message, 0, 0, kFlags, timeoutMs, &answer) != 0;
        answered = answers && ::SendMessageTimeoutA(hwnd, message, wParam, lParam, kFlags, timeoutMs, &answer) != 0;
    }
    if (result) *result = answered ? static_cast<std::intptr_t>(answer) : 0;
    return answered;
}

PerformanceCounterClock::PerformanceCounterClock() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    frequency_ = frequency.QuadPart;
}

double PerformanceCounterClock::Seconds() {
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    // Whole seconds and the remainder apart, so the fraction keeps full
    // precision however long the machine has been up.
    long long whole = count.QuadPart / frequency_;
    long long rest = count.QuadPart % frequency_;
    return static_cast<double>(whole) + static_cast<double>(rest) / static_cast<double>(frequency_);
}

void Win32EventPump::PumpPendingEvents() { PumpWin32Events(); }

void Win32EventPump::PumpPendingEventsUntil(double due) {
    // Input and timers end the rest at once, so a handler runs as promptly as
    // in a spin; the cap only bounds a rest on a clock that misbehaves.
    constexpr double kLongestRestMs = 100;
    const double leftMs = std::floor((due - clock_.Seconds()) * 1000);
    PumpWin32Events(static_cast<DWORD>(std::clamp(leftMs, 0.0, kLongestRestMs)));
}

void Win32EventPump::WaitBegins() { HoldFineTimer(); }

void Win32EventPump::WaitEnds() { ReleaseFineTimer(); }

Platform BindWin32Platform() {
    static User32WindowFunctions windows;
    static PerformanceCounterClock clock;
    static Win32EventPump pump(clock);
    Platform platform;
    platform.windows = &windows;
    platform.clock = &clock;
    platform.pump = &pump;
    return Bind(platform);
}

}  // namespace Harrow32
