#include "client_classes.h"

namespace Standin {
namespace {

struct Superclass {
    const wchar_t* base;
    const wchar_t* name;
    WNDPROC baseProc;
};

// Unicode windows, as a client's controls may well be: a program asking one
// for its text length in the wide form then gets characters, which under a
// double-byte ANSI code page are fewer than the bytes of the text.
Superclass g_classes[] = {
    {L"LISTBOX", L"_AOL_Listbox", nullptr},
    {L"STATIC", L"_AOL_Static", nullptr},
    {L"BUTTON", L"_AOL_Icon", nullptr},
};

template <int Index>
LRESULT CALLBACK ForwardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(g_classes[Index].baseProc, window, message, wParam, lParam);
}

constexpr WNDPROC kForwarders[] = {ForwardProc<0>, ForwardProc<1>, ForwardProc<2>};

}  // namespace

bool RegisterClientClasses(HINSTANCE instance) {
    for (int i = 0; i < 3; ++i) {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof wc;
        if (!GetClassInfoExW(nullptr, g_classes[i].base, &wc)) return false;
        g_classes[i].baseProc = wc.lpfnWndProc;
        wc.lpfnWndProc = kForwarders[i];
        wc.hInstance = instance;
        wc.lpszClassName = g_classes[i].name;
        wc.style &= ~CS_GLOBALCLASS;
        if (!RegisterClassExW(&wc)) return false;
    }
    return true;
}

}  // namespace Standin
