#pragma once
// A simulated window tree that answers the window functions by user32's
// rules: direct children only, front to back, classes compared without case,
// nothing under parent 0, window 0 (or a destroyed one) reads as empty and
// ignores messages. It logs every call and can misbehave on request the way
// another program's windows can.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "window_functions.h"

namespace Doubles {

using Harrow32::WindowHandle;

class SimWindows : public Harrow32::WindowFunctions {
public:
    enum class Fn { FindWindow, FindWindowEx, GetWindowTextLength, GetWindowText, SendMessage, SendMessageTimeout };

    // One call as it arrived, before it was handled.
    struct Call {
        Fn fn = Fn::FindWindow;
        WindowHandle window = 0;  // the parent for the finds
        WindowHandle after = 0;
        std::string className;
        unsigned message = 0;
        std::uintptr_t wParam = 0;  // for GetWindowTextA: its size
        std::intptr_t lParam = 0;   // as sent; for WM_SETTEXT and WM_GETTEXT a pointer
        std::string text;           // the text of a WM_SETTEXT
        unsigned timeoutMs = 0;
    };

    // A line the client sent into a room: the control's text when it got a
    // carriage return.
    struct Posted {
        WindowHandle control;
        std::string text;
        bool operator==(const Posted&) const = default;
    };

    // New windows go behind their existing siblings.
    WindowHandle AddTopLevel(const std::string& className, const std::string& text = "");
    WindowHandle AddChild(WindowHandle parent, const std::string& className, const std::string& text = "");
    void BringToFront(WindowHandle window);
    // Destroys the window and its descendants; their handles stay invalid.
    void Destroy(WindowHandle window);
    bool Exists(WindowHandle window) const;

    // One text per window: caption and control text are the same, as with
    // a real window whose caption the system keeps.
    void SetText(WindowHandle window, const std::string& text);
    const std::string& Text(WindowHandle window) const;

    // Misbehaviours. A reported length replaces the true one in both length
    // queries (what is delivered stays the true text). A hung window never
    // answers a sent message: SendMessageTimeoutA gives up, and a plain
    // SendMessageA to it is counted in hungSends (a real one would block).
    void SetReportedLength(WindowHandle window, std::intptr_t length);
    void SetHung(WindowHandle window, bool hung);

    // Runs `action` just before the call numbered `callNumber` (1-based, in
    // the order of the log) is handled.
    void AtCall(std::size_t callNumber, std::function<void()> action);
    // Runs `action` once, just before the first call for which `when` holds.
    void BeforeFirst(std::function<bool(const Call&)> when, std::function<void()> action);

    std::vector<Call> calls;
    std::vector<Posted> posted;
    int hungSends = 0;

    // Calls of one kind, in order.
    std::vector<Call> CallsOf(Fn fn) const;
    // The plain SendMessageA calls with that message, in order.
    std::vector<Call> Sends(unsigned message) const;

    WindowHandle FindWindowA(const char* className, const char* title) override;
    WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after, const char* className,
                               const char* title) override;
    int GetWindowTextLengthA(WindowHandle window) override;
    int GetWindowTextA(WindowHandle window, char* buffer, int size) override;
    std::intptr_t SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wParam,
                               std::intptr_t lParam) override;
    bool SendMessageTimeoutA(WindowHandle window, unsigned message, std::uintptr_t wParam,
                             std::intptr_t lParam, unsigned timeoutMs, std::intptr_t* result) override;

private:
    struct Window {
        WindowHandle parent = 0;
        std::string className;
        std::string text;
        std::vector<WindowHandle> children;  // front to back
        std::optional<std::intptr_t> reportedLength;
        bool hung = false;
    };
    struct Hook {
        std::function<bool(const Call&)> when;
        std::function<void()> action;
    };

    static Call MessageCall(Fn fn, WindowHandle window, unsigned message, std::uintptr_t wParam,
                            std::intptr_t lParam);
    void Arrive(Call call);
    Window* Live(WindowHandle window);
    std::vector<WindowHandle>& SiblingsOf(WindowHandle window);
    std::intptr_t Handle(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    std::size_t CopyText(const Window& w, char* buffer, std::size_t size) const;
    static WindowHandle FindIn(const std::vector<WindowHandle>& list, const std::map<WindowHandle, Window>& all,
                               WindowHandle after, const char* className, const char* title);

    std::map<WindowHandle, Window> windows_;
    std::vector<WindowHandle> topLevel_;  // front to back
    WindowHandle next_ = 0x100;
    std::vector<Hook> hooks_;
};

// The chat client's window tree: "AOL Frame25" > "MDIClient" > "AOL Child".
struct SimClient {
    WindowHandle frame = 0;
    WindowHandle mdi = 0;
};
SimClient AddClient(SimWindows& sim);

// A chat room: an "AOL Child" with "RICHCNTL", "_AOL_Listbox", "_AOL_Icon"
// and "_AOL_Static" children, added behind the client's other MDI children.
struct SimRoom {
    WindowHandle room = 0;
    WindowHandle rich = 0;
};
SimRoom AddRoom(SimWindows& sim, const SimClient& client, const std::string& caption = "Lobby");

// A file-transfer window with its caption and two "_AOL_Static" texts.
struct SimTransfer {
    WindowHandle window = 0;
    WindowHandle fileLabel = 0;
    WindowHandle timeLabel = 0;
};
SimTransfer AddTransfer(SimWindows& sim, const SimClient& client, const std::string& caption,
                        const std::string& fileText, const std::string& timeText);

}  // namespace Doubles
