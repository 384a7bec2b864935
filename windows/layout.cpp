/*
 * Holds the three windows' layouts as constant tables, one row per control, and looks them up by
 * Form. Rows are listed front to back, which is the order ControlAt walks, so an earlier row wins
 * any click where two rectangles overlap. Lines carry only their two ends and no rectangle; timers
 * carry only an interval. Layout picks a form's FormSpec, and FindControl searches its rows by
 * name.
 */
#include "layout.h"

#include <array>

namespace Redoz {
namespace {

// Fonts shared by several rows; the idler's check box and title labels spell out their own fonts
// inline.
constexpr Font kImpact{.face = "Impact", .points = 8.25};
constexpr Font kGaramondBold{.face = "Garamond", .points = 8.25, .bold = true};

// The row's place stays all zero, so its rectangle holds no point even without ControlAt's kind
// check.
constexpr ControlSpec Line(std::string_view name, Point from, Point to) {
    return {.name = name, .kind = ControlKind::Line, .ends = {.from = from, .to = to}};
}

// Front to back. Lines: from (x, y) to (x, y); the rest: .place = x, y, w, h.
constexpr std::array kSplash = {
    Line("Line4", {.x = 0, .y = 6360}, {.x = 8040, .y = 6360}),  // bottom
    Line("Line3", {.x = 8040, .y = 0}, {.x = 8040, .y = 6360}),  // right
    Line("Line2", {.x = 0, .y = 0}, {.x = 8040, .y = 0}),        // top
    Line("Line1", {.x = 0, .y = 6360}, {.x = 0, .y = 0}),        // left
};

// Text1 comes first in tab order and GO second. Text1 spans 840 to 2535 twips across and GO spans
// 2760 to 3135, so the two never overlap.
constexpr std::array kPrompt = {
    ControlSpec{.name = "Command1", .kind = ControlKind::Button, .text = "GO",
                .place = {.x = 2760, .y = 720, .w = 375, .h = 255}, .font = kImpact, .tabIndex = 2,
                .flags = kDefaultButton | kGraphical},
    ControlSpec{.name = "Text1", .kind = ControlKind::TextBox, .text = "NewUser",
                .place = {.x = 840, .y = 720, .w = 1695, .h = 285}, .font = kImpact, .back = kTeal, .tabIndex = 1},
    Line("Line4", {.x = 3240, .y = 1320}, {.x = 3240, .y = 0}),  // right
    Line("Line3", {.x = 0, .y = 1320}, {.x = 3240, .y = 1320}),  // bottom
    Line("Line2", {.x = 0, .y = 0}, {.x = 3240, .y = 0}),        // top
    Line("Line1", {.x = 0, .y = 1320}, {.x = 0, .y = 0}),        // left
    ControlSpec{.name = "Label1", .kind = ControlKind::Label, .text = "Whats your handle?",
                .place = {.x = 120, .y = 120, .w = 1575, .h = 255}, .font = kImpact, .tabIndex = 0},
};

// Label2 (0 to 255 across) and Label3 (3000 to 3255) sit over the full-width Label1 and come
// before it, so a click at x = 100 or x = 3100 within the top 255 twips reaches the minimise or
// exit handler rather than Label1. Timer1 has no kEnabled flag, so it starts disabled; its 60000
// ms interval gives one tick a minute only after Start Idle enables it.
constexpr std::array kIdler = {
    ControlSpec{.name = "chat1", .kind = ControlKind::Component,
                .place = {.x = 3720, .y = 1800, .w = 1530, .h = 570}, .tabIndex = 16, .progId = "tessel.chat"},
    ControlSpec{.name = "Command1", .kind = ControlKind::Button, .text = "Start Idle",
                .place = {.x = 2160, .y = 2880, .w = 975, .h = 375}, .font = kImpact, .tabIndex = 15,
                .flags = kGraphical},
    ControlSpec{.name = "Command2", .kind = ControlKind::Button, .text = "Advertise",
                .place = {.x = 2160, .y = 2280, .w = 975, .h = 375}, .font = kImpact, .tabIndex = 14,
                .flags = kGraphical},
    ControlSpec{.name = "Timer1", .kind = ControlKind::Timer, .intervalMs = 60000},
    ControlSpec{.name = "Check1", .kind = ControlKind::CheckBox, .text = "Scroll dL",
                .place = {.x = 120, .y = 1830, .w = 855, .h = 225},
                .font = {.face = "Abadi MT Condensed", .points = 8.25}, .back = kTeal, .tabIndex = 11},
    ControlSpec{.name = "Text1", .kind = ControlKind::TextBox, .text = "Reason...",
                .place = {.x = 1680, .y = 480, .w = 1455, .h = 285}, .font = kImpact, .back = kTeal, .tabIndex = 3},
    ControlSpec{.name = "Label12", .kind = ControlKind::Label,
                .place = {.x = 120, .y = 3000, .w = 1335, .h = 255}, .font = kImpact, .fore = kGrey, .tabIndex = 13},
    ControlSpec{.name = "Label11", .kind = ControlKind::Label, .text = "Welcome:",
                .place = {.x = 0, .y = 2760, .w = 975, .h = 135}, .font = kGaramondBold, .tabIndex = 12},
    ControlSpec{.name = "Day", .kind = ControlKind::Label, .text = "0",
                .place = {.x = 360, .y = 1440, .w = 255, .h = 255}, .font = kImpact, .fore = kGrey, .tabIndex = 10},
    ControlSpec{.name = "Label9", .kind = ControlKind::Label, .text = "D",
                .place = {.x = 120, .y = 1440, .w = 135, .h = 255}, .font = kImpact, .tabIndex = 9},
    ControlSpec{.name = "Hour", .kind = ControlKind::Label, .text = "0",
                .place = {.x = 360, .y = 1080, .w = 255, .h = 255}, .font = kImpact, .fore = kGrey, .tabIndex = 8},
    ControlSpec{.name = "Label7", .kind = ControlKind::Label, .text = "H",
                .place = {.x = 120, .y = 1080, .w = 135, .h = 255}, .font = kImpact, .tabIndex = 7},
    ControlSpec{.name = "Min", .kind = ControlKind::Label, .text = "0",
                .place = {.x = 360, .y = 720, .w = 255, .h = 255}, .font = kImpact, .fore = kGrey, .tabIndex = 6},
    ControlSpec{.name = "Label5", .kind = ControlKind::Label, .text = "M",
                .place = {.x = 120, .y = 720, .w = 135, .h = 255}, .font = kImpact, .tabIndex = 5},
    ControlSpec{.name = "Label4", .kind = ControlKind::Label, .text = "Idle Time:",
                .place = {.x = 120, .y = 480, .w = 855, .h = 135}, .font = kGaramondBold, .tabIndex = 4},
    Line("Line5", {.x = 0, .y = 3360}, {.x = 3240, .y = 3360}),  // bottom
    Line("Line4", {.x = 3240, .y = 0}, {.x = 3240, .y = 3360}),  // right
    Line("Line3", {.x = 0, .y = 0}, {.x = 3240, .y = 0}),        // top
    Line("Line2", {.x = 0, .y = 3360}, {.x = 0, .y = 0}),        // left
    ControlSpec{.name = "Label3", .kind = ControlKind::Label, .text = "   X",
                .place = {.x = 3000, .y = 0, .w = 255, .h = 255}, .font = kImpact, .tabIndex = 2},
    Line("Line1", {.x = 0, .y = 240}, {.x = 3240, .y = 240}),  // under the title strip
    ControlSpec{.name = "Label2", .kind = ControlKind::Label, .text = " -",
                .place = {.x = 0, .y = 0, .w = 255, .h = 255}, .font = {.face = "Braggadocio", .points = 9, .bold = true},
                .tabIndex = 1},
    ControlSpec{.name = "Label1", .kind = ControlKind::Label, .text = "           Quennet Redoz",
                .place = {.x = 0, .y = 0, .w = 3255, .h = 255}, .font = {.face = "MaidenWord", .points = 8.25, .bold = true},
                .tabIndex = 0},
};

// Layout indexes this array by a Form's integer value, so row i must describe the form whose value
// is i. The idler's 3255 by 3375 twips come to 217 by 225 pixels at 96 dpi.
const FormSpec kForms[] = {
    {.form = Form::quennetmain, .name = "quennetmain", .caption = "Form1", .width = 8055, .height = 6375,
     .taskbarButton = false, .background = Picture::Splash, .controls = kSplash},
    {.form = Form::quennetID, .name = "quennetID", .caption = "Form1", .width = 3255, .height = 1335,
     .taskbarButton = false, .background = Picture::Background, .controls = kPrompt},
    {.form = Form::quennetmain2, .name = "quennetmain2", .caption = "Quénnøt Idlér", .width = 3255, .height = 3375,
     .taskbarButton = true, .background = Picture::Background, .controls = kIdler},
};

}  // namespace

const FormSpec& Layout(Form form) { return kForms[static_cast<int>(form)]; }

// Linear search by exact name that returns null when no row of the form has that name. Names are
// unique within each table, so the first match is the only one.
const ControlSpec* FindControl(Form form, std::string_view name) {
    for (const auto& c : Layout(form).controls)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace Redoz
