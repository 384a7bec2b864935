// The way through the three windows, the load, minimise and the slide exit.
#include <gtest/gtest.h>

#include <algorithm>

#include "hit_test.h"
#include "windows_rig.h"

namespace {

using namespace WindowsRig;
using namespace Redoz;

// Keeps, in their order, the entries that do not start with prefix. rfind with a start position of
// 0 can only match at the front, so it acts as a starts-with test. For example, {"click a",
// "settop 5", "tick b"} without "click" gives {"settop 5", "tick b"}.
std::vector<std::string> Without(const std::vector<std::string>& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : log)
        if (e.rfind(prefix, 0) != 0) out.push_back(e);
    return out;
}

// The control a click at a point (twips) reaches; "" for the window itself.
std::string Hit(Form form, double x, double y) {
    // ControlAt gives null for a point on no control, and that becomes the empty name the tests
    // use for the window's own surface.
    const ControlSpec* c = ControlAt(form, x, y);
    return c ? std::string(c->name) : std::string();
}

// Returns log.size() when the entry is absent. Callers compare against the size to check absence,
// or guard with ASSERT_LT before indexing around the result.
std::size_t IndexOf(const std::vector<std::string>& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) - log.begin();
}

// Walks the splash, prompt and idler in one run and checks the whole toolkit log, so any extra,
// missing or reordered window step fails here.
TEST(WindowsFlow, SplashThenPromptThenIdlerLoadedWhileInvisible) {
    Rig rig;
    // Start and RunUntil give an empty result while the program is still running; a value means it
    // has ended.
    EXPECT_FALSE(rig.Start());
    EXPECT_TRUE(rig.tk.State(Form::quennetmain).visible);
    // The prompt is not even made until the splash is clicked.
    EXPECT_FALSE(rig.tk.State(Form::quennetID).made);

    // A click on the frame line at the corner is the window's own click.
    rig.tk.ClickPointAt(110, Form::quennetmain, 0, 0);
    // Running to 111 lets the click at 110 be handled. Afterwards the splash is only hidden, the
    // prompt is up, and nothing has been posted yet.
    rig.RunUntil(111);
    EXPECT_FALSE(rig.tk.State(Form::quennetmain).visible);
    EXPECT_TRUE(rig.tk.State(Form::quennetmain).made);  // hidden, not gone
    EXPECT_TRUE(rig.tk.State(Form::quennetID).visible);
    EXPECT_TRUE(rig.Lines().empty());

    rig.tk.ClickAt(120, Form::quennetID, "Command1");
    // Running to 125 covers the load's two lines and their gap of up to 1.5 s without ending the
    // program.
    EXPECT_FALSE(rig.RunUntil(125));

    const auto& log = rig.tk.log;
    // The idler's load invokes chat1 before the idler is centred and shown, which is why both
    // posted lines can happen while it is still off the screen.
    const std::vector<std::string> expected = {
        "make quennetmain", "load quennetmain", "centre quennetmain", "show quennetmain",
        "click quennetmain", "hide quennetmain", "make quennetID", "load quennetID", "centre quennetID",
        "show quennetID", "click quennetID.Command1", "hide quennetID", "make quennetmain2",
        "load quennetmain2", "invoke quennetmain2.chat1 0x60030008", "centre quennetmain2",
        "show quennetmain2"};
    EXPECT_EQ(log, expected);

    // The preset handle went on; both lines posted a whole-second wait apart
    // while the idler window was still off the screen.
    EXPECT_EQ(rig.Caption("Label12"), "NewUser");
    EXPECT_EQ(rig.Lines(), (std::vector<std::string>{AdvertLine(), OnloadLine("NewUser")}));
    // Each note records the time of a post and whether the idler was visible then.
    ASSERT_EQ(rig.sim.notes.size(), 2u);
    EXPECT_FALSE(rig.sim.notes[0].idlerVisible);
    EXPECT_FALSE(rig.sim.notes[1].idlerVisible);
    // The wait runs to the next whole second after the start rounded to the nearest second, so the
    // second line follows the first by between 0.5 and 1.5 s, plus one pump step.
    const double gap = rig.sim.notes[1].time - rig.sim.notes[0].time;
    EXPECT_GE(gap, 0.5);
    EXPECT_LE(gap, 1.5 + 1.0 / 1024);
    // The idler ends up shown and the prompt hidden. For the top check: the idler's 3375 twips are
    // 225 pixels, (768 - 225) / 2 truncates 543 / 2 to 271 pixels, and 271 * 15 gives 4065 twips.
    EXPECT_TRUE(rig.tk.State(Form::quennetmain2).visible);
    EXPECT_FALSE(rig.tk.State(Form::quennetID).visible);
    // Centred in whole pixels on the 1024 x 768 headless screen.
    EXPECT_EQ(rig.tk.State(Form::quennetmain2).top, (768 - 225) / 2 * 15);
}

