#include "win32_pump.h"

#include <mmsystem.h>

#include <utility>

namespace Harrow32 {
namespace {

std::function<bool(HWND)>& OwnWindows() {
    static std::function<bool(HWND)> isOwn;
    return isOwn;
}

// Holds that timeBeginPeriod granted and no timeEndPeriod has given back yet
// (only the user-interface thread waits).
int g_fineTimerHolds = 0;

}  // namespace

void SetOwnWindows(std::function<bool(HWND root)> isOwn) { OwnWindows() = std::move(isOwn); }

void DispatchWin32Message(MSG& msg) {
    // Our windows are plain windows, not dialogs; IsDialogMessage against
    // the message's top-level window still gives them Tab, Enter, Escape.
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    const auto& isOwn = OwnWindows();
    if (root && isOwn && isOwn(root) && IsDialogMessageW(root, &msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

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
            // The program itself ends with ExitProcess and never posts a
            // quit, but the automation module's waits may run under any
            // main loop that ends on one (the pump check's does): taken off
            // the queue here, it would be lost and that loop would never
            // end. So leave it for the main loop, and do not spin on it
            // while the wait runs out.
            PostQuitMessage(static_cast<int>(msg.wParam));
            Sleep(1);
            return;
        }
        DispatchWin32Message(msg);
    }
}

void HoldFineTimer() {
    if (timeBeginPeriod(1) == TIMERR_NOERROR) ++g_fineTimerHolds;
}

void ReleaseFineTimer() {
    if (g_fineTimerHolds == 0) return;
    --g_fineTimerHolds;
    timeEndPeriod(1);
}

void ReleaseAllFineTimers() {
    while (g_fineTimerHolds > 0) ReleaseFineTimer();
}

}  // namespace Harrow32
