// Idling on and off, the minute tick, advertising, and the orders that come
// out when one handler runs inside another's wait.
#include <gtest/gtest.h>

#include "windows_rig.h"

namespace {

using namespace WindowsRig;
using namespace Redoz;
using Lines = std::vector<std::string>;

// A pause ends on the first pump step at or past its length, so one step is the tolerance on pause
// lengths.
constexpr double kStep = 1.0 / 1024;  // the headless pump's step

// Idling started at 200: the ticks fall due at 260, 320, ...
struct Idling : Rig {
    // Opens the idler with the given handle (nullopt leaves the preset, expected below as
    // "NewUser"), starts idling at 200 and runs a second so the enabled line is out. It then
    // clears the posted lines and notes, so each test sees only what follows.
    explicit Idling(std::optional<std::string> handle = "Bob") {
        OpenIdler(handle);
        tk.ClickAt(200, Form::quennetmain2, "Command1");
        RunUntil(201);
        sim.posted.clear();
        sim.notes.clear();
    }
};

TEST(WindowsIdle, StartAndStopPostTheirLinesAndResetTheCounters) {
    Rig rig;
    rig.OpenIdler();
    rig.tk.ClickAt(200, Form::quennetmain2, "Command1");
    rig.RunUntil(201);
    // Starting posts only the enabled line, relabels Command1 "Stop Idle" and enables the
    // one-minute timer.
    EXPECT_EQ(rig.Lines(), Lines{EnabledLine()});
    EXPECT_EQ(rig.Caption("Command1"), "Stop Idle");
    EXPECT_TRUE(rig.tk.Control(Form::quennetmain2, "Timer1").timerEnabled);

    // Ticks at 260 and 320 both fall before 330, so the minute counter reads 2.
    rig.RunUntil(330);  // two ticks
    EXPECT_EQ(rig.Caption("Min"), "2");
    // Stopping posts the disabled line, relabels the button, disables the timer and zeroes all
    // three counters.
    rig.tk.ClickAt(330, Form::quennetmain2, "Command1");
    rig.RunUntil(331);
    EXPECT_EQ(rig.Lines().back(), DisabledLine());
    EXPECT_EQ(rig.Caption("Command1"), "Start Idle");
    EXPECT_FALSE(rig.tk.Control(Form::quennetmain2, "Timer1").timerEnabled);
    for (const char* counter : {"Day", "Hour", "Min"}) EXPECT_EQ(rig.Caption(counter), "0") << counter;

    // No tick while off; a new start counts from zero, one interval later.
    rig.RunUntil(1000);
    // Six lines in all: enabled, two status-and-reason pairs, and disabled. The stopped timer adds
    // nothing up to 1000.
    EXPECT_EQ(rig.Lines().size(), 6u);
    rig.sim.posted.clear();
    rig.sim.notes.clear();
    // Restarting at 1000.25 counts a full interval from the click, so the next tick falls at
    // 1060.25. notes[1] is that tick's status line, which counts from zero again.
    rig.tk.ClickAt(1000.25, Form::quennetmain2, "Command1");
    rig.RunUntil(1061);
    EXPECT_EQ(rig.Lines(), (Lines{EnabledLine(), StatusLine("0", "0", "1"), ReasonLine("NewUser", "Reason...")}));
    ASSERT_EQ(rig.sim.notes.size(), 3u);
    EXPECT_EQ(rig.sim.notes[1].time, 1060.25);
}

// A stop ten seconds after the start, before the first tick at 260, leaves exactly two lines and a
// tick count of zero.
TEST(WindowsIdle, StartThenStopBeforeAnyTick) {
    Rig rig;
    rig.OpenIdler();
    rig.tk.ClickAt(200, Form::quennetmain2, "Command1");
    rig.tk.ClickAt(210, Form::quennetmain2, "Command1");
    rig.RunUntil(500);
    EXPECT_EQ(rig.Lines(), (Lines{EnabledLine(), DisabledLine()}));
    EXPECT_EQ(rig.tk.ticks, 0);
}

// Runs 1440 ticks, one a minute for 24 hours, each posting a status line and then a reason line.
TEST(WindowsIdle, A24HourRunCountsEveryMinuteAndRollsOver) {
    Idling rig;
    const int ticks = 1440;
    EXPECT_FALSE(rig.RunUntil(200 + ticks * 60 + 5));
    const Lines lines = rig.Lines();
    ASSERT_EQ(lines.size(), 2u * ticks);
    ASSERT_EQ(rig.sim.notes.size(), 2u * ticks);
    for (int k = 1; k <= ticks; ++k) {
        // The counters expected after tick k are minutes k % 60, hours k / 60 % 24 and days k /
        // 1440. For k = 60 that gives 0, 1, 0; for k = 1440 it gives 1, 0, 0.
        const std::string d = std::to_string(k / 1440), h = std::to_string(k / 60 % 24),
                          m = std::to_string(k % 60);
        const std::size_t i = 2 * (k - 1);
        ASSERT_EQ(lines[i], StatusLine(d, h, m)) << "tick " << k;
        ASSERT_EQ(lines[i + 1], ReasonLine("Bob", "Reason...")) << "tick " << k;
        // On the minute, and the reason line one 0.6 s pause later.
        ASSERT_EQ(rig.sim.notes[i].time, 200 + 60.0 * k) << "tick " << k;
        // Status lines land exactly on the minute, at 200 + 60 k. The reason line follows after
        // the 0.6 s pause, which ends on the next pump step.
        const double pause = rig.sim.notes[i + 1].time - rig.sim.notes[i].time;
        ASSERT_GE(pause, 0.6);
        ASSERT_LE(pause, 0.6 + kStep);
    }
    // lines[18] is tick 10's status, where the minute goes from one digit to two.
    EXPECT_EQ(lines[2 * 9], StatusLine("0", "0", "10"));     // 9 -> 10
    EXPECT_EQ(lines[2 * 59], StatusLine("0", "1", "0"));     // the 60th
    EXPECT_EQ(lines.back(), ReasonLine("Bob", "Reason..."));
    // After a full day the counters show one day and nothing else.
    EXPECT_EQ(rig.Caption("Day"), "1");
    EXPECT_EQ(rig.Caption("Hour"), "0");
    EXPECT_EQ(rig.Caption("Min"), "0");
}

// Each case presets the caption counters before the tick at 260 adds a minute. 99d 23h 59m carries
// into 100d 0h 0m, 99d 22h 59m carries only into the hour, and a day of 18446744073709551615, the
// largest unsigned 64-bit value, still grows without wrapping.
TEST(WindowsIdle, DaysHaveNoUpperLimit) {
    struct Case {
        const char *day, *hour, *min, *status;
    };
    const Case cases[] = {
        {"99", "23", "59", "100d 0h 0m"},
        {"99", "22", "59", "99d 23h 0m"},
        {"99999999999999999999", "23", "59", "100000000000000000000d 0h 0m"},
        {"18446744073709551615", "23", "59", "18446744073709551616d 0h 0m"},
    };
    for (const Case& c : cases) {
        Idling rig;
        // Set after the start at 200 and before the tick at 260, so that tick adds its minute to
        // these values.
        rig.tk.SetCaption(Form::quennetmain2, "Day", c.day);
        rig.tk.SetCaption(Form::quennetmain2, "Hour", c.hour);
        rig.tk.SetCaption(Form::quennetmain2, "Min", c.min);
        rig.RunUntil(262);
        ASSERT_FALSE(rig.Lines().empty());
        EXPECT_EQ(rig.Lines().front(), StatusPrefix() + c.status) << c.day;
    }
}

// The reason line takes the handle and the reason box as they are. An unset handle gives the
// preset "NewUser", an empty handle or reason stays empty, and spaces and markup pass through
// untouched.
TEST(WindowsIdle, ReasonLineCarriesHandleAndReasonAsTheyAre) {
    struct Case {
        std::optional<std::string> handle;
        std::optional<std::string> reason;  // typed before the tick; none: the preset
        const char* expectedHandle;
        const char* expectedReason;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, "NewUser", "Reason..."},
        {"", std::nullopt, "", "Reason..."},
        {"Bob", "", "Bob", ""},
        {"Bob", " <font color=#FF0000>out</font> ", "Bob", " <font color=#FF0000>out</font> "},
    };
    for (const Case& c : cases) {
        Idling rig(c.handle);
        // Typed at 230, half a minute before the tick reads the box.
        if (c.reason) rig.tk.TypeAt(230, Form::quennetmain2, "Text1", *c.reason);
        rig.RunUntil(262);
        EXPECT_EQ(rig.Lines(), (Lines{StatusLine("0", "0", "1"), ReasonLine(c.expectedHandle, c.expectedReason)}));
    }
}

