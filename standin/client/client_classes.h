#pragma once
// The client's own control classes besides "RICHCNTL": "_AOL_Listbox",
// "_AOL_Static" and "_AOL_Icon", each a system control under our class name.
#include <windows.h>

namespace Standin {

bool RegisterClientClasses(HINSTANCE instance);

}  // namespace Standin
