// Busy waits that keep the user interface running: check, then pump once.
#include <cmath>

#include "harrow32.h"

namespace Harrow32 {
namespace {

// Nearest whole second, a half to the even one; written out rather than left
// to the floating-point rounding mode in force.
double RoundHalfToEven(double seconds) {
    const double below = std::floor(seconds);
    const double fraction = seconds - below;  // exact for doubles
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// Tells the pump that a wait runs, for as long as it lives.
class RunningWait {
public:
    explicit RunningWait(EventPump& pump) : pump_(pump) { pump_.WaitBegins(); }
    ~RunningWait() { pump_.WaitEnds(); }
    RunningWait(const RunningWait&) = delete;
    RunningWait& operator=(const RunningWait&) = delete;

private:
    EventPump& pump_;
};

// The first check comes before the first pump and each check reads the clock
// afresh, so a wait already over pumps nothing and tells the pump nothing.
void WaitFrom(double start, double seconds) {
    const Platform& p = Bound();
    if (p.clock->Seconds() - start >= seconds) return;
    const RunningWait running(*p.pump);
    do p.pump->PumpPendingEventsUntil(start + seconds);
    while (!(p.clock->Seconds() - start >= seconds));
}

}  // namespace

void PauseSeconds(double seconds) { WaitFrom(Bound().clock->Seconds(), seconds); }

void WaitWholeSeconds(std::int32_t seconds) {
    WaitFrom(RoundHalfToEven(Bound().clock->Seconds()), static_cast<double>(seconds));
}

}  // namespace Harrow32
