#pragma once
// The one Win32 event pump of the program: the waits of the automation
// module and the window toolkit's PumpPendingEvents both call it.

namespace Harrow32 {

// Dispatches every message waiting in this thread's queue (keyboard
// navigation through IsDialogMessage, so Tab and Enter work in our windows)
// and returns. When nothing was waiting it gives the processor up until input
// arrives or at most restMs, so a loop that pumps does not burn a core. A
// WM_QUIT is posted again, so the main message loop still ends.
void PumpWin32Events(unsigned long restMs = 1);

// Asks for a 1 ms system timer while it lives, so the pump's short yield
// lasts about 1 ms on Windows and not a whole timer tick. Hold one for the
// program's lifetime in main/WinMain.
class TimerResolution {
public:
    TimerResolution();
    ~TimerResolution();
    TimerResolution(const TimerResolution&) = delete;
    TimerResolution& operator=(const TimerResolution&) = delete;

private:
    bool active_;
};

}  // namespace Harrow32