// Tries three ways to leave the prompt: an empty box left by Enter, an empty box left by "GO", and
// text with spaces, markup and an accented letter. The handle goes on byte for byte, with no
// trimming and no fallback to the preset for an empty box.
TEST(WindowsFlow, HandleAsTypedEnterAndEmpty) {
    struct Case {
        const char* typed;
        bool enter;
    };
    for (const Case c : {Case{"", true}, Case{"", false}, Case{"  <b>Vàrn</b> ", false}}) {
        Rig rig;
        rig.Start();
        rig.tk.ClickAt(110, Form::quennetmain);
        // The typed text and every expected value pass through the same Cp1252 conversion, so they
        // compare byte for byte.
        const std::string handle = Cp1252(c.typed);
        // Typing replaces the box's preset text, which the layout tests show as "NewUser".
        rig.tk.TypeAt(115, Form::quennetID, "Text1", handle);
        // Enter reaches "GO" because the prompt's Command1 is the only control flagged as a
        // default button.
        if (c.enter) rig.tk.PressEnterAt(120, Form::quennetID);
        else rig.tk.ClickAt(120, Form::quennetID, "Command1");
        EXPECT_FALSE(rig.RunUntil(125));
        EXPECT_TRUE(rig.tk.State(Form::quennetmain2).visible) << c.typed;
        EXPECT_EQ(rig.Caption("Label12"), handle);
        EXPECT_EQ(rig.Lines(), (std::vector<std::string>{AdvertLine(), OnloadLine(handle)})) << c.typed;
        // The hidden prompt keeps what was typed.
        EXPECT_EQ(rig.tk.Text(Form::quennetID, "Text1"), handle);
    }
}

// A failing component call ends the program with a nonzero exit code and a message, before the
// idler posts anything or is shown.
TEST(WindowsFlow, FailingComponentCallEndsBeforeAnyLineOrShow) {
    Rig rig;
    rig.tk.component = HeadlessToolkit::Component::CallFails;
    rig.Start();
    rig.tk.ClickAt(110, Form::quennetmain);
    rig.tk.ClickAt(120, Form::quennetID, "Command1");
    const auto ended = rig.RunUntil(200);
    ASSERT_TRUE(ended);
    EXPECT_NE(ended->exitCode, 0);
    EXPECT_FALSE(ended->message.empty());
    EXPECT_TRUE(rig.Lines().empty());
    // IndexOf returning the log size means "show quennetmain2" was never logged.
    EXPECT_EQ(IndexOf(rig.tk.log, "show quennetmain2"), rig.tk.log.size());
    EXPECT_FALSE(rig.tk.State(Form::quennetmain2).visible);
}

// Unlike a failing call, a missing component lets the load go on with the same two lines and the
// idler shown.
TEST(WindowsFlow, MissingComponentGoesOn) {
    Rig rig;
    rig.tk.component = HeadlessToolkit::Component::Missing;
    rig.Start();
    rig.tk.ClickAt(110, Form::quennetmain);
    rig.tk.ClickAt(120, Form::quennetID, "Command1");
    EXPECT_FALSE(rig.RunUntil(125));
    EXPECT_EQ(rig.Lines(), (std::vector<std::string>{AdvertLine(), OnloadLine("NewUser")}));
    EXPECT_TRUE(rig.tk.State(Form::quennetmain2).visible);
}

