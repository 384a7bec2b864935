#pragma once
// The three windows as tables: one row per control, front to back, with its
// place in twips. Both toolkit backends build their windows from these rows.
// Texts are UTF-8 here; backends convert them with Utf8ToCp1252.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "toolkit.h"

namespace Redoz {

enum class ControlKind { Line, Label, Button, TextBox, CheckBox, Timer, Component };
enum class Picture { None, Splash, Background };

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kTeal{0, 192, 192};
inline constexpr Rgb kGrey{128, 128, 128};

struct Font {
    std::string_view face = {};  // empty: no font of its own
    double points = 0;
    bool bold = false;
};

// Row flags.
enum : unsigned {
    kDefaultButton = 1u << 0,  // Enter presses it
    kGraphical = 1u << 1,      // button face from the background picture
    kEnabled = 1u << 2,        // timer starts enabled
};

// A control's rectangle inside its window, in twips.
struct Place {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const Place&, const Place&) = default;
};
struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};
// A line's two ends, in twips.
struct Ends {
    Point from, to;
    friend bool operator==(const Ends&, const Ends&) = default;
};

struct ControlSpec {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    std::string_view text = {};  // caption or text
    Place place = {};            // every kind but lines and timers
    Ends ends = {};              // lines only
    Font font = {};
    std::optional<Rgb> back = {};  // background colour (text boxes, check box)
    std::optional<Rgb> fore = {};  // text colour
    int tabIndex = -1;             // -1: takes no place in tab order
    unsigned flags = 0;
    int intervalMs = 0;          // timers
    std::string_view progId = {};  // components
};

struct FormSpec {
    Form form;
    std::string_view name;
    std::string_view caption;
    int width, height;  // twips
    bool taskbarButton;
    Picture background;
    std::span<const ControlSpec> controls;  // front to back
};

const FormSpec& Layout(Form form);
const ControlSpec* FindControl(Form form, std::string_view name);

// 15 twips are one pixel at 96 dpi; the one place twips become pixels.
constexpr int kTwipsPerInch = 1440;
inline int TwipsToPixels(double twips, int dpi = 96) {
    const double px = twips * dpi / kTwipsPerInch;
    return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}
inline double PixelsToTwips(int pixels, int dpi = 96) {
    return static_cast<double>(pixels) * kTwipsPerInch / dpi;
}

}  // namespace Redoz
