#include "win32_pump.h"

#include <windows.h>
#include <mmsystem.h>

namespace Harrow32 {

void PumpWin32Events() {
    MSG msg;
    bool any = false;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        any = true;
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
    if (!any) MsgWaitForMultipleObjectsEx(0, nullptr, 1, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

TimerResolution::TimerResolution() : active_(timeBeginPeriod(1) == TIMERR_NOERROR) {}

TimerResolution::~TimerResolution() {
    if (active_) timeEndPeriod(1);
}

}  // namespace Harrow32
