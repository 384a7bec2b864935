// How the two waits behave on the real Win32 pump: lateness past the due
// time and the CPU time they use, next to the same waits on a pump that
// spins on PeekMessage, measured in the same run.
//
//   bench_waits [--runs N] [--server-pid PID]
//
// With --server-pid (the wineserver's Unix pid) the wineserver's CPU time
// for each phase is read from /proc through Wine's Z: drive.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "harrow32.h"
#include "win32_platform.h"

namespace {

// The plain alternative: dispatch what is waiting and return at once, so a
// wait polls the clock and the queue as fast as it can.
class SpinningPump : public Harrow32::EventPump {
public:
    void PumpPendingEvents() override {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
};

// Counts the passes of a wait's loop, to show how often a wait wakes.
class CountingPump : public Harrow32::EventPump {
public:
    explicit CountingPump(Harrow32::EventPump& inner) : inner_(inner) {}
    void PumpPendingEvents() override {
        ++count;
        inner_.PumpPendingEvents();
    }
    void PumpPendingEventsUntil(double due) override {
        ++count;
        inner_.PumpPendingEventsUntil(due);
    }
    void WaitBegins() override { inner_.WaitBegins(); }
    void WaitEnds() override { inner_.WaitEnds(); }
    long count = 0;

private:
    Harrow32::EventPump& inner_;
};

double ProcessCpuSeconds() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        ULARGE_INTEGER v;
        v.LowPart = t.dwLowDateTime;
        v.HighPart = t.dwHighDateTime;
        return static_cast<double>(v.QuadPart) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

// utime + stime of a Unix process, or -1 when unreadable.
double ServerCpuSeconds(int pid) {
    if (pid <= 0) return -1;
    char path[64];
    std::snprintf(path, sizeof path, "Z:\\proc\\%d\\stat", pid);
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return -1;
    char buffer[1024] = {};
    std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    buffer[n] = '\0';
    const char* after = std::strrchr(buffer, ')');  // the name may hold blanks
    if (!after) return -1;
    unsigned long long utime = 0, stime = 0;
    // Fields after the name: state(3) ... utime(14) stime(15).
    if (std::sscanf(after + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime, &stime) != 2)
        return -1;
    return static_cast<double>(utime + stime) / 100.0;  // USER_HZ is 100 on Linux
}

double RoundHalfToEven(double seconds) {
    const double below = std::floor(seconds);
    const double fraction = seconds - below;
    if (fraction != 0.5) return fraction < 0.5 ? below : below + 1;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

struct Figures {
    double medianMs = 0, maxMs = 0, wall = 0, cpu = 0, server = -1;
    long pumps = 0;
};

template <typename Wait>
Figures Measure(int runs, int serverPid, CountingPump& counter, Wait wait) {
    Harrow32::Clock& clock = *Harrow32::Bound().clock;
    const long pumpsStart = counter.count;
    std::vector<double> lateness;
    const double wallStart = clock.Seconds();
    const double cpuStart = ProcessCpuSeconds();
    const double serverStart = ServerCpuSeconds(serverPid);
    for (int i = 0; i < runs; ++i) {
        const double start = clock.Seconds();
        const double due = wait(start);
        lateness.push_back((clock.Seconds() - due) * 1000.0);
    }
    Figures f;
    f.wall = clock.Seconds() - wallStart;
    f.pumps = counter.count - pumpsStart;
    f.cpu = ProcessCpuSeconds() - cpuStart;
    if (serverStart >= 0) f.server = ServerCpuSeconds(serverPid) - serverStart;
    std::sort(lateness.begin(), lateness.end());
    const std::size_t m = lateness.size();
    f.medianMs = m % 2 ? lateness[m / 2] : (lateness[m / 2 - 1] + lateness[m / 2]) / 2;
    f.maxMs = lateness.back();
    return f;
}

void Print(const char* pump, const char* wait, int runs, const Figures& f) {
    std::printf("%-8s %-22s runs %3d  lateness median %7.3f ms  max %7.3f ms  cpu %6.3f s of %6.2f s wall "
                "= %5.2f%%  %6.0f pumps/s",
                pump, wait, runs, f.medianMs, f.maxMs, f.cpu, f.wall, 100.0 * f.cpu / f.wall, f.pumps / f.wall);
    if (f.server >= 0) std::printf("  wineserver cpu %6.2f s", f.server);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 20;
    int serverPid = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--server-pid")) serverPid = std::atoi(argv[i + 1]);
    }
    Harrow32::BindWin32Platform();
    Harrow32::Platform real = Harrow32::Bound();
    CountingPump yielding(*real.pump);
    real.pump = &yielding;
    SpinningPump spinningPump;
    CountingPump spinning(spinningPump);
    Harrow32::Platform spin = real;
    spin.pump = &spinning;
    CountingPump* counters[2] = {&yielding, &spinning};

    // A window of our own, so the thread has a queue like the program's.
    HWND window = CreateWindowExW(0, L"STATIC", L"bench", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);

    auto pause = [](double start) {
        Harrow32::PauseSeconds(0.6);
        return start + 0.6;
    };
    auto whole = [](double start) {
        Harrow32::WaitWholeSeconds(1);
        return RoundHalfToEven(start) + 1.0;
    };

    Figures results[2][2];
    const Harrow32::Platform* platforms[2] = {&real, &spin};
    for (int p = 0; p < 2; ++p) {
        Harrow32::Bind(*platforms[p]);
        Harrow32::PauseSeconds(0.05);  // warm-up
        results[p][0] = Measure(runs, serverPid, *counters[p], pause);
        results[p][1] = Measure(runs, serverPid, *counters[p], whole);
    }
    Harrow32::Bind(real);
    DestroyWindow(window);

    const char* names[2] = {"yielding", "spinning"};
    for (int p = 0; p < 2; ++p) {
        Print(names[p], "PauseSeconds(0.6)", runs, results[p][0]);
        Print(names[p], "WaitWholeSeconds(1)", runs, results[p][1]);
    }
    for (int w = 0; w < 2; ++w) {
        const Figures& y = results[0][w];
        const Figures& s = results[1][w];
        const double share = (y.cpu / y.wall) / (s.cpu / s.wall) * 100.0;
        std::printf("%-22s yielding uses %.2f%% of the spinning loop's CPU share (goal <= 5%%); median "
                    "lateness %.3f ms (goal <= 2 ms)",
                    w == 0 ? "PauseSeconds(0.6)" : "WaitWholeSeconds(1)", share, y.medianMs);
        if (y.server >= 0 && s.server > 0) std::printf("; wineserver %.1f%% of spinning", 100.0 * y.server / s.server);
        std::printf("\n");
    }
    return 0;
}
