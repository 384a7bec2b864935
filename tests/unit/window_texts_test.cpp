/*
 * Tests GetControlText and GetWindowCaption. Each makes exactly two calls: a length query, then a
 * read whose buffer has room for that length plus one. Control text goes through
 * SendMessageTimeout with a 1000 ms timeout, while captions use GetWindowTextLength and
 * GetWindowText. The result is exactly the first reported length, capped at 65536: it is padded
 * with NULs if less arrives and cut if the text grew. A negative length gives an empty result, and
 * a hung control reads as delivering nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "cp1252.h"
#include "harrow32.h"
#include "sim_platform.h"

namespace {

using Doubles::SimWindows;
using Harrow32::WindowHandle;
using Fn = SimWindows::Fn;
using namespace std::string_literals;

class WindowTexts : public ::testing::Test {
protected:
    Doubles::SimPlatform platform;
    SimWindows& sim = platform.windows;
};

// Window 0 is still queried, and each read passes room for one, enough for only the terminator.
TEST_F(WindowTexts, WindowZeroReadsEmptyAndStillMakesTheReadWithRoomForOne) {
    EXPECT_EQ(Harrow32::GetControlText(0), "");
    EXPECT_EQ(Harrow32::GetWindowCaption(0), "");

    // Two calls per reader: the timed sends for the control, then the two caption calls.
    ASSERT_EQ(sim.calls.size(), 4u);
    EXPECT_EQ(sim.calls[0].message, Harrow32::kWmGetTextLength);
    EXPECT_EQ(sim.calls[1].fn, Fn::SendMessageTimeout);
    EXPECT_EQ(sim.calls[1].message, Harrow32::kWmGetText);
    EXPECT_EQ(sim.calls[1].window, 0u);
    EXPECT_EQ(sim.calls[1].wParam, 1u);
    EXPECT_EQ(sim.calls[2].fn, Fn::GetWindowTextLength);
    EXPECT_EQ(sim.calls[3].fn, Fn::GetWindowText);
    EXPECT_EQ(sim.calls[3].window, 0u);
    EXPECT_EQ(sim.calls[3].wParam, 1u);
}

// Both readers give exactly the length first reported (within the cap):
// NULs where less was delivered, cut where the text grew.
TEST_F(WindowTexts, ResultIsExactlyAsLongAsFirstReported) {
    using Reader = std::string (*)(WindowHandle);
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::intptr_t> reported;
        std::function<void(SimWindows&, WindowHandle)> beforeRead;
        std::string expected;
    };
    // Expected padding for the "enormous length" case: "big" followed by NULs up to the 65536 cap.
    const std::string cap(65536, '\0');
    const Case cases[] = {
        {"reports 8, delivers 3", "abc", 8, nullptr, "abc\0\0\0\0\0"s},
        {"grows from 3 to 6", "abc", std::nullopt, [](SimWindows& s, WindowHandle h) { s.SetText(h, "abcdef"); }, "abc"},
        {"shrinks from 6 to 2", "abcdef", std::nullopt, [](SimWindows& s, WindowHandle h) { s.SetText(h, "ab"); },
         "ab\0\0\0\0"s},
        {"goes away", "abcd", std::nullopt, [](SimWindows& s, WindowHandle h) { s.Destroy(h); }, "\0\0\0\0"s},
        {"empty", "", std::nullopt, nullptr, ""},
        {"negative length", "abc", -5, nullptr, ""},
        {"byte 0xE9", "caf\xE9", std::nullopt, nullptr, Redoz::Cp1252("café")},
        {"enormous length", "big", INTPTR_MAX, nullptr, "big" + cap.substr(3)},
        {"one over the cap", std::string(65537, 'x'), 65537, nullptr, std::string(65536, 'x')},
    };
    const std::pair<const char*, Reader> readers[] = {{"control", &Harrow32::GetControlText},
                                                      {"caption", &Harrow32::GetWindowCaption}};
    for (const auto& [readerName, reader] : readers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(readerName) + ": " + c.name);
            const WindowHandle h = sim.AddTopLevel("Window", c.text);
            if (c.reported) sim.SetReportedLength(h, *c.reported);
            // Lands the change between the length query and the text read, so the first reported
            // length governs the result.
            if (c.beforeRead) sim.AtCall(sim.calls.size() + 2, [&] { c.beforeRead(sim, h); });
            const std::size_t firstCall = sim.calls.size();

            EXPECT_EQ(reader(h), c.expected);

            // No second length query or retry is made when the text changed under the read.
            ASSERT_EQ(sim.calls.size(), firstCall + 2);
            // For "one over the cap", 65537 is cut to 65536, so wParam is 65537.
            EXPECT_EQ(sim.calls[firstCall + 1].wParam, c.expected.size() + 1);  // room for n and the end
        }
    }
}

// A hung control is timed out rather than waited on. Its text then reads as nothing, giving an
// empty or all-NUL result of the reported length.
TEST_F(WindowTexts, ControlReadsUseTimedSendsAndHungWindowsReadAsDeliveringNothing) {
    const WindowHandle hung = sim.AddTopLevel("Window", "frozen");
    sim.SetHung(hung, true);
    EXPECT_EQ(Harrow32::GetControlText(hung), "");

    // Answers the length, then hangs before the text.
    const WindowHandle late = sim.AddTopLevel("Window", "abc");
    // Hangs the window only for the text send, after it has answered the length 3.
    sim.BeforeFirst([&](const SimWindows::Call& c) { return c.window == late && c.message == Harrow32::kWmGetText; },
                    [&] { sim.SetHung(late, true); });
    EXPECT_EQ(Harrow32::GetControlText(late), "\0\0\0"s);

    // Captions do not go through the window's messages.
    EXPECT_EQ(Harrow32::GetWindowCaption(hung), "frozen");

    // Four timed sends means two each for hung and late, so the text read is made even after a
    // timed-out length query.
    EXPECT_TRUE(sim.CallsOf(Fn::SendMessage).empty());
    EXPECT_EQ(sim.hungSends, 0);
    const auto timed = sim.CallsOf(Fn::SendMessageTimeout);
    ASSERT_EQ(timed.size(), 4u);
    for (const auto& c : timed) EXPECT_EQ(c.timeoutMs, 1000u);
}

}  // namespace
