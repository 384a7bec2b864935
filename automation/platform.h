#pragma once
// The three seams the automation module runs on. They are bound once at
// start-up (the Win32 program) or per test (the doubles).
#include "window_functions.h"

namespace Harrow32 {

// A steady clock: seconds with fractions, only growing; origin free.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Seconds() = 0;
};

// Dispatches the user-interface events that are waiting, each to its
// handler, and returns; returns at once when none is waiting.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void PumpPendingEvents() = 0;
    // The same single pump for a wait that ends when the clock reads `due`:
    // when nothing was waiting, the pump may rest until input arrives or that
    // time comes, whichever is first, so the wait does not burn a core.
    virtual void PumpPendingEventsUntil(double due) {
        (void)due;
        PumpPendingEvents();
    }
    // A wait that pumps runs from WaitBegins to WaitEnds (a wait inside a
    // handler nests a pair). The real pump asks for a fine system timer for
    // just that long, so a program that is not waiting asks for none.
    virtual void WaitBegins() {}
    virtual void WaitEnds() {}
};

struct Platform {
    WindowFunctions* windows = nullptr;
    Clock* clock = nullptr;
    EventPump* pump = nullptr;
};

// Binds the seams every operation uses; returns the previous binding so a
// test can restore it.
Platform Bind(const Platform& platform);
const Platform& Bound();

}  // namespace Harrow32
