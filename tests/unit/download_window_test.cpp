/*
 * Tests FindDownloadWindow, which walks the "AOL Child" windows under the client's MDI area and
 * returns the first that passes, or 0. A window passes when its first "_AOL_Static" label contains
 * "Downloading" and its caption contains "File Transfer", both matched case-sensitively. Each case
 * builds its own SimWindows tree and binds it in place of the fixture's, then restores the earlier
 * binding. The second test uses the recorded calls to check the order of the reads and of the
 * sibling walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harrow32.h"
#include "sim_platform.h"

namespace {

using Doubles::AddClient;
using Doubles::SimWindows;
using Harrow32::WindowHandle;
using Fn = SimWindows::Fn;

// One MDI child: its caption and its children's (class, text), front to back.
struct Child {
    // Caption given to the "AOL Child" window made for this entry.
    std::string caption;
    // The first "_AOL_Static" pair here is the only label the search tests; later ones never
    // count.
    std::vector<std::pair<std::string, std::string>> children;
};

// The platform's clock and pump are shared by every per-case binding, while sim is the tree used
// by tests that don't rebind.
class DownloadWindow : public ::testing::Test {
protected:
    Doubles::SimPlatform platform;
    SimWindows& sim = platform.windows;
};

TEST_F(DownloadWindow, NoClientGivesZero) {
    // A top-level window of another class gives the search no client to start from, so a matching
    // caption alone still yields 0.
    sim.AddTopLevel("Other Frame", "File Transfer");
    EXPECT_EQ(Harrow32::FindDownloadWindow(), 0u);
}

TEST_F(DownloadWindow, FirstChildWhoseFirstLabelAndCaptionHoldTheWordsExactly) {
    const Child transfer{"File Transfer - 45%", {{"_AOL_Static", "Now Downloading a.zip"}, {"_AOL_Static", "About 5"}}};
    // The room's only "_AOL_Static" sits behind three other controls and lacks the word, so it
    // fails at the label test.
    const Child room{"Lobby", {{"RICHCNTL", ""}, {"_AOL_Listbox", ""}, {"_AOL_Icon", ""}, {"_AOL_Static", "People"}}};
    struct Case {
        const char* name;
        std::vector<Child> children;
        // Indexes into made, so the expected handle is known only after the tree is built.
        int expected;  // index of the child found, -1 for none
    };
    const std::vector<Case> cases = {
        {"no MDI child", {}, -1},
        {"two that pass: the front one", {transfer, transfer}, 0},
        {"a passing one behind others", {room, {"File Transfer", {{"_AOL_Static", "Done"}}}, transfer}, 2},
        {"words after other words",
         {{"AOL - File Transfer - 3%", {{"_AOL_Static", "AOL Is Now Downloading x"}}}}, 0},
        {"word only in the second label",
         {{"File Transfer", {{"_AOL_Static", "Waiting"}, {"_AOL_Static", "Downloading"}}}}, -1},
        {"no label at all", {{"File Transfer", {{"_AOL_Icon", "Downloading"}}}}, -1},
        {"caption lacks the words", {{"Transfer", {{"_AOL_Static", "Downloading"}}}}, -1},
        {"caption in lower case", {{"file transfer", {{"_AOL_Static", "Downloading"}}}}, -1},
        {"label in lower case", {{"File Transfer", {{"_AOL_Static", "downloading"}}}}, -1},
        {"label in capitals", {{"File Transfer", {{"_AOL_Static", "DOWNLOADING"}}}}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimWindows tree;
        // Bind returns the old binding; putting it back below keeps later cases and tests off this
        // tree, which dies at the end of the iteration.
        const auto previous = Harrow32::Bind({&tree, &platform.clock, &platform.pump});
        const auto client = AddClient(tree);
        std::vector<WindowHandle> made;
        for (const auto& child : c.children) {
            // made holds handles in creation order, so an index in the table maps to the handle
            // the search must return.
            made.push_back(tree.AddChild(client.mdi, "AOL Child", child.caption));
            for (const auto& [cls, text] : child.children) tree.AddChild(made.back(), cls, text);
        }
        EXPECT_EQ(Harrow32::FindDownloadWindow(), c.expected < 0 ? 0 : made[c.expected]);
        Harrow32::Bind(previous);
    }
    // No case pumps messages, because the search only reads windows and never waits.
    EXPECT_EQ(platform.pump.pumps, 0);
}

// Label text first, then caption, for every candidate, whatever the first
// holds; then on to the next candidate behind it.
TEST_F(DownloadWindow, ReadsLabelThenCaptionOfEveryCandidate) {
    const auto client = AddClient(sim);
    const std::vector<WindowHandle> made = {sim.AddChild(client.mdi, "AOL Child", "Lobby"),
                                            sim.AddChild(client.mdi, "AOL Child", "File Transfer")};
    const WindowHandle label = sim.AddChild(made[1], "_AOL_Static", "Now Downloading");
    // Drops the set-up calls so that only the search's own calls are checked.
    sim.calls.clear();

    EXPECT_EQ(Harrow32::FindDownloadWindow(), made[1]);

    std::vector<std::pair<Fn, WindowHandle>> reads;
    std::vector<std::pair<WindowHandle, WindowHandle>> walk;  // (parent, after) of the "AOL Child" finds
    for (const auto& c : sim.calls) {
        // Labels are measured by a timed WM_GETTEXTLENGTH send, and captions by
        // GetWindowTextLength, so these filters give one entry per text read.
        if (c.fn == Fn::SendMessageTimeout && c.message == Harrow32::kWmGetTextLength) reads.push_back({c.fn, c.window});
        if (c.fn == Fn::GetWindowTextLength) reads.push_back({c.fn, c.window});
        if (c.fn == Fn::FindWindowEx && c.className == "AOL Child") walk.push_back({c.window, c.after});
    }
    // The lobby has no label, so its label lookup yields 0 and the length query goes to window 0;
    // its caption is read anyway.
    EXPECT_EQ(reads, (std::vector<std::pair<Fn, WindowHandle>>{{Fn::SendMessageTimeout, 0},
                                                              {Fn::GetWindowTextLength, made[0]},
                                                              {Fn::SendMessageTimeout, label},
                                                              {Fn::GetWindowTextLength, made[1]}}));
    // The second find starts after the lobby, and there is no third once the transfer window
    // passes.
    EXPECT_EQ(walk, (std::vector<std::pair<WindowHandle, WindowHandle>>{{client.mdi, 0}, {client.mdi, made[0]}}));
}

}  // namespace
