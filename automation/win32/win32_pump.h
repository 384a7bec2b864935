#pragma once
// The one Win32 event pump of the program: the waits of the automation
// module and the window toolkit's PumpPendingEvents both call it, and the
// program's main loop hands each message on with the same step.
#include <windows.h>

#include <functional>

namespace Harrow32 {

// Names the program's own top-level windows: theirs are the keys that go
// through IsDialogMessage, so Tab, Enter and Escape work in them as in a
// dialog box. Any other window of the thread gets its messages translated
// and dispatched as they come. Set once by whoever makes those windows;
// an empty function (the default) names none.
void SetOwnWindows(std::function<bool(HWND root)> isOwn);

// The one step of every message loop of the program: hands one message to
// its window, through IsDialogMessage for the program's own windows.
void DispatchWin32Message(MSG& msg);

// Dispatches every message waiting in this thread's queue and returns. When
// nothing was waiting it gives the processor up until input arrives or at
// most restMs, so a loop that pumps does not burn a core. A WM_QUIT is
// posted again, so the main message loop still ends.
void PumpWin32Events(unsigned long restMs = 1);

// The 1 ms system timer, asked for only while a wait runs: its short rests
// in the pump then end about on time on Windows rather than a whole timer
// tick (about 15.6 ms) late, while a program that is not waiting leaves the
// machine's timer as it found it. Each hold is one timeBeginPeriod(1); a wait
// run inside another wait holds one more.
void HoldFineTimer();
// Gives back one hold, if any is held.
void ReleaseFineTimer();
// Gives back every hold. For ending the program, which may happen inside a
// wait whose own release then never runs.
void ReleaseAllFineTimers();

}  // namespace Harrow32
