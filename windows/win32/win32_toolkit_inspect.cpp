// Read-only views of what the toolkit draws itself, for in-process checks.
#include "text_boundary.h"
#include "win32_toolkit.h"

namespace Redoz {

bool Win32Toolkit::InspectLabel(Form form, std::string_view name, DrawnLabel& out) const {
    const auto& w = windows_[static_cast<size_t>(form)];
    if (!w) return false;
    for (const auto& c : w->controls) {
        if (c.spec->kind != ControlKind::Label || c.spec->name != name) continue;
        out.rect = c.rect;
        out.font = c.font;
        // The ink Paint gives it: the row's text colour, else the default.
        out.ink = c.spec->fore ? RGB(c.spec->fore->r, c.spec->fore->g, c.spec->fore->b) : GetSysColor(COLOR_WINDOWTEXT);
        out.text = WideFromCp1252(c.caption);
        return true;
    }
    return false;
}

}  // namespace Redoz
