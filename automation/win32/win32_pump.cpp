#include "win32_pump.h"

#include <windows.h>
#include <mmsystem.h>

namespace Harrow32 {

void PumpWin32Events(unsigned long restMs) {
    // One look at the queue that also yields: returns at once when anything
    // is waiting, otherwise when input arrives or the short yield is over.
    // Under Wine every queue call is a round trip to the server, so the idle
    // pass makes just this one.
    const DWORD woke = MsgWaitForMultipleObjectsEx(0, nullptr, restMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woke == WAIT_TIMEOUT) return;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Someone ended the program inside a wait: leave the quit for the
            // main loop, and do not spin on it while the wait runs out.
            PostQuitMessage(static_cast<int>(msg.wParam));
            Sleep(1);
            return;
        }
        // Our windows are plain windows, not dialogs; IsDialogMessage against
        // the message's top-level window still gives them Tab, Enter, Escape.
        HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
        if (root && IsDialogMessageW(root, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

TimerResolution::TimerResolution() : active_(timeBeginPeriod(1) == TIMERR_NOERROR) {}

TimerResolution::~TimerResolution() {
    if (active_) timeEndPeriod(1);
}

}  // namespace Harrow32
