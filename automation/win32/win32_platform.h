#pragma once
// The real seams of the automation module: user32's A functions, the
// performance counter as the steady clock, and the Win32 event pump.
#include "platform.h"

namespace Harrow32 {

// Reads and sends that can time out use SMTO_ABORTIFHUNG | SMTO_NORMAL; the
// length question goes first in its wide form, only to learn whether the
// window answers (see SendMessageTimeoutA).
class User32WindowFunctions : public WindowFunctions {
public:
    WindowHandle FindWindowA(const char* className, const char* title) override;
    WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after, const char* className,
                               const char* title) override;
    int GetWindowTextLengthA(WindowHandle window) override;
    int GetWindowTextA(WindowHandle window, char* buffer, int size) override;
    std::intptr_t SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wParam,
                               std::intptr_t lParam) override;
    bool SendMessageTimeoutA(WindowHandle window, unsigned message, std::uintptr_t wParam,
                             std::intptr_t lParam, unsigned timeoutMs, std::intptr_t* result) override;
};

// QueryPerformanceCounter in seconds.
class PerformanceCounterClock : public Clock {
public:
    PerformanceCounterClock();
    double Seconds() override;

private:
    long long frequency_;
};

class Win32EventPump : public EventPump {
public:
    explicit Win32EventPump(Clock& clock) : clock_(clock) {}
    void PumpPendingEvents() override;
    // Rests in whole milliseconds up to the wait's due time; the last
    // fraction of a millisecond is polled, so the wait still ends on time.
    void PumpPendingEventsUntil(double due) override;
    // A running wait holds the fine system timer.
    void WaitBegins() override;
    void WaitEnds() override;

private:
    Clock& clock_;
};

// Binds the three real seams (one instance each, made on first call);
// returns the previous binding.
Platform BindWin32Platform();

}  // namespace Harrow32
