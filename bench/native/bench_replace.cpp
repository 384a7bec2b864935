// Times the text replace on a 1 MB text with 100,000 occurrences against the
// literal steps (rebuild and lower-case the whole text after each
// replacement) in the same run, and checks both give the same text and pump
// the same number of times. The literal steps take time quadratic in the
// text; they run on the full text when a smaller trial says that finishes
// within about two minutes, else on the largest prefix that does.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "harrow32.h"
#include "replace_model.h"

namespace {

using Clock = std::chrono::steady_clock;

// A pump with nothing to do: the time measured is the replace's own.
struct CountingPump : Harrow32::EventPump {
    void PumpPendingEvents() override { ++pumps; }
    int pumps = 0;
};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Units of 10 characters, each holding "aol " in a different mix of case.
std::string MakeText(std::size_t units) {
    static const char* const kCases[] = {"AOL ", "aol ", "Aol ", "aOl ", "AoL "};
    std::string text;
    text.reserve(units * 10);
    for (std::size_t i = 0; i < units; ++i) {
        text += "Xy";
        text += kCases[i % 5];
        text += "qrst";
    }
    return text;
}

struct Run {
    std::string result;
    int pumps = 0;
    double seconds = 0;
};

Run Fast(const std::string& text, CountingPump& pump, int repeats) {
    Run best;
    best.seconds = 1e300;
    for (int i = 0; i < repeats; ++i) {
        pump.pumps = 0;
        const auto start = Clock::now();
        std::string result = Harrow32::ReplaceAllText(text, "aol ", "");
        const double s = SecondsSince(start);
        if (s < best.seconds) best = {std::move(result), pump.pumps, s};
    }
    return best;
}

Run Literal(const std::string& text) {
    Run run;
    const auto start = Clock::now();
    run.result = Doubles::LiteralReplaceAll(text, "aol ", "", [&] { ++run.pumps; });
    run.seconds = SecondsSince(start);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t fullUnits = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
    const double budget = 120;  // seconds the literal run may take

    CountingPump pump;
    Harrow32::Bind({nullptr, nullptr, &pump});

    const std::string full = MakeText(fullUnits);
    std::printf("text: %zu bytes, %zu occurrences of \"aol \" in mixed case, removed\n", full.size(), fullUnits);

    const Run fastFull = Fast(full, pump, 20);
    std::printf("one-pass replace, full text: %.6f s (best of 20), %d pumps\n", fastFull.seconds, fastFull.pumps);

    // Trial on a tenth, then pick the size the budget allows (time ~ size^2).
    const std::size_t trialUnits = std::max<std::size_t>(fullUnits / 10, 1);
    const Run trial = Literal(MakeText(trialUnits));
    const double predictedFull = trial.seconds * (double(fullUnits) / trialUnits) * (double(fullUnits) / trialUnits);
    std::printf("literal steps, trial on %zu bytes: %.3f s; predicted for the full text: %.1f s\n",
                trialUnits * 10, trial.seconds, predictedFull);

    std::size_t units = fullUnits;
    if (predictedFull > budget) {
        units = static_cast<std::size_t>(trialUnits * std::sqrt(budget / std::max(trial.seconds, 1e-9)));
        units = std::min(units, fullUnits);
        std::printf("the full text would take over %.0f s: comparing on a %zu-byte prefix instead\n", budget,
                    units * 10);
    }
    const std::string text = units == fullUnits ? full : MakeText(units);
    const Run fast = units == fullUnits ? fastFull : Fast(text, pump, 20);
    const Run literal = Literal(text);

    const bool same = fast.result == literal.result && fast.pumps == literal.pumps;
    std::printf("compared on %zu bytes, %zu occurrences:\n", text.size(), units);
    std::printf("  literal steps:   %10.3f s, %d pumps\n", literal.seconds, literal.pumps);
    std::printf("  one-pass replace: %10.6f s, %d pumps\n", fast.seconds, fast.pumps);
    std::printf("  speed-up: %.0fx (goal: at least 100x)\n", literal.seconds / fast.seconds);
    std::printf("  same result and pumps: %s\n", same ? "yes" : "NO");
    return same ? 0 : 1;
}