// Ticking Check1 adds a download line after the reason line, following a further 0.5 s pause.
TEST(WindowsIdle, ScrollDownloadAddsTheDownloadLine) {
    {
        Idling rig;
        rig.tk.ClickAt(210, Form::quennetmain2, "Check1");
        rig.RunUntil(262);
        EXPECT_EQ(rig.Lines(), (Lines{StatusLine("0", "0", "1"), ReasonLine("Bob", "Reason..."),
                                      DownloadLine("n/a", "n/a", "n/a")}));
        ASSERT_EQ(rig.sim.notes.size(), 3u);
        // Each pause ends at the first pump step at or past its length: 0.6 s
        // is 614.4 steps, so 615; 0.5 s is 512 exactly.
        EXPECT_EQ(rig.sim.notes[0].time, 260.0);
        EXPECT_EQ(rig.sim.notes[1].time - rig.sim.notes[0].time, 615 * kStep);
        EXPECT_EQ(rig.sim.notes[2].time - rig.sim.notes[1].time, 512 * kStep);
    }
    {
        Idling rig;
        // With a transfer window on the client, the expected fields are pieces of its three texts:
        // "holiday.jpg" from the second, "5 " with its trailing space from the third, and "45"
        // from the title.
        Doubles::AddTransfer(rig.sim, rig.client, "File Transfer - 45%", "Now Downloading holiday.jpg",
                             "About 5 minutes remaining.");
        rig.tk.ClickAt(210, Form::quennetmain2, "Check1");
        rig.RunUntil(262);
        EXPECT_EQ(rig.Lines(), (Lines{StatusLine("0", "0", "1"), ReasonLine("Bob", "Reason..."),
                                      DownloadLine("holiday.jpg", "5 ", "45")}));
    }
}