TEST(WindowsFlow, NoClientStillLoadsAndShows) {
    Rig rig;
    // Destroying the client's frame first leaves nothing to post to. The idler still loads and
    // shows, but nothing at all is posted.
    rig.sim.Destroy(rig.client.frame);
    rig.OpenIdler();
    EXPECT_TRUE(rig.tk.State(Form::quennetmain2).visible);
    EXPECT_TRUE(rig.Lines().empty());
    EXPECT_TRUE(rig.sim.posted.empty());
}

// Only "GO" (or Enter) leaves the prompt: its label, its text box, its frame
// and its bare surface take clicks that do nothing.
TEST(WindowsFlow, PromptLeavesOnlyByGo) {
    Rig rig;
    rig.Start();
    rig.tk.ClickAt(110, Form::quennetmain);
    struct Point {
        int x, y;
        const char* reaches;
    };
    // Points are in twips from the prompt's top left, each paired with the log entry its click
    // must produce. The label's row is tried both on the label and on bare surface to either side.
    const Point points[] = {
        {500, 200, "click quennetID.Label1"},  // "Whats your handle?"
        {1600, 200, "click quennetID.Label1"},
        {3000, 200, "click quennetID"},       // bare surface, on the label's row
        {60, 200, "click quennetID"},
        {100, 1100, "click quennetID"},
        {0, 0, "click quennetID"},            // frame line
        {1000, 800, "click quennetID.Text1"},
    };
    double t = 111;
    // t += 1 spaces the clicks a second apart, from 112 to 118, so their entries come out in array
    // order.
    for (const Point& p : points) rig.tk.ClickPointAt(t += 1, Form::quennetID, p.x, p.y);
    // Taken before the run, so only entries the clicks produce are scanned.
    const size_t before = rig.tk.log.size();
    EXPECT_FALSE(rig.RunUntil(130));
    // Each click's own entry, in order: one entry must not stand for two points.
    std::vector<std::string> clicks, expected;
    // The prefix also matches entries for the prompt's own controls, such as "click
    // quennetID.Text1", but not those of other windows.
    for (size_t i = before; i < rig.tk.log.size(); ++i)
        if (rig.tk.log[i].rfind("click quennetID", 0) == 0) clicks.push_back(rig.tk.log[i]);
    for (const Point& p : points) expected.push_back(p.reaches);
    EXPECT_EQ(clicks, expected);
    EXPECT_TRUE(rig.tk.State(Form::quennetID).visible);
    // None of these clicks leaves the prompt: the idler is not even made.
    EXPECT_FALSE(rig.tk.State(Form::quennetmain2).made);
    EXPECT_TRUE(rig.Lines().empty());

    // The point 2900,800 lies inside Command1, the same control the Hit check at 2800,800 reaches.
    rig.tk.ClickPointAt(140, Form::quennetID, 2900, 800);  // "GO"
    EXPECT_FALSE(rig.RunUntil(145));
    EXPECT_FALSE(rig.tk.State(Form::quennetID).visible);
    EXPECT_TRUE(rig.tk.State(Form::quennetmain2).visible);
}

// Minimising with Label2 sets only the minimised flag. The top, and every control's text, timer
// state and value, stay as they were, and idling runs on.
TEST(WindowsFlow, MinimiseChangesNothingElse) {
    Rig rig;
    rig.OpenIdler("Bob");
    rig.tk.ClickAt(200, Form::quennetmain2, "Command1");  // start idling
    rig.tk.TypeAt(205, Form::quennetmain2, "Text1", "brb");
    rig.RunUntil(210);
    auto before = rig.tk.State(Form::quennetmain2);
    // Clearing the posted record drops the enabled line, so the next Lines() checks see only what
    // comes after.
    rig.sim.posted.clear();

    rig.tk.ClickAt(230, Form::quennetmain2, "Label2");
    rig.RunUntil(240);
    auto after = rig.tk.State(Form::quennetmain2);
    EXPECT_TRUE(after.minimised);
    EXPECT_TRUE(after.visible);
    EXPECT_EQ(after.top, before.top);
    // at() throws if a control present before the minimise is gone after it.
    for (const auto& [name, c] : before.controls) {
        EXPECT_EQ(after.controls.at(name).text, c.text) << name;
        EXPECT_EQ(after.controls.at(name).timerEnabled, c.timerEnabled) << name;
        EXPECT_EQ(after.controls.at(name).value, c.value) << name;
    }
    EXPECT_TRUE(rig.Lines().empty());

    // The timer carries on while minimised, and restoring brings it back.
    rig.RunUntil(265);
    // Idling started at 200, so the first one-minute tick falls at 260 while the window is
    // minimised. It posts its status line and then the reason typed earlier.
    EXPECT_EQ(rig.Lines(), (std::vector<std::string>{StatusLine("0", "0", "1"), ReasonLine("Bob", "brb")}));
    rig.tk.RestoreAt(270, Form::quennetmain2);
    rig.RunUntil(271);
    EXPECT_FALSE(rig.tk.State(Form::quennetmain2).minimised);
}

