#pragma once
// The window toolkit the Redoz windows run on. Two backends implement it:
// windows/win32 (real windows) and the headless one in tests/doubles. The
// window logic above it is the same code in both. All texts are
// Windows-1252 byte strings; positions and sizes are twips.
#include <cstdint>
#include <string>
#include <string_view>

namespace Redoz {

enum class Form { quennetmain, quennetID, quennetmain2 };

// The window logic: the backend delivers each event here, on the one
// user-interface thread. `control` is a name from the layout tables; an empty
// name is the window itself.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void Load(Form form) = 0;
    virtual void Click(Form form, std::string_view control) = 0;
    virtual void Timer(Form form, std::string_view control) = 0;
};

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Modeless show: makes and loads the window first when needed (its Load
    // runs to its end inside the show), centres it the first time.
    virtual void Show(Form form) = 0;
    virtual void Hide(Form form) = 0;
    virtual void Minimize(Form form) = 0;
    virtual double Top(Form form) = 0;
    virtual void SetTop(Form form, double twips) = 0;
    virtual double Width(Form form) = 0;

    // Ends the program at once: no further handler runs.
    [[noreturn]] virtual void EndProgram() = 0;
    // Ends the program with the platform's standard error message.
    [[noreturn]] virtual void FailProgram(const std::string& message) = 0;

    virtual std::string Caption(Form form, std::string_view control) = 0;
    virtual void SetCaption(Form form, std::string_view control, const std::string& caption) = 0;
    virtual std::string Text(Form form, std::string_view control) = 0;
    virtual int Value(Form form, std::string_view control) = 0;  // check box: 1 ticked, 0 not
    virtual void SetTimerEnabled(Form form, std::string_view control, bool enabled) = 0;

    // Calls a member of a hosted component by dispatch id with no arguments,
    // dropping its result. A failure of the call ends the program with the
    // standard error message.
    virtual void InvokeMember(Form form, std::string_view control, std::int32_t dispatchId) = 0;

    // Dispatches the waiting events, each to its handler, and returns; returns
    // at once when none is waiting.
    virtual void PumpPendingEvents() = 0;
};

}  // namespace Redoz
