// The three windows as the tables give them, and as the headless toolkit
// makes them from the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "windows_rig.h"

namespace {

using namespace Redoz;

// Control names in table order, which the tests treat as front to back.
std::vector<std::string> Names(Form form) {
    std::vector<std::string> out;
    for (const auto& c : Layout(form).controls) out.emplace_back(c.name);
    return out;
}

// Controls that take the focus, in tab order.
std::vector<std::string> TabOrder(Form form) {
    // Labels and lines never count as focus takers, even with a tab index, and a negative index
    // also leaves a control out. The rest are sorted by tabIndex.
    std::vector<const ControlSpec*> focusable;
    for (const auto& c : Layout(form).controls)
        if (c.tabIndex >= 0 && c.kind != ControlKind::Label && c.kind != ControlKind::Line) focusable.push_back(&c);
    std::sort(focusable.begin(), focusable.end(),
              [](const ControlSpec* a, const ControlSpec* b) { return a->tabIndex < b->tabIndex; });
    std::vector<std::string> out;
    for (const auto* c : focusable) out.emplace_back(c->name);
    return out;
}

// In the idler, Label2 and Label3 come before Label1, so the title strip's squares sit in front of
// the title label they overlap. Timer1 has no place in the tab order.
TEST(WindowsLayout, WindowsFrontToBackAndTabOrder) {
    EXPECT_EQ(Names(Form::quennetmain), (std::vector<std::string>{"Line4", "Line3", "Line2", "Line1"}));
    EXPECT_EQ(Names(Form::quennetID),
              (std::vector<std::string>{"Command1", "Text1", "Line4", "Line3", "Line2", "Line1", "Label1"}));
    EXPECT_EQ(Names(Form::quennetmain2),
              (std::vector<std::string>{"chat1", "Command1", "Command2", "Timer1", "Check1", "Text1", "Label12",
                                        "Label11", "Day", "Label9", "Hour", "Label7", "Min", "Label5", "Label4",
                                        "Line5", "Line4", "Line3", "Line2", "Label3", "Line1", "Label2", "Label1"}));
    EXPECT_EQ(TabOrder(Form::quennetID), (std::vector<std::string>{"Text1", "Command1"}));
    EXPECT_EQ(TabOrder(Form::quennetmain2),
              (std::vector<std::string>{"Text1", "Check1", "Command2", "Command1", "chat1"}));
}

TEST(WindowsLayout, WindowProperties) {
    struct Case {
        Form form;
        const char* caption;
        int width, height;
        bool taskbar;
    };
    for (const Case c : {Case{Form::quennetmain, "Form1", 8055, 6375, false},
                         Case{Form::quennetID, "Form1", 3255, 1335, false},
                         Case{Form::quennetmain2, "Quénnøt Idlér", 3255, 3375, true}}) {
        // Captions go through Cp1252 on both sides, so the accented idler caption compares byte
        // for byte.
        const FormSpec& f = Layout(c.form);
        EXPECT_EQ(Cp1252(f.caption), Cp1252(c.caption));
        EXPECT_EQ(f.width, c.width);
        EXPECT_EQ(f.height, c.height);
        // Only the idler has a taskbar button.
        EXPECT_EQ(f.taskbarButton, c.taskbar);
    }
    EXPECT_EQ(Cp1252(Layout(Form::quennetmain2).caption), "Qu\xE9nn\xF8t Idl\xE9r");
    // At 15 twips per pixel, 3375 twips are 225 pixels (the height the centring check uses), and
    // 8055 twips are 537.
    EXPECT_EQ(TwipsToPixels(Layout(Form::quennetmain2).height), 225);
    EXPECT_EQ(TwipsToPixels(Layout(Form::quennetmain).width), 537);
}

TEST(WindowsLayout, ControlsThatTheHandlersRelyOn) {
    // Only the prompt's button is a default button.
    for (Form form : {Form::quennetmain, Form::quennetID, Form::quennetmain2})
        for (const auto& c : Layout(form).controls)
            EXPECT_EQ((c.flags & kDefaultButton) != 0, form == Form::quennetID && c.name == "Command1") << c.name;

    // The 60000 ms interval is the one-minute tick the idle tests count. The timer starts disabled
    // until idling starts.
    const ControlSpec* timer = FindControl(Form::quennetmain2, "Timer1");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->intervalMs, 60000);
    EXPECT_FALSE(timer->flags & kEnabled);

    const ControlSpec* chat = FindControl(Form::quennetmain2, "chat1");
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->progId, "tessel.chat");
    EXPECT_GE(chat->place.x, Layout(Form::quennetmain2).width);  // never on the visible area

    // The title strip: " -" and "   X" in front of the title label.
    struct Row {
        const char* name;
        const char* text;
        Place place;
    };
    // Places read x, y, width, height in twips. Label1 spans the full 3255-twip width behind the
    // two 255-twip squares, one at each end.
    for (const Row p : {Row{"Label1", "           Quennet Redoz", {0, 0, 3255, 255}},
                        Row{"Label2", " -", {0, 0, 255, 255}}, Row{"Label3", "   X", {3000, 0, 255, 255}},
                        Row{"Command1", "Start Idle", {2160, 2880, 975, 375}},
                        Row{"Command2", "Advertise", {2160, 2280, 975, 375}},
                        Row{"Text1", "Reason...", {1680, 480, 1455, 285}}}) {
        const ControlSpec* c = FindControl(Form::quennetmain2, p.name);
        ASSERT_TRUE(c) << p.name;
        EXPECT_EQ(c->text, p.text) << p.name;
        EXPECT_EQ(c->place, p.place) << p.name;
    }
}

// Constructing the rig makes the headless windows from the tables. Label12 stays empty until the
// load sets the handle, and the prompt's box holds the preset "NewUser".
TEST(WindowsLayout, HeadlessWindowsStartFromTheTables) {
    WindowsRig::Rig rig;
    auto& idler = rig.tk;
    EXPECT_EQ(idler.Caption(Form::quennetmain2, "Command1"), "Start Idle");
    EXPECT_EQ(idler.Caption(Form::quennetmain2, "Label12"), "");
    for (const char* counter : {"Day", "Hour", "Min"}) EXPECT_EQ(idler.Caption(Form::quennetmain2, counter), "0");
    EXPECT_EQ(idler.Text(Form::quennetmain2, "Text1"), "Reason...");
    EXPECT_EQ(idler.Value(Form::quennetmain2, "Check1"), 0);
    EXPECT_FALSE(idler.Control(Form::quennetmain2, "Timer1").timerEnabled);
    EXPECT_EQ(idler.Text(Form::quennetID, "Text1"), "NewUser");
    EXPECT_EQ(idler.Width(Form::quennetmain2), 3255);
    // Made on first reference, not loaded or shown by it.
    EXPECT_TRUE(idler.State(Form::quennetmain2).made);
    EXPECT_FALSE(idler.State(Form::quennetmain2).loaded);
    EXPECT_FALSE(idler.State(Form::quennetmain2).visible);

    // The show loads it, once: hidden and shown again, it does not load again.
    EXPECT_FALSE(idler.Run([&] {
        idler.Show(Form::quennetmain2);
        idler.Hide(Form::quennetmain2);
        idler.Show(Form::quennetmain2);
    }));
    EXPECT_EQ(std::count(idler.log.begin(), idler.log.end(), "load quennetmain2"), 1);
    EXPECT_TRUE(idler.State(Form::quennetmain2).loaded);
    EXPECT_TRUE(idler.State(Form::quennetmain2).visible);
}

}  // namespace