// Each case: what the user does after idling started at 200 (the first tick
// at 260 posts its status line, pauses 0.6 s, posts the reason line, pauses
// 0.5 s), and the lines the room gets until `until`.
TEST(WindowsIdle, HandlersRunInsideTheTicksPauses) {
    const std::string status = StatusLine("0", "0", "1");
    const std::string reason = ReasonLine("Bob", "Reason...");
    const std::string none = DownloadLine("n/a", "n/a", "n/a");
    struct Case {
        const char* name;
        std::function<void(HeadlessToolkit&)> act;
        Lines expected;
        // The second tick is due at 320, so stopping at 300 sees only the first.
        double until = 300;  // before the second tick
        bool ends = false;
    };
    // A handler clicked during a pause runs to its end, its own wait included, before the pause
    // resumes. So an advertise at 260.3 posts both its lines before the tick's reason line, while
    // one at 260.9 posts after it.
    const Case cases[] = {
        {"stop in the first pause",
         [](HeadlessToolkit& tk) { tk.ClickAt(260.3, Form::quennetmain2, "Command1"); },
         {status, DisabledLine(), reason}, 1000},
        {"stop in the first pause, scroll ticked",
         [](HeadlessToolkit& tk) {
             // With scroll ticked, stopping in the first pause still lets the running tick finish.
             // The disabled line comes before the reason line, and the download line still
             // follows.
             tk.ClickAt(210, Form::quennetmain2, "Check1");
             tk.ClickAt(260.3, Form::quennetmain2, "Command1");
         },
         {status, DisabledLine(), reason, none}, 1000},
        {"stop and start again inside one tick",
         [](HeadlessToolkit& tk) {
             // The stop lands in the pause before the reason line and the restart in the pause
             // after it, so the enabled line follows the reason. The restart's zeroed counters
             // make the next status line read one minute again.
             tk.ClickAt(260.3, Form::quennetmain2, "Command1");
             tk.ClickAt(260.8, Form::quennetmain2, "Command1");
         },
         // The restart's interval runs from 260.8: the next tick is at 320.8.
         {status, DisabledLine(), reason, EnabledLine(), status, reason}, 320.79 + 60},
        {"advertise in the first pause",
         [](HeadlessToolkit& tk) { tk.ClickAt(260.3, Form::quennetmain2, "Command2"); },
         {status, AdvertLine(), ExclusiveLine("Bob"), reason}},
        {"advertise in the second pause",
         [](HeadlessToolkit& tk) { tk.ClickAt(260.9, Form::quennetmain2, "Command2"); },
         {status, reason, AdvertLine(), ExclusiveLine("Bob")}},
        {"reason typed in the first pause",
         [](HeadlessToolkit& tk) { tk.TypeAt(260.3, Form::quennetmain2, "Text1", "lunch"); },
         {status, ReasonLine("Bob", "lunch")}},
        {"scroll ticked in the second pause",
         [](HeadlessToolkit& tk) { tk.ClickAt(260.9, Form::quennetmain2, "Check1"); },
         {status, reason, none}},
        {"scroll unticked in the first pause",
         [](HeadlessToolkit& tk) {
             // Unticked at 260.3, inside the first pause, so the download line is dropped: the box
             // counts as it stands when that line is due.
             tk.ClickAt(210, Form::quennetmain2, "Check1");
             tk.ClickAt(260.3, Form::quennetmain2, "Check1");
         },
         {status, reason}},
        {"slide away in the first pause",
         [](HeadlessToolkit& tk) { tk.ClickAt(260.3, Form::quennetmain2, "Label3"); },
         {status}, 1000, true},
    };
    // Each case gets a fresh Idling rig, so no state crosses cases. The ends flag says whether
    // RunUntil must report the program's end.
    for (const Case& c : cases) {
        Idling rig;
        c.act(rig.tk);
        const auto ended = rig.RunUntil(c.until);
        EXPECT_EQ(rig.Lines(), c.expected) << c.name;
        EXPECT_EQ(ended.has_value(), c.ends) << c.name;
    }
}