// Hit only reads the tables, so these checks need no rig. Label2 (0 to 255) and Label3 (3000 to
// 3255) sit in front of Label1, which spans the whole strip. The point 8040,6360 is inside
// quennetmain's 8055 x 6375 window but on no control.
TEST(WindowsFlow, TitleStripClicksReachOnlyTheirSquares) {
    EXPECT_EQ(Hit(Form::quennetmain2, 100, 100), "Label2");
    EXPECT_EQ(Hit(Form::quennetmain2, 3100, 100), "Label3");
    EXPECT_EQ(Hit(Form::quennetmain2, 1500, 100), "Label1");
    EXPECT_EQ(Hit(Form::quennetmain2, 1500, 240), "Label1");  // Line1 takes no click
    EXPECT_EQ(Hit(Form::quennetmain, 8040, 6360), "");
    EXPECT_EQ(Hit(Form::quennetID, 2800, 800), "Command1");

    Rig rig;
    rig.OpenIdler();
    // A click on the title label itself neither minimises nor slides: no top is set and nothing is
    // posted through 300.
    rig.tk.ClickPointAt(200, Form::quennetmain2, 1500, 100);
    EXPECT_FALSE(rig.RunUntil(300));
    EXPECT_FALSE(rig.tk.State(Form::quennetmain2).minimised);
    EXPECT_TRUE(rig.tk.setTops.empty());
    EXPECT_TRUE(rig.Lines().empty());

    // The " -" square at 100,100 does minimise.
    rig.tk.ClickPointAt(310, Form::quennetmain2, 100, 100);
    rig.RunUntil(311);
    EXPECT_TRUE(rig.tk.State(Form::quennetmain2).minimised);
}

// The first move is made whatever the top, and moves go on while the top is at or above -3255.
// From 4080, 24 moves reach -3120, still above, so a 25th gives -3420. From -2955 the move to
// exactly -3255 is followed by one more, to -3555. A top of 4080.75 moves as 4080 does.
TEST(WindowsFlow, SlideMovesBy300UntilAboveMinusWidth) {
    struct Case {
        double top;
        double firstMove;
        double last;
        std::size_t moves;
    };
    // The loop tests the width (3255), not the height (3375); a top of
    // exactly -3255 still moves once more.
    for (const Case c : {Case{4080, 3780, -3420, 25}, Case{4170, 3870, -3330, 25}, Case{4080.75, 3780, -3420, 25},
                         Case{-3000, -3300, -3300, 1}, Case{-4000, -4300, -4300, 1}, Case{4245, 3945, -3555, 26},
                         Case{-2955, -3255, -3555, 2}}) {
        Rig rig;
        rig.OpenIdler();
        rig.tk.State(Form::quennetmain2).top = c.top;
        // Label3 is the title strip's "   X" square, which starts the slide.
        rig.tk.ClickAt(200, Form::quennetmain2, "Label3");
        const auto ended = rig.RunUntil(300);
        // The slide ends the program with exit code 0, logged last as "end 0".
        ASSERT_TRUE(ended) << c.top;
        EXPECT_EQ(ended->exitCode, 0);
        ASSERT_FALSE(rig.tk.setTops.empty());
        EXPECT_EQ(rig.tk.setTops.front(), c.firstMove) << c.top;
        EXPECT_EQ(rig.tk.setTops.back(), c.last) << c.top;
        // Each move sets a top exactly 300 twips above the previous one.
        for (std::size_t i = 1; i < rig.tk.setTops.size(); ++i)
            EXPECT_EQ(rig.tk.setTops[i], rig.tk.setTops[i - 1] - 300);
        EXPECT_EQ(rig.tk.setTops.size(), c.moves) << c.top;
        EXPECT_EQ(rig.tk.log.back(), "end 0");
        EXPECT_TRUE(rig.Lines().empty());  // no disabled line on the way out
    }
}

