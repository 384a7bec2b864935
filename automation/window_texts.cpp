// Reading a control's text and a window's caption, each exactly as long as
// the window first reports.
#include "harrow32.h"

namespace Harrow32 {
namespace {

// A hung client must not freeze the program: each message to it gives up
// after this long, and a given-up read counts as a window that delivered
// nothing.
constexpr unsigned kReadTimeoutMs = 1000;

// The lengths come from another program. A negative one reads as empty and
// one above this cap is cut to it, so a bogus answer can neither make us
// allocate without bound nor be handed a buffer smaller than we claim.
constexpr std::intptr_t kMaxTextLength = 65536;

std::size_t ClampLength(std::intptr_t reported) {
    if (reported < 0) return 0;
    if (reported > kMaxTextLength) return static_cast<std::size_t>(kMaxTextLength);
    return static_cast<std::size_t>(reported);
}

}  // namespace

std::string GetControlText(WindowHandle window) {
    WindowFunctions& w = *Bound().windows;
    std::intptr_t reported = 0;
    if (!w.SendMessageTimeoutA(window, kWmGetTextLength, 0, 0, kReadTimeoutMs, &reported)) reported = 0;
    const std::size_t n = ClampLength(reported);
    // n + 1 zero bytes: room for n characters and the terminator. What the
    // window does not write stays NUL and is part of the result.
    std::string buffer(n + 1, '\0');
    std::intptr_t copied = 0;  // not looked at
    w.SendMessageTimeoutA(window, kWmGetText, n + 1, reinterpret_cast<std::intptr_t>(buffer.data()),
                          kReadTimeoutMs, &copied);
    buffer.resize(n);
    return buffer;
}

std::string GetWindowCaption(WindowHandle window) {
    // The caption functions do not send to another program's window, so
    // these cannot hang and need no time bound.
    WindowFunctions& w = *Bound().windows;
    const std::size_t n = ClampLength(w.GetWindowTextLengthA(window));
    std::string buffer(n + 1, '\0');
    w.GetWindowTextA(window, buffer.data(), static_cast<int>(n + 1));
    buffer.resize(n);
    return buffer;
}

}  // namespace Harrow32
