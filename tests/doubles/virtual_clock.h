#pragma once
// A virtual clock and a scripted event pump for the waits and every handler
// that pumps: each pump moves time on by one step and runs the events that
// have fallen due, so re-entrant orders play out deterministically.
#include <functional>
#include <vector>

#include "platform.h"

namespace Doubles {

class VirtualClock : public Harrow32::Clock {
public:
    double Seconds() override { ++readings; return now; }
    double now = 0;
    int readings = 0;
};

class ScriptedPump : public Harrow32::EventPump {
public:
    // A step of 1/1024 s keeps the sums of steps exact in binary.
    explicit ScriptedPump(VirtualClock& clock, double step = 1.0 / 1024) : clock_(clock), step_(step) {}

    // Schedules an event to run in the first pump at or after `time`.
    void At(double time, std::function<void()> event);
    void PumpPendingEvents() override;
    // Records the due time a wait hands over, and whether a wait had said it
    // runs, then pumps like any pass.
    void PumpPendingEventsUntil(double due) override {
        dues.push_back(due);
        if (waitsRunning <= 0) ++restsOutsideWaits;
        PumpPendingEvents();
    }
    void WaitBegins() override {
        ++waitsRunning;
        ++waitsBegun;
    }
    void WaitEnds() override { --waitsRunning; }

    int pumps = 0;
    std::vector<double> dues;
    int waitsRunning = 0;
    int waitsBegun = 0;
    int restsOutsideWaits = 0;

private:
    struct Scheduled {
        double time;
        long order;
        std::function<void()> event;
    };
    VirtualClock& clock_;
    double step_;
    long nextOrder_ = 0;
    std::vector<Scheduled> queue_;
};

}  // namespace Doubles
