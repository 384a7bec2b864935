#pragma once
// Where a click lands: the front-most control under the point, read from the
// layout tables. Lines are drawing only and timers are not drawn, so neither
// takes a click; a click that reaches no control is the window's own. Both
// toolkit backends ask this one function.
#include "layout.h"

namespace Redoz {

// x and y in twips inside the window. Null when the click is the window's.
const ControlSpec* ControlAt(Form form, double x, double y);

}  // namespace Redoz