TEST(WindowsIdle, AdvertiseWaitsAWholeSecondThenPostsTheHandleAsItIsThen) {
    Rig rig;
    rig.OpenIdler("Bob");
    // Typing the away reason never touches the handle.
    rig.tk.ClickAt(300, Form::quennetmain2, "Command2");
    // Text1 here is the reason box, so typing "Alice" during the wait leaves "Bob" in the
    // exclusive line.
    rig.tk.TypeAt(300.2, Form::quennetmain2, "Text1", "Alice");
    EXPECT_FALSE(rig.RunUntil(310));
    EXPECT_EQ(rig.Lines(), (Lines{AdvertLine(), ExclusiveLine("Bob")}));
    ASSERT_EQ(rig.sim.notes.size(), 4u);  // the load's two, then these
    // This is the same whole-second wait as the load's, so the gap lies between 0.5 and 1.5 s,
    // plus a step.
    const double gap = rig.sim.notes[3].time - rig.sim.notes[2].time;
    EXPECT_GE(gap, 0.5);
    EXPECT_LE(gap, 1.5 + kStep);
    // Advertising changes no control.
    EXPECT_EQ(rig.Caption("Command1"), "Start Idle");
    EXPECT_EQ(rig.Caption("Min"), "0");
    // The handle is read when the exclusive line is built, after the wait.
    rig.tk.ClickAt(320, Form::quennetmain2, "Command2");
    // The handle changes at 320.2, during the wait, and the exclusive line carries the new one.
    rig.tk.At(320.2, [&] { rig.tk.SetCaption(Form::quennetmain2, "Label12", "Carol"); });
    rig.RunUntil(330);
    EXPECT_EQ(rig.Lines().back(), ExclusiveLine("Carol"));
}

