#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "harrow32.h"
#include "sim_platform.h"

namespace {

using Doubles::AddClient;
using Doubles::AddTransfer;
using Doubles::SimWindows;
using Harrow32::WindowHandle;
using Fn = SimWindows::Fn;
using Field = std::string (*)();

class DownloadFields : public ::testing::Test {
protected:
    Doubles::SimPlatform platform;
    SimWindows& sim = platform.windows;
    int& pumps = platform.pump.pumps;
};

// Each row: the field, the text it reads, the result. A file-name row's
// text is put on the label just after the search has read it, so rows
// without "Downloading" are still found (the label is read afresh).
TEST_F(DownloadFields, WorkedExamples) {
    struct Case {
        const char* field;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"file", "Now Downloading holiday.jpg", "holiday.jpg"},
        {"file", "AOL Is Now Downloading report.doc", "report.doc"},
        {"file", "DOWNLOADING NOW file.txt", "file.txt"},
        {"file", "Now Downloading holiday photos 2003.zip", "holiday photos "},
        {"file", "Now Downloading This file.txt", "Thfile.txt"},
        {"file", "Downloading: song.mp3", "Downloading: so"},
        {"file", "Now Downloading  holiday.jpg", " holiday.jpg"},
        {"file", "AOAOAOL L L x", "AOL x"},
        {"file", "AOAOL L x", "x"},
        {"file", "IDownloading s x", "x"},
        {"file", "", ""},
        {"file", "Now Downloading snowman.zip", "snowman.zip"},  // "now" goes only before a blank
        // Each word holds the one before it after its first letter:
        // d(n(i(a(D(N(I(AOL )s )ow )ownloading )ol )s )ow )ownloading . Each
        // removal joins the next word, so only the eight words, each as
        // written and in this order, clean it.
        {"file", "dniaDNIAOL s ow ownloading ol s ow ownloading x.zip", "x.zip"},
        {"time", "About 5 minutes remaining.", "5 "},
        {"time", "ABOUT 12 MINUTES REMAINING.", "12 "},
        {"time", "About 1 minute remaining.", "1 minute"},
        {"time", "About 30 minutes remaining", "30  remaining"},
        {"time", "About 5 minute remaining.s", "5 "},  // "minutes" is formed by the one before
        // The same nesting: m( (About )remaining.)inutes.
        {"time", "5 m About remaining.inutes", "5 "},
        {"percent", "File Transfer - 45%", "45"},
        {"percent", "File Transfer - a - 50%", "a - 50"},
        {"percent", "File Transfer 45%", "le Transfer 45"},
        {"percent", "File Transfer - ", ""},
        {"percent", "File Transfer - %4%5%", "45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + ": " + c.text);
        const std::string field = c.field;
        SimWindows tree;
        const auto previous = Harrow32::Bind({&tree, &platform.clock, &platform.pump});
        const auto client = AddClient(tree);
        const auto t = AddTransfer(tree, client, field == "percent" ? c.text : "File Transfer - 1%",
                                   "Now Downloading a.zip", field == "time" ? c.text : "About 1 minutes remaining.");
        if (field == "file")
            tree.BeforeFirst([](const SimWindows::Call& call) { return call.fn == Fn::GetWindowText; },
                             [&] { tree.SetText(t.fileLabel, c.text); });
        const Field read = field == "file"   ? &Harrow32::DownloadFileName
                           : field == "time" ? &Harrow32::DownloadTimeLeft
                                             : &Harrow32::DownloadPercent;
        EXPECT_EQ(read(), c.expected);
        Harrow32::Bind(previous);
    }
}

TEST_F(DownloadFields, WithoutTransferWindowAllThreeAreNaWithoutPumping) {
    for (int setup = 0; setup < 3; ++setup) {
        SCOPED_TRACE(setup);
        SimWindows tree;
        const auto previous = Harrow32::Bind({&tree, &platform.clock, &platform.pump});
        if (setup >= 1) {
            const auto client = AddClient(tree);
            // A transfer window whose caption fails the test.
            if (setup == 2) AddTransfer(tree, client, "File transfer", "Now Downloading x", "About 1 minutes");
        }
        pumps = 0;
        EXPECT_EQ(Harrow32::DownloadFileName(), "n/a");
        EXPECT_EQ(Harrow32::DownloadTimeLeft(), "n/a");
        EXPECT_EQ(Harrow32::DownloadPercent(), "n/a");
        EXPECT_EQ(pumps, 0);
        Harrow32::Bind(previous);
    }
}

TEST_F(DownloadFields, EveryWordIsRemovedOncePumpingAtLeastOnceEach) {
    const auto client = AddClient(sim);
    AddTransfer(sim, client, "File Transfer - 4%5%", "AOL AOL Now Downloading x.zip", "About 5 minutes remaining.");
    const struct {
        Field read;
        std::string expected;
        int pumps;
    } cases[] = {
        {&Harrow32::DownloadFileName, "x.zip", 9},  // "AOL " twice
        {&Harrow32::DownloadTimeLeft, "5 ", 3},
        {&Harrow32::DownloadPercent, "45", 2},
    };
    for (const auto& c : cases) {
        pumps = 0;
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(pumps, c.pumps);
    }
}

TEST_F(DownloadFields, FileNameIsCutToFifteenCharacters) {
    struct Case {
        std::string name, expected;
    };
    const Case cases[] = {
        {"abcdefghijklmno", "abcdefghijklmno"},
        {"abcdefghijklmnop", "abcdefghijklmno"},
        {"abcdefghijklmn p", "abcdefghijklmn "},
        {"abcdefghijklmno ", "abcdefghijklmno"},
        {"a", "a"},
    };
    const auto client = AddClient(sim);
    const auto t = AddTransfer(sim, client, "File Transfer - 1%", "", "");
    for (const auto& c : cases) {
        sim.SetText(t.fileLabel, "Now Downloading " + c.name);
        EXPECT_EQ(Harrow32::DownloadFileName(), c.expected) << c.name;
    }
}

TEST_F(DownloadFields, MissingControlGivesAnEmptyFieldNotNa) {
    const auto client = AddClient(sim);
    const auto t = sim.AddChild(client.mdi, "AOL Child", "File Transfer - 7%");
    sim.AddChild(t, "_AOL_Static", "Now Downloading only.zip");

    EXPECT_EQ(Harrow32::DownloadTimeLeft(), "");
    EXPECT_EQ(Harrow32::DownloadFileName(), "only.zip");

    // The second lookup starts behind the first label, whatever it found.
    std::vector<std::pair<WindowHandle, WindowHandle>> labelFinds;
    for (const auto& c : sim.calls)
        if (c.fn == Fn::FindWindowEx && c.className == "_AOL_Static") labelFinds.push_back({c.window, c.after});
    ASSERT_GE(labelFinds.size(), 3u);
    EXPECT_EQ(labelFinds[1].first, t);
    EXPECT_EQ(labelFinds[2].first, t);
    EXPECT_EQ(labelFinds[2].second, sim.CallsOf(Fn::SendMessageTimeout)[0].window);
}

// The client may close or retitle the window between the search and the
// read: what is read then is what counts, and a vanished window gives an
// empty field, not "n/a".
TEST_F(DownloadFields, WindowChangedAfterTheSearchIsReadAsItIsThen) {
    const auto client = AddClient(sim);
    const auto t = AddTransfer(sim, client, "File Transfer - 1%", "Now Downloading x", "About 1 minutes");
    // Runs `change` just before the first call after the search's last read
    // (the candidate's caption).
    auto afterSearch = [&](std::function<void()> change) {
        auto searched = std::make_shared<bool>(false);
        sim.BeforeFirst(
            [searched](const SimWindows::Call& c) {
                if (*searched) return true;
                *searched = c.fn == Fn::GetWindowText;
                return false;
            },
            std::move(change));
    };
    for (const auto& [caption, expected] : {std::pair{"ab", ""}, std::pair{"abc", "c"}, std::pair{"", ""}}) {
        afterSearch([&, caption = std::string(caption)] { sim.SetText(t.window, caption); });
        EXPECT_EQ(Harrow32::DownloadPercent(), expected) << caption;
        sim.SetText(t.window, "File Transfer - 1%");
    }

    afterSearch([&] { sim.Destroy(t.window); });
    pumps = 0;
    EXPECT_EQ(Harrow32::DownloadFileName(), "");
    EXPECT_EQ(pumps, 8);

    const auto u = AddTransfer(sim, client, "File Transfer - 1%", "Now Downloading x", "About 1 minutes");
    // The second label's lookup is made even when the first found nothing
    // (then it starts from the front again and finds nothing either).
    afterSearch([&] {
        sim.Destroy(u.fileLabel);
        sim.Destroy(u.timeLabel);
    });
    EXPECT_EQ(Harrow32::DownloadTimeLeft(), "");
    int labelFinds = 0;  // the search's, then the two of the read
    for (const auto& f : sim.CallsOf(Fn::FindWindowEx)) {
        if (f.window != u.window) continue;
        ++labelFinds;
        EXPECT_EQ(f.after, 0u);
        EXPECT_EQ(f.className, "_AOL_Static");
    }
    EXPECT_EQ(labelFinds, 3);
}

TEST_F(DownloadFields, ThreeFieldsOfOneLineComeFromDifferentMoments) {
    const auto client = AddClient(sim);
    const auto t = AddTransfer(sim, client, "File Transfer - 80%", "Now Downloading a.zip", "About 2 minutes remaining.");
    // The window closes while the file name is being cleaned.
    platform.pump.At(0, [&] { sim.Destroy(t.window); });

    EXPECT_EQ(Harrow32::DownloadFileName(), "a.zip");
    EXPECT_EQ(Harrow32::DownloadTimeLeft(), "n/a");
    EXPECT_EQ(Harrow32::DownloadPercent(), "n/a");

    // And the reverse: one opens after the file name was found missing.
    SimWindows later;
    const auto previous = Harrow32::Bind({&later, &platform.clock, &platform.pump});
    const auto laterClient = AddClient(later);
    EXPECT_EQ(Harrow32::DownloadFileName(), "n/a");
    AddTransfer(later, laterClient, "File Transfer - 10%", "Now Downloading b.zip", "About 9 minutes remaining.");
    EXPECT_EQ(Harrow32::DownloadTimeLeft(), "9 ");
    EXPECT_EQ(Harrow32::DownloadPercent(), "10");
    Harrow32::Bind(previous);
}

}  // namespace
