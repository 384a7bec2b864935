// Checks the Win32 event pump under a real wait: posted messages and timer
// ticks are handled while PauseSeconds runs, the wait still lasts its time,
// and a WM_QUIT met inside the wait reaches the main loop afterwards with its
// exit code. Prints what it saw; exit 0 when all holds, 1 otherwise.
#include <windows.h>

#include <cstdio>

#include "harrow32.h"
#include "win32_platform.h"

namespace {

constexpr UINT kPing = WM_APP + 1;
int g_pings = 0;
int g_ticks = 0;

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kPing) {
        ++g_pings;
        return 0;
    }
    if (message == WM_TIMER) {
        ++g_ticks;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool Check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    return ok;
}

}  // namespace

int main() {
    Harrow32::BindWin32Platform();
    Harrow32::Clock& clock = *Harrow32::Bound().clock;

    WNDCLASSW wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PumpCheck";
    RegisterClassW(&wc);
    HWND window = CreateWindowExW(0, L"PumpCheck", L"pump check", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  wc.hInstance, nullptr);

    bool ok = true;
    for (int i = 0; i < 3; ++i) PostMessageW(window, kPing, 0, 0);
    SetTimer(window, 1, 50, nullptr);
    double start = clock.Seconds();
    Harrow32::PauseSeconds(0.6);
    double took = clock.Seconds() - start;
    KillTimer(window, 1);
    std::printf("pings %d, ticks %d, wait %.1f ms\n", g_pings, g_ticks, took * 1000);
    ok &= Check(g_pings == 3, "posted messages handled during the wait");
    // About 12 ticks fall due; a pump that only looked at the queue when the
    // wait began and ended would handle at most 2. The upper bound leaves a
    // busy machine half a second and still fails a wait that is that much off.
    ok &= Check(g_ticks >= 3, "timer ticks handled during the wait");
    ok &= Check(took >= 0.6 && took < 1.1, "the wait lasted its time");

    // A quit inside a wait: the wait runs out, then the main loop sees it.
    PostMessageW(window, kPing, 0, 0);
    PostQuitMessage(7);
    start = clock.Seconds();
    Harrow32::PauseSeconds(0.1);
    took = clock.Seconds() - start;
    MSG msg;
    int got = -1;
    for (int i = 0; i < 10 && got != 0; ++i) {  // the main loop: a few more messages may come first
        got = GetMessageW(&msg, nullptr, 0, 0);
        if (got > 0) DispatchMessageW(&msg);
    }
    ok &= Check(took >= 0.1 && took < 0.6, "a wait with a quit pending still lasts its time");
    ok &= Check(g_pings == 4, "the message posted before the quit was handled");
    ok &= Check(got == 0 && msg.message == WM_QUIT && msg.wParam == 7, "the quit reached the main loop with its code");
    DestroyWindow(window);
    return ok ? 0 : 1;
}