// The load's and Advertise's second line follow the first after a wait of one
// whole second counted from the start rounded to the nearest second (a half
// to the even one). Starts on multiples of the pump's step make every gap
// exact.
TEST(WindowsIdle, LoadAndAdvertiseWaitOneWholeSecondFromTheRoundedStart) {
    // Worked through, with 121 and 301 both odd: 121.25 rounds to 121 and the wait runs to 122, a
    // gap of 0.75. 121.75 rounds to 122 and ends at 123, a gap of 1.25. 121.5 is a half, rounds to
    // the even 122 and ends at 123, a gap of 1.5.
    struct Case {
        double fraction;  // of the first line's second
        double gap;
    };
    for (const Case c : {Case{0, 1}, Case{0.25, 0.75}, Case{0.75, 1.25}, Case{0.5, 1.5}}) {
        // The load: "GO" at 121 + fraction (121 is odd, so a half rounds up).
        Rig rig;
        rig.Start();
        rig.tk.ClickAt(110, Form::quennetmain);
        rig.tk.ClickAt(121 + c.fraction, Form::quennetID, "Command1");
        EXPECT_FALSE(rig.RunUntil(130));
        ASSERT_EQ(rig.sim.notes.size(), 2u);
        EXPECT_EQ(rig.sim.notes[0].time, 121 + c.fraction);
        EXPECT_EQ(rig.sim.notes[1].time - rig.sim.notes[0].time, c.gap) << "load " << c.fraction;

        // Advertise at 301 + fraction.
        rig.tk.ClickAt(301 + c.fraction, Form::quennetmain2, "Command2");
        EXPECT_FALSE(rig.RunUntil(310));
        ASSERT_EQ(rig.sim.notes.size(), 4u);
        EXPECT_EQ(rig.sim.notes[2].time, 301 + c.fraction);
        EXPECT_EQ(rig.sim.notes[3].time - rig.sim.notes[2].time, c.gap) << "advertise " << c.fraction;
    }
}

// Handlers run inside Advertise's wait and post before its exclusive line. A second Advertise
// nests its own wait, so both advert lines come before both exclusive lines. The start's enabled
// line comes first, a slide ends the program before any exclusive line, and minimising posts
// nothing.
TEST(WindowsIdle, HandlersInsideAdvertisesWait) {
    struct Case {
        const char* name;
        std::function<void(HeadlessToolkit&)> act;
        Lines expected;
        bool ends;
    };
    const Case cases[] = {
        {"advertise twice",
         [](HeadlessToolkit& tk) {
             tk.ClickAt(300, Form::quennetmain2, "Command2");
             tk.ClickAt(300.2, Form::quennetmain2, "Command2");
         },
         {AdvertLine(), AdvertLine(), ExclusiveLine("Bob"), ExclusiveLine("Bob")}, false},
        {"slide away",
         [](HeadlessToolkit& tk) {
             tk.ClickAt(300, Form::quennetmain2, "Command2");
             tk.ClickAt(300.2, Form::quennetmain2, "Label3");
         },
         {AdvertLine()}, true},
        {"start idling",
         [](HeadlessToolkit& tk) {
             tk.ClickAt(300, Form::quennetmain2, "Command2");
             tk.ClickAt(300.2, Form::quennetmain2, "Command1");
         },
         {AdvertLine(), EnabledLine(), ExclusiveLine("Bob")}, false},
        {"minimise",
         [](HeadlessToolkit& tk) {
             tk.ClickAt(300, Form::quennetmain2, "Command2");
             tk.ClickAt(300.2, Form::quennetmain2, "Label2");
         },
         {AdvertLine(), ExclusiveLine("Bob")}, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.OpenIdler("Bob");
        c.act(rig.tk);
        const auto ended = rig.RunUntil(310);
        EXPECT_EQ(rig.Lines(), c.expected) << c.name;
        EXPECT_EQ(ended.has_value(), c.ends) << c.name;
        // Only a run that ended has an exit code to check.
        if (ended) {
            EXPECT_EQ(ended->exitCode, 0) << c.name;
        }
    }
}

// Advertise at 259.9 rounds to 260, so its wait lasts until 261 and the tick due at 260 runs
// inside it. The tick's status and reason lines therefore come between the advert line and the
// exclusive line.
TEST(WindowsIdle, TickInsideAdvertisesWaitComesBeforeTheExclusiveLine) {
    Idling rig;
    rig.tk.ClickAt(259.9, Form::quennetmain2, "Command2");
    rig.RunUntil(265);
    EXPECT_EQ(rig.Lines(), (Lines{AdvertLine(), StatusLine("0", "0", "1"), ReasonLine("Bob", "Reason..."),
                                  ExclusiveLine("Bob")}));
}

}  // namespace
