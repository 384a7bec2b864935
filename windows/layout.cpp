#include "layout.h"

#include <array>

namespace Redoz {
namespace {

constexpr Font kImpact{"Impact", 8.25, false};
constexpr Font kGaramondBold{"Garamond", 8.25, true};

constexpr std::array kSplash = {
    ControlSpec{"Line4", ControlKind::Line, "", 0, 6360, 8040, 6360},
    ControlSpec{"Line3", ControlKind::Line, "", 8040, 0, 8040, 6360},
    ControlSpec{"Line2", ControlKind::Line, "", 0, 0, 8040, 0},
    ControlSpec{"Line1", ControlKind::Line, "", 0, 6360, 0, 0},
};

constexpr std::array kPrompt = {
    ControlSpec{"Command1", ControlKind::Button, "GO", 2760, 720, 375, 255, kImpact, {}, {}, 2,
                kDefaultButton | kGraphical},
    ControlSpec{"Text1", ControlKind::TextBox, "NewUser", 840, 720, 1695, 285, kImpact, kTeal, {}, 1},
    ControlSpec{"Line4", ControlKind::Line, "", 3240, 1320, 3240, 0},
    ControlSpec{"Line3", ControlKind::Line, "", 0, 1320, 3240, 1320},
    ControlSpec{"Line2", ControlKind::Line, "", 0, 0, 3240, 0},
    ControlSpec{"Line1", ControlKind::Line, "", 0, 1320, 0, 0},
    ControlSpec{"Label1", ControlKind::Label, "Whats your handle?", 120, 120, 1575, 255, kImpact, {}, {}, 0},
};

constexpr std::array kIdler = {
    ControlSpec{"chat1", ControlKind::Component, "", 3720, 1800, 1530, 570, {}, {}, {}, 16, 0, 0, "tessel.chat"},
    ControlSpec{"Command1", ControlKind::Button, "Start Idle", 2160, 2880, 975, 375, kImpact, {}, {}, 15, kGraphical},
    ControlSpec{"Command2", ControlKind::Button, "Advertise", 2160, 2280, 975, 375, kImpact, {}, {}, 14, kGraphical},
    ControlSpec{"Timer1", ControlKind::Timer, "", 0, 0, 0, 0, {}, {}, {}, -1, 0, 60000},
    ControlSpec{"Check1", ControlKind::CheckBox, "Scroll dL", 120, 1830, 855, 225,
                {"Abadi MT Condensed", 8.25, false}, kTeal, {}, 11},
    ControlSpec{"Text1", ControlKind::TextBox, "Reason...", 1680, 480, 1455, 285, kImpact, kTeal, {}, 3},
    ControlSpec{"Label12", ControlKind::Label, "", 120, 3000, 1335, 255, kImpact, {}, kGrey, 13},
    ControlSpec{"Label11", ControlKind::Label, "Welcome:", 0, 2760, 975, 135, kGaramondBold, {}, {}, 12},
    ControlSpec{"Day", ControlKind::Label, "0", 360, 1440, 255, 255, kImpact, {}, kGrey, 10},
    ControlSpec{"Label9", ControlKind::Label, "D", 120, 1440, 135, 255, kImpact, {}, {}, 9},
    ControlSpec{"Hour", ControlKind::Label, "0", 360, 1080, 255, 255, kImpact, {}, kGrey, 8},
    ControlSpec{"Label7", ControlKind::Label, "H", 120, 1080, 135, 255, kImpact, {}, {}, 7},
    ControlSpec{"Min", ControlKind::Label, "0", 360, 720, 255, 255, kImpact, {}, kGrey, 6},
    ControlSpec{"Label5", ControlKind::Label, "M", 120, 720, 135, 255, kImpact, {}, {}, 5},
    ControlSpec{"Label4", ControlKind::Label, "Idle Time:", 120, 480, 855, 135, kGaramondBold, {}, {}, 4},
    ControlSpec{"Line5", ControlKind::Line, "", 0, 3360, 3240, 3360},
    ControlSpec{"Line4", ControlKind::Line, "", 3240, 0, 3240, 3360},
    ControlSpec{"Line3", ControlKind::Line, "", 0, 0, 3240, 0},
    ControlSpec{"Line2", ControlKind::Line, "", 0, 3360, 0, 0},
    ControlSpec{"Label3", ControlKind::Label, "   X", 3000, 0, 255, 255, kImpact, {}, {}, 2},
    ControlSpec{"Line1", ControlKind::Line, "", 0, 240, 3240, 240},
    ControlSpec{"Label2", ControlKind::Label, " -", 0, 0, 255, 255, {"Braggadocio", 9, true}, {}, {}, 1},
    ControlSpec{"Label1", ControlKind::Label, "           Quennet Redoz", 0, 0, 3255, 255,
                {"MaidenWord", 8.25, true}, {}, {}, 0},
};

const FormSpec kForms[] = {
    {Form::quennetmain, "quennetmain", "Form1", 8055, 6375, false, Picture::Splash, kSplash},
    {Form::quennetID, "quennetID", "Form1", 3255, 1335, false, Picture::Background, kPrompt},
    {Form::quennetmain2, "quennetmain2", "Quénnøt Idlér", 3255, 3375, true, Picture::Background, kIdler},
};

}  // namespace

const FormSpec& Layout(Form form) { return kForms[static_cast<int>(form)]; }

const ControlSpec* FindControl(Form form, std::string_view name) {
    for (const auto& c : Layout(form).controls)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace Redoz
