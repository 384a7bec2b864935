#pragma once
// The log of the in-process check programs: one "ok:" or "FAIL:" line per
// check, then "failures: N", which run_check in tests/e2e/lib.sh reads.
#include <cstdio>
#include <string>

namespace CheckLog {

inline FILE* out = nullptr;
inline int failures = 0;

// The detail, when given, says what was seen; on a failure, what differed.
inline void Check(bool ok, const std::string& what, const std::string& detail = {}) {
    if (!ok) ++failures;
    std::fprintf(out, "%s: %s%s%s\n", ok ? "ok" : "FAIL", what.c_str(), detail.empty() ? "" : " -- ",
                 detail.c_str());
    std::fflush(out);
}

// Equal values pass; a failure's detail shows both, each through SHOW.
template <class T, class Show>
void CheckEq(const T& want, const T& got, const std::string& what, Show show) {
    Check(want == got, what, want == got ? std::string() : "want " + show(want) + ", got " + show(got));
}

// Writes the closing count and closes the log; the count is the exit code.
inline int Finish() {
    std::fprintf(out, "failures: %d\n", failures);
    std::fclose(out);
    return failures;
}

}  // namespace CheckLog
