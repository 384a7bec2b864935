/*
 * Walks the form's rows front to back and returns the first control, other than a line or timer,
 * whose half-open rectangle holds the point.
 */
#include "hit_test.h"

namespace Redoz {

const ControlSpec* ControlAt(Form form, double x, double y) {
    for (const ControlSpec& c : Layout(form).controls) {  // front to back
        if (c.kind == ControlKind::Line || c.kind == ControlKind::Timer) continue;
        if (x >= c.place.x && x < c.place.x + c.place.w && y >= c.place.y && y < c.place.y + c.place.h) return &c;
    }
    return nullptr;
}

}  // namespace Redoz
