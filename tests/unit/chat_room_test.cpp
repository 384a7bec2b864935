/*
 * Drives FindChatRoom and SendChatLine against a simulated window tree and checks the exact
 * lookups and sends they make. The search goes from the top-level "AOL Frame25" to its MDIClient,
 * walks each "AOL Child" front to back and tests each one with four direct-child class lookups.
 * The first child that has all four classes is the room. Its first rich-text control then gets a
 * WM_SETTEXT and then a WM_CHAR carriage return, both as plain sends. sim.posted lists each line
 * with the control that took it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1252.h"
#include "harrow32.h"
#include "sim_platform.h"

namespace {

using Doubles::AddClient;
using Doubles::AddRoom;
using Doubles::SimWindows;
using Harrow32::WindowHandle;
using Fn = SimWindows::Fn;

// A lookup as (parent, after, class), to compare walks step by step.
struct Lookup {
    // after is the child the search continues from, or 0 to start at the first child of parent.
    WindowHandle parent;
    WindowHandle after;
    std::string className;
    bool operator==(const Lookup&) const = default;
};

// Keeps only FindWindowEx calls, so the top-level FindWindow is left out of these comparisons.
std::vector<Lookup> Lookups(const SimWindows& sim) {
    std::vector<Lookup> out;
    for (const auto& c : sim.calls)
        if (c.fn == Fn::FindWindowEx) out.push_back({c.window, c.after, c.className});
    return out;
}

class ChatRoom : public ::testing::Test {
protected:
    Doubles::SimPlatform platform;
    SimWindows& sim = platform.windows;
};

// With no frame, every lookup returns 0 and passes 0 to the next, so the walk makes no class tests
// and still sends both messages to window 0. That makes six calls: one FindWindow, three
// FindWindowEx and two sends. Clearing the record after FindChatRoom keeps only the calls
// SendChatLine makes.
TEST_F(ChatRoom, WithoutClientBothMessagesGoToWindowZeroAndNothingIsPosted) {
    EXPECT_EQ(Harrow32::FindChatRoom(), 0u);
    sim.calls.clear();

    Harrow32::SendChatLine("hello");

    ASSERT_EQ(sim.calls.size(), 6u);
    EXPECT_EQ(sim.calls[0].fn, Fn::FindWindow);
    EXPECT_EQ(sim.calls[0].className, "AOL Frame25");
    EXPECT_EQ(Lookups(sim), (std::vector<Lookup>{{0, 0, "MDIClient"}, {0, 0, "AOL Child"}, {0, 0, "richcntl"}}));
    const auto set = sim.Sends(Harrow32::kWmSetText);
    const auto chr = sim.Sends(Harrow32::kWmChar);
    ASSERT_EQ(set.size(), 1u);
    ASSERT_EQ(chr.size(), 1u);
    EXPECT_EQ(set[0].window, 0u);
    EXPECT_EQ(set[0].wParam, 0u);
    EXPECT_EQ(set[0].text, "hello");
    EXPECT_EQ(chr[0].window, 0u);
    EXPECT_EQ(chr[0].wParam, 13u);
    EXPECT_EQ(chr[0].lParam, 0);
    EXPECT_TRUE(sim.posted.empty());
    EXPECT_EQ(platform.pump.pumps, 0);
}

// The only child has two of the four classes, so it is not a room and no control receives the
// line.
TEST_F(ChatRoom, ClientWithoutRoomPostsNothing) {
    const auto client = AddClient(sim);
    const auto other = sim.AddChild(client.mdi, "AOL Child", "File Transfer");
    sim.AddChild(other, "_AOL_Static", "Now Downloading x.zip");
    sim.AddChild(other, "RICHCNTL");

    EXPECT_EQ(Harrow32::FindChatRoom(), 0u);
    Harrow32::SendChatLine("hello");
    EXPECT_TRUE(sim.posted.empty());
}

// Every listed lookup is made, in order, even the ones after a test already
// failed; the line then goes to the room's first rich-text control with plain
// sends and without pumping.
TEST_F(ChatRoom, WalkTestsEveryCandidateWithAllFourLookupsThenPostsWithPlainSends) {
    const auto client = AddClient(sim);
    const auto decoy = sim.AddChild(client.mdi, "AOL Child", "Decoy");
    for (const char* cls : {"RICHCNTL", "_AOL_Icon", "_AOL_Static"}) sim.AddChild(decoy, cls);
    const auto room = AddRoom(sim, client);
    sim.AddChild(room.room, "RICHCNTL");  // a second one, behind the first

    Harrow32::SendChatLine("line");

    // The decoy lacks _AOL_Listbox, yet its _AOL_Icon and _AOL_Static lookups still follow. The
    // walk then continues with the decoy as after, and the final lower-case "richcntl" lookup
    // picks the target.
    EXPECT_EQ(Lookups(sim), (std::vector<Lookup>{{client.frame, 0, "MDIClient"},
                                                 {client.mdi, 0, "AOL Child"},
                                                 {decoy, 0, "RICHCNTL"},
                                                 {decoy, 0, "_AOL_Listbox"},
                                                 {decoy, 0, "_AOL_Icon"},
                                                 {decoy, 0, "_AOL_Static"},
                                                 {client.mdi, decoy, "AOL Child"},
                                                 {room.room, 0, "RICHCNTL"},
                                                 {room.room, 0, "_AOL_Listbox"},
                                                 {room.room, 0, "_AOL_Icon"},
                                                 {room.room, 0, "_AOL_Static"},
                                                 {room.room, 0, "richcntl"}}));
    EXPECT_EQ(sim.posted, (std::vector<SimWindows::Posted>{{room.rich, "line"}}));
    // The last two calls: the text with wParam 0, then one carriage return
    // with wParam 13 and lParam 0.
    ASSERT_GE(sim.calls.size(), 2u);
    const auto& set = sim.calls[sim.calls.size() - 2];
    const auto& chr = sim.calls.back();
    EXPECT_EQ(set.fn, Fn::SendMessage);
    EXPECT_EQ(set.window, room.rich);
    EXPECT_EQ(set.message, Harrow32::kWmSetText);
    EXPECT_EQ(set.wParam, 0u);
    EXPECT_EQ(set.text, "line");
    EXPECT_EQ(chr.fn, Fn::SendMessage);
    EXPECT_EQ(chr.window, room.rich);
    EXPECT_EQ(chr.message, Harrow32::kWmChar);
    EXPECT_EQ(chr.wParam, 13u);
    EXPECT_EQ(chr.lParam, 0);
    // An empty SendMessageTimeout record and a pump count of 0 show that neither a timed send nor
    // pumping was used.
    EXPECT_TRUE(sim.CallsOf(Fn::SendMessageTimeout).empty());
    EXPECT_EQ(platform.pump.pumps, 0);
}

// A candidate in front that lacks one class as a direct child (it may have it
// one level deeper) is passed over, after all four lookups whichever class it
// lacks; the room behind it gets the line.
TEST_F(ChatRoom, CandidateMissingAnyClassAsDirectChildIsPassedOver) {
    const std::vector<std::string> classes = {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"};
    for (const auto& missing : classes) {
        SCOPED_TRACE(missing);
        SimWindows tree;
        // Each iteration binds a fresh tree while keeping the fixture's clock and pump.
        // Bind(previous) at the end puts the fixture's binding back.
        const auto previous = Harrow32::Bind({&tree, &platform.clock, &platform.pump});
        const auto client = AddClient(tree);
        const auto decoy = tree.AddChild(client.mdi, "AOL Child", "Decoy");
        // The missing class sits under holder, one level below the decoy, so only a search limited
        // to direct children passes the decoy over.
        const auto holder = tree.AddChild(decoy, "_AOL_View");
        for (const auto& cls : classes) tree.AddChild(cls == missing ? holder : decoy, cls);
        const auto room = AddRoom(tree, client);

        EXPECT_EQ(Harrow32::FindChatRoom(), room.room);
        std::vector<Lookup> underDecoy;
        for (const auto& l : Lookups(tree))
            if (l.parent == decoy) underDecoy.push_back(l);
        EXPECT_EQ(underDecoy, (std::vector<Lookup>{{decoy, 0, "RICHCNTL"},
                                                   {decoy, 0, "_AOL_Listbox"},
                                                   {decoy, 0, "_AOL_Icon"},
                                                   {decoy, 0, "_AOL_Static"}}));
        Harrow32::SendChatLine("x");
        EXPECT_EQ(tree.posted, (std::vector<SimWindows::Posted>{{room.rich, "x"}}));
        Harrow32::Bind(previous);
    }
}

// Classes match in any case, so the lower-case child in front counts as the room and the standard
// room behind gets nothing.
TEST_F(ChatRoom, ClassesMatchInAnyCase) {
    const auto client = AddClient(sim);
    const auto room = sim.AddChild(client.mdi, "aol child", "Lower-case room");
    const auto rich = sim.AddChild(room, "RichCntl");
    for (const char* cls : {"_aol_listbox", "_AOL_ICON", "_Aol_Static"}) sim.AddChild(room, cls);
    AddRoom(sim, client);  // behind: must not get the line

    Harrow32::SendChatLine("x");
    EXPECT_EQ(sim.posted, (std::vector<SimWindows::Posted>{{rich, "x"}}));
}

TEST_F(ChatRoom, FrontMostRoomGetsTheLineUntilAnotherIsBroughtToFront) {
    const auto client = AddClient(sim);
    const auto first = AddRoom(sim, client, "First");
    const auto second = AddRoom(sim, client, "Second");

    Harrow32::SendChatLine("one");
    // Moves second ahead of first in the walk order, so the next search finds second first.
    sim.BringToFront(second.room);
    Harrow32::SendChatLine("two");

    EXPECT_EQ(sim.posted, (std::vector<SimWindows::Posted>{{first.rich, "one"}, {second.rich, "two"}}));
}

TEST_F(ChatRoom, LongAndEmptyLinesGoWholeInOneSetTextEach) {
    const auto client = AddClient(sim);
    const auto room = AddRoom(sim, client);
    std::string longLine;
    while (longLine.size() < 700) longLine += Redoz::Cp1252("<font face=Arial Narrow>Quénnøt Idlér · » ");

    Harrow32::SendChatLine(longLine);
    Harrow32::SendChatLine("");

    // Each line, the empty one too, is one WM_SETTEXT and one WM_CHAR and is never split.
    const auto set = sim.Sends(Harrow32::kWmSetText);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].text, longLine);
    EXPECT_EQ(set[1].text, "");
    EXPECT_EQ(sim.Sends(Harrow32::kWmChar).size(), 2u);
    EXPECT_EQ(sim.posted, (std::vector<SimWindows::Posted>{{room.rich, longLine}, {room.rich, ""}}));
}

TEST_F(ChatRoom, EachLineFindsTheRoomAnew) {
    const auto client = AddClient(sim);
    const auto first = AddRoom(sim, client, "First");
    const auto second = AddRoom(sim, client, "Second");

    Harrow32::SendChatLine("one");
    // Nothing is cached between lines. The second line finds the next room, and once no room is
    // left the text goes to window 0 and posted gains nothing.
    sim.Destroy(first.room);
    Harrow32::SendChatLine("two");
    sim.Destroy(second.room);
    Harrow32::SendChatLine("three");

    EXPECT_EQ(sim.posted, (std::vector<SimWindows::Posted>{{first.rich, "one"}, {second.rich, "two"}}));
    EXPECT_EQ(sim.Sends(Harrow32::kWmSetText).back().window, 0u);
}

}  // namespace
