#pragma once
// The five user32 window functions and four messages the automation module
// drives the chat client with. Real side: automation/win32 (user32, A
// functions). Test side: a simulated window tree in tests/doubles.
#include <cstdint>

namespace Harrow32 {

// The platform's window handle; 0 means none.
using WindowHandle = std::uintptr_t;

constexpr unsigned kWmSetText = 0x000C;
constexpr unsigned kWmGetText = 0x000D;
constexpr unsigned kWmGetTextLength = 0x000E;
constexpr unsigned kWmChar = 0x0102;

class WindowFunctions {
public:
    virtual ~WindowFunctions() = default;

    // Top-level window of that class (title always null), or 0.
    virtual WindowHandle FindWindowA(const char* className, const char* title) = 0;
    // First direct child of parent with that class behind `after` (front to
    // back); 0 when none or when parent is 0. Class compared without case.
    virtual WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after,
                                       const char* className, const char* title) = 0;
    virtual int GetWindowTextLengthA(WindowHandle window) = 0;
    virtual int GetWindowTextA(WindowHandle window, char* buffer, int size) = 0;
    // A send, not a post: returns once the window has handled the message.
    virtual std::intptr_t SendMessageA(WindowHandle window, unsigned message,
                                       std::uintptr_t wParam, std::intptr_t lParam) = 0;
    // The same send, but gives up after timeoutMs; false when it gave up (or
    // the window is gone), so a hung client cannot freeze a reader for ever.
    virtual bool SendMessageTimeoutA(WindowHandle window, unsigned message,
                                     std::uintptr_t wParam, std::intptr_t lParam,
                                     unsigned timeoutMs, std::intptr_t* result) = 0;
};

}  // namespace Harrow32
