#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <functional>
#include <string>

#include "harrow32.h"
#include "sim_platform.h"

namespace {

constexpr double kStep = 1.0 / 1024;  // the scripted pump's step

class Waits : public ::testing::Test {
protected:
    Doubles::SimPlatform platform;
    Doubles::VirtualClock& clock = platform.clock;
    Doubles::ScriptedPump& pump = platform.pump;
};

// Waits already over at their first check return without pumping, after
// exactly two readings (the start and that check).
TEST_F(Waits, OverAtFirstCheckReturnWithoutPumping) {
    struct Case {
        const char* name;
        double start;
        std::function<void()> wait;
    };
    const Case cases[] = {
        {"PauseSeconds(0)", 5.3, [] { Harrow32::PauseSeconds(0); }},
        {"PauseSeconds(-1)", 5.3, [] { Harrow32::PauseSeconds(-1); }},
        {"WaitWholeSeconds(-1) rounded up", 0.7, [] { Harrow32::WaitWholeSeconds(-1); }},
        {"WaitWholeSeconds(min) rounded up", 0.7, [] { Harrow32::WaitWholeSeconds(INT32_MIN); }},
        {"WaitWholeSeconds(0) rounded down", 0.2, [] { Harrow32::WaitWholeSeconds(0); }},
        {"WaitWholeSeconds(0) kept", 3.0, [] { Harrow32::WaitWholeSeconds(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock.now = c.start;
        clock.readings = 0;
        pump.pumps = 0;
        c.wait();
        EXPECT_EQ(pump.pumps, 0);
        EXPECT_EQ(clock.readings, 2);
        EXPECT_EQ(clock.now, c.start);
        EXPECT_EQ(pump.waitsBegun, 0);  // so the real pump asks for no fine timer
    }
}

// The real pump may rest until the due time a wait hands it, so that time
// must be the wait's own end: start + seconds, from the rounded start.
TEST_F(Waits, HandTheirOwnEndToThePump) {
    clock.now = 10.25;
    Harrow32::PauseSeconds(0.6);
    ASSERT_FALSE(pump.dues.empty());
    for (double due : pump.dues) EXPECT_DOUBLE_EQ(due, 10.85);

    pump.dues.clear();
    clock.now = 20.7;
    Harrow32::WaitWholeSeconds(1);
    ASSERT_FALSE(pump.dues.empty());
    for (double due : pump.dues) EXPECT_DOUBLE_EQ(due, 22.0);
}

// The real pump holds a fine system timer from WaitBegins to WaitEnds: every
// rest of a wait must fall inside that span, nested waits hold one each, and
// nothing is held once the outer wait has returned.
TEST_F(Waits, TellThePumpTheyRunForExactlyAsLongAsTheyPump) {
    int inInner = -1, afterInner = -1;
    pump.At(0.1, [&] {
        Harrow32::PauseSeconds(0.2);
        afterInner = pump.waitsRunning;
    });
    pump.At(0.15, [&] { inInner = pump.waitsRunning; });

    Harrow32::WaitWholeSeconds(1);

    EXPECT_EQ(inInner, 2);
    EXPECT_EQ(afterInner, 1);
    EXPECT_EQ(pump.waitsRunning, 0);
    EXPECT_EQ(pump.waitsBegun, 2);
    EXPECT_EQ(pump.restsOutsideWaits, 0);
    EXPECT_GT(pump.dues.size(), 0u);
}

TEST_F(Waits, PauseHandlesAClickAndReturnsAtFirstCheckPastItsTime) {
    clock.now = 10.25;
    double clickedAt = -1;
    pump.At(10.55, [&] { clickedAt = clock.now; });

    Harrow32::PauseSeconds(0.6);

    EXPECT_GE(clickedAt, 10.55);
    EXPECT_LT(clickedAt, 10.55 + kStep);
    EXPECT_GE(clock.now - 10.25, 0.6);
    EXPECT_LT(clock.now - kStep - 10.25, 0.6);  // not one pump later than needed
    EXPECT_EQ(clock.readings, pump.pumps + 2);  // a fresh reading per check
}

// The wait counts from its start rounded to the nearest whole second, a half
// to the even one.
TEST_F(Waits, WholeSecondsCountFromTheRoundedStart) {
    struct Case {
        double start;
        std::int32_t seconds;
        double lasts;
    };
    const Case cases[] = {
        {100.2, 1, 0.8}, {100.7, 1, 1.3}, {2.5, 1, 0.5}, {3.5, 1, 1.5},
        {0.7, 0, 0.3},   {7.25, 3, 2.75}, {-2.5, 1, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " seconds " << c.seconds);
        clock.now = c.start;
        clock.readings = 0;
        pump.pumps = 0;
        Harrow32::WaitWholeSeconds(c.seconds);
        EXPECT_GE(clock.now - c.start, c.lasts - 1e-9);
        EXPECT_LT(clock.now - c.start, c.lasts + kStep);
        EXPECT_EQ(clock.readings, pump.pumps + 2);
    }
}

TEST_F(Waits, HalfSecondRoundsToEvenWhateverTheRoundingMode) {
    const int saved = std::fegetround();
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        for (const auto& [start, lasts] : {std::pair{2.5, 0.5}, std::pair{3.5, 1.5}}) {
            clock.now = start;
            Harrow32::WaitWholeSeconds(1);
            const double waited = clock.now - start;
            std::fesetround(saved);  // before gtest formats anything
            EXPECT_EQ(waited, lasts) << "mode " << mode << " start " << start;
            std::fesetround(mode);
        }
    }
    std::fesetround(saved);
}

// A handler run by the outer wait's pump waits itself: the inner wait ends by
// its own time, and the outer one ends at its next check, without one more
// pump.
TEST_F(Waits, NestedWaitEndsFirstThenOuterReturnsAtItsNextCheck) {
    double innerEnded = -1;
    int pumpsAtInnerEnd = -1;
    pump.At(0.1, [&] {
        Harrow32::PauseSeconds(0.6);
        innerEnded = clock.now;
        pumpsAtInnerEnd = pump.pumps;
    });

    Harrow32::PauseSeconds(0.3);

    EXPECT_GE(innerEnded, 0.1 + 0.6);
    EXPECT_EQ(clock.now, innerEnded);
    EXPECT_EQ(pump.pumps, pumpsAtInnerEnd);
}

}  // namespace
