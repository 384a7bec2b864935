#pragma once
// Binds the automation module to a simulated window tree, a virtual clock
// and a scripted pump for the life of one test, then restores the binding.
#include "platform.h"
#include "sim_windows.h"
#include "virtual_clock.h"

namespace Doubles {

struct SimPlatform {
    SimPlatform() : previous(Harrow32::Bind({&windows, &clock, &pump})) {}
    ~SimPlatform() { Harrow32::Bind(previous); }
    SimPlatform(const SimPlatform&) = delete;
    SimPlatform& operator=(const SimPlatform&) = delete;

    SimWindows windows;
    VirtualClock clock;
    ScriptedPump pump{clock};
    Harrow32::Platform previous;
};

}  // namespace Doubles
