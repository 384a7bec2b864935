// Start-up time: from CreateProcess to the first window of a class being
// visible, for each program given, alternating between them so that both see
// the same machine. Prints each run and the median per program.
//
//   bench_startup RUNS OUT-FILE EXE CLASS [EXE CLASS]...
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double Now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Target {
    std::wstring exe;
    std::wstring cls;
    std::vector<double> ms;
};

// -1 when the window did not appear within 30 s.
double TimeOne(const Target& t) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring command = L"\"" + t.exe + L"\"";
    const double start = Now();
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return -1;
    double elapsed = -1;
    while (Now() - start < 30) {
        HWND h = FindWindowW(t.cls.c_str(), nullptr);
        if (h && IsWindowVisible(h)) {
            elapsed = (Now() - start) * 1000;
            break;
        }
        Sleep(0);
    }
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    Sleep(200);  // let the windows go before the next start
    return elapsed;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc < 5 || (argc - 3) % 2) return 2;
    const int runs = _wtoi(argv[1]);
    FILE* out = _wfopen(argv[2], L"w");
    if (!out) return 2;
    std::vector<Target> targets;
    for (int i = 3; i + 1 < argc; i += 2) targets.push_back({argv[i], argv[i + 1], {}});

    for (auto& t : targets) TimeOne(t);  // warm the file cache; not counted
    for (int r = 0; r < runs; ++r)
        for (auto& t : targets) {
            const double ms = TimeOne(t);
            if (ms < 0) {
                std::fwprintf(out, L"%ls: window %ls did not appear\n", t.exe.c_str(), t.cls.c_str());
                std::fclose(out);
                return 1;
            }
            t.ms.push_back(ms);
        }
    for (const auto& t : targets) {
        std::fwprintf(out, L"%ls runs(ms):", t.cls.c_str());
        for (double ms : t.ms) std::fwprintf(out, L" %.1f", ms);
        std::fwprintf(out, L"\n%ls median_ms: %.1f\n", t.cls.c_str(), Median(t.ms));
    }
    std::fclose(out);
    LocalFree(argv);
    return 0;
}
