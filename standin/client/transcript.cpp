/*
 * Appends one record per message to a file opened by Open, stamping each with wall-clock
 * milliseconds from UnixMilliseconds and the performance counter from CounterSeconds. Until Open
 * succeeds with a non-empty path, file_ stays null and Record does nothing. The destructor closes
 * the handle.
 */
#include "transcript.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace Standin {
namespace {

// Milliseconds since 1970-01-01 UTC.
unsigned long long UnixMilliseconds() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER ticks;  // 100 ns since 1601-01-01
    ticks.LowPart = now.dwLowDateTime;
    ticks.HighPart = now.dwHighDateTime;
    // The gap between the 1601 and 1970 epochs in 100 ns ticks; dividing by 10000 then turns ticks
    // into milliseconds.
    constexpr unsigned long long kEpochDifference = 116444736000000000ULL;
    return (ticks.QuadPart - kEpochDifference) / 10000ULL;
}

// The performance counter in seconds, with six decimals: the program's clock.
std::string CounterSeconds() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    char text[40];
    // Whole and fractional seconds are computed separately in integers: count 12345678 at
    // frequency 10000000 gives "1.234567".
    std::snprintf(text, sizeof text, "%lld.%06lld", count.QuadPart / frequency.QuadPart,
                  count.QuadPart % frequency.QuadPart * 1000000 / frequency.QuadPart);
    return text;
}

}  // namespace

Transcript::~Transcript() {
    if (file_) CloseHandle(static_cast<HANDLE>(file_));
}

bool Transcript::Open(const std::string& path) {
    if (path.empty()) return true;
    // FILE_APPEND_DATA makes each write land at the end, and OPEN_ALWAYS keeps earlier records
    // instead of truncating.
    HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    file_ = file;
    return true;
}

void Transcript::Record(int room, const std::string& message) {
    if (!file_) return;
    const std::string counter = CounterSeconds();
    const unsigned long long ms = UnixMilliseconds();
    char header[128];
    // With 5123 ms, room 2, counter "1.234567" and a 5-byte message, the header is "5.123 2
    // 1.234567 5".
    std::snprintf(header, sizeof header, "%llu.%03llu %d %s %zu\n", ms / 1000, ms % 1000, room, counter.c_str(),
                  message.size());
    std::string record = header;
    record += message;
    record += '\n';
    DWORD written = 0;
    WriteFile(static_cast<HANDLE>(file_), record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
    // Flushing puts the record on disk before Record returns.
    FlushFileBuffers(static_cast<HANDLE>(file_));
}

}  // namespace Standin