// Each step pumps once and then moves: an event due in the k-th pump sees
// the window after k - 1 moves, and nothing runs after the last move.
TEST(WindowsFlow, SlidePumpsBeforeEachMove) {
    Rig rig;
    rig.OpenIdler();
    rig.tk.State(Form::quennetmain2).top = 4080;
    rig.tk.ClickAt(200, Form::quennetmain2, "Label3");
    std::vector<double> seen;  // the top each pump's event found
    // Schedules one recorder per pump step, k = 1 to 26, after the click at 200. Only 25 run, the
    // k-th seeing 4080 - 300 (k - 1); the program ends right after the 25th move, before the 26th
    // is due.
    for (int k = 1; k <= 26; ++k)
        rig.tk.At(200 + k / 1024.0, [&] { seen.push_back(rig.tk.State(Form::quennetmain2).top); });
    const auto ended = rig.RunUntil(300);
    ASSERT_TRUE(ended);
    ASSERT_EQ(rig.tk.setTops.size(), 25u);
    std::vector<double> expected;
    for (int k = 0; k < 25; ++k) expected.push_back(4080 - 300.0 * k);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(rig.tk.log.back(), "end 0");
}

// A second "X" click ten pump steps into the slide is handled inside it. Both clicks are logged,
// yet the program ends once, after 25 moves ending at -3420, just as a single slide from 4080
// does.
TEST(WindowsFlow, SecondSlideInsideTheFirstEndsTheProgramOnce) {
    Rig rig;
    rig.OpenIdler();
    rig.tk.State(Form::quennetmain2).top = 4080;
    rig.tk.ClickAt(200, Form::quennetmain2, "Label3");
    rig.tk.ClickAt(200 + 10.0 / 1024, Form::quennetmain2, "Label3");
    const auto ended = rig.RunUntil(300);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->exitCode, 0);
    EXPECT_EQ(std::count(rig.tk.log.begin(), rig.tk.log.end(), "click quennetmain2.Label3"), 2);
    EXPECT_EQ(std::count(rig.tk.log.begin(), rig.tk.log.end(), "end 0"), 1);
    EXPECT_EQ(rig.tk.setTops.size(), 25u);
    EXPECT_EQ(rig.tk.setTops.back(), -3420);
}

// Idling starts at 200, so the tick falls due at 260, five steps after the slide starts. Its
// status and reason lines still reach the room, and the slide still completes its 25 moves.
TEST(WindowsFlow, TickDueDuringTheSlideRunsInsideAStep) {
    Rig rig;
    rig.OpenIdler("Bob");
    rig.tk.ClickAt(200, Form::quennetmain2, "Command1");
    rig.tk.State(Form::quennetmain2).top = 4080;
    rig.tk.ClickAt(260 - 5.0 / 1024, Form::quennetmain2, "Label3");  // the tick falls due mid-slide
    const auto ended = rig.RunUntil(400);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->exitCode, 0);
    EXPECT_EQ(rig.Lines(),
              (std::vector<std::string>{EnabledLine(), StatusLine("0", "0", "1"), ReasonLine("Bob", "Reason...")}));
    // Dropping click and timer entries leaves the settop and tick entries side by side. A tick
    // between two settop entries therefore ran inside one step, not before or after the slide.
    const auto moves = Without(Without(rig.tk.log, "click"), "timer");
    const std::size_t tick = IndexOf(moves, "tick quennetmain2.Timer1");
    // Guards against IndexOf's not-found result, moves.size(), before reading the entries on
    // either side.
    ASSERT_LT(tick, moves.size());
    EXPECT_EQ(moves[tick - 1].rfind("settop", 0), 0u);
    EXPECT_EQ(moves[tick + 1].rfind("settop", 0), 0u);
    EXPECT_EQ(rig.tk.setTops.size(), 25u);
    EXPECT_EQ(rig.tk.setTops.back(), -3420);
}

}  // namespace
