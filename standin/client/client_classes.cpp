#include "client_classes.h"

namespace Standin {
namespace {

struct Superclass {
    const char* base;
    const char* name;
    WNDPROC baseProc;
};

Superclass g_classes[] = {
    {"LISTBOX", "_AOL_Listbox", nullptr},
    {"STATIC", "_AOL_Static", nullptr},
    {"BUTTON", "_AOL_Icon", nullptr},
};

template <int Index>
LRESULT CALLBACK ForwardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(g_classes[Index].baseProc, window, message, wParam, lParam);
}

constexpr WNDPROC kForwarders[] = {ForwardProc<0>, ForwardProc<1>, ForwardProc<2>};

}  // namespace

bool RegisterClientClasses(HINSTANCE instance) {
    for (int i = 0; i < 3; ++i) {
        WNDCLASSEXA wc = {};
        wc.cbSize = sizeof wc;
        if (!GetClassInfoExA(nullptr, g_classes[i].base, &wc)) return false;
        g_classes[i].baseProc = wc.lpfnWndProc;
        wc.lpfnWndProc = kForwarders[i];
        wc.hInstance = instance;
        wc.lpszClassName = g_classes[i].name;
        wc.style &= ~CS_GLOBALCLASS;
        if (!RegisterClassExA(&wc)) return false;
    }
    return true;
}

}  // namespace Standin
