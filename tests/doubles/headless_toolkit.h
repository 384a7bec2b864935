#pragma once
// A window toolkit without windows: each form is a set of property holders
// built from the layout tables, events are scripted on the virtual clock,
// and everything the logic asks of the toolkit is recorded. It is also the
// automation module's event pump, so the waits, the text replace and the
// slide all deliver the same scripted events.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout.h"
#include "platform.h"
#include "toolkit.h"
#include "virtual_clock.h"

namespace Doubles {

// Thrown by EndProgram (exit code 0) and FailProgram (exit code 1, with the
// standard error message); a test catches it where the program would end.
struct ProgramEnded {
    int exitCode;
    std::string message;
};

class HeadlessToolkit : public Redoz::Toolkit, public Harrow32::EventPump {
public:
    struct ControlState {
        Redoz::ControlKind kind;
        std::string text;  // caption or text, Windows-1252
        int value = 0;     // check box
        bool timerEnabled = false;
        double timerDue = 0;  // clock seconds of the next tick while enabled
        int intervalMs = 0;
    };
    struct FormState {
        bool made = false;
        bool loaded = false;
        bool visible = false;
        bool minimised = false;
        bool centred = false;  // has been centred (first show)
        double top = 0;
        double left = 0;
        double width = 0;
        double height = 0;
        std::map<std::string, ControlState, std::less<>> controls;
    };
    // What the hosted component does when called.
    enum class Component { Works, CallFails, Missing };

    // The screen, in pixels, that first shows centre on.
    explicit HeadlessToolkit(VirtualClock& clock, double step = 1.0 / 1024, int screenWidthPx = 1024,
                             int screenHeightPx = 768);

    void SetSink(Redoz::EventSink* sink) { sink_ = sink; }

    // Binds this toolkit as the automation module's pump, with the given
    // window functions and the virtual clock; restores the old binding when
    // destroyed.
    void BindAutomation(Harrow32::WindowFunctions* windows);
    ~HeadlessToolkit() override;

    // --- Redoz::Toolkit ---
    void Show(Redoz::Form form) override;
    void Hide(Redoz::Form form) override;
    void Minimize(Redoz::Form form) override;
    double Top(Redoz::Form form) override;
    void SetTop(Redoz::Form form, double twips) override;
    double Width(Redoz::Form form) override;
    [[noreturn]] void EndProgram() override;
    [[noreturn]] void FailProgram(const std::string& message) override;
    std::string Caption(Redoz::Form form, std::string_view control) override;
    void SetCaption(Redoz::Form form, std::string_view control, const std::string& caption) override;
    std::string Text(Redoz::Form form, std::string_view control) override;
    int Value(Redoz::Form form, std::string_view control) override;
    void SetTimerEnabled(Redoz::Form form, std::string_view control, bool enabled) override;
    void InvokeMember(Redoz::Form form, std::string_view control, std::int32_t dispatchId) override;
    // Also Harrow32::EventPump: moves time on by one step and delivers what
    // has fallen due.
    void PumpPendingEvents() override;

    // --- the user, scripted on the clock ---
    // Each action happens in the first pump at or after `time`; a user can
    // only reach a window that is on the screen (visible, not minimised), so
    // an action on any other window is dropped and logged as such.
    void At(double time, std::function<void()> action);
    void ClickAt(double time, Redoz::Form form, std::string control = "");
    // A click at a point of the window (twips): goes where Redoz::ControlAt
    // says, the front-most control under it or the window itself.
    void ClickPointAt(double time, Redoz::Form form, int x, int y);
    // Replaces a text box's content, as typing over it would.
    void TypeAt(double time, Redoz::Form form, std::string control, std::string text);
    // Enter: presses the window's default button, if it has one.
    void PressEnterAt(double time, Redoz::Form form);
    // Restores a minimised window from its taskbar button.
    void RestoreAt(double time, Redoz::Form form);

    // --- running ---
    // Delivers events until the program ends or the clock reaches `until`;
    // when nothing is due it jumps the clock to the next due event instead
    // of pumping, so hours of ticks run fast. Returns how the program ended,
    // or nothing when it is still running at `until`.
    std::optional<ProgramEnded> RunUntil(double until);
    // Runs `entry` (e.g. the application's start) and catches the end.
    std::optional<ProgramEnded> Run(const std::function<void()>& entry);

    // --- what happened ---
    FormState& State(Redoz::Form form);
    ControlState& Control(Redoz::Form form, std::string_view control);
    // In order: "make F", "load F", "show F", "centre F", "hide F",
    // "minimise F", "restore F", "settop F <twips>", "timer F.C on|off",
    // "tick F.C", "click F.C", "dropped click F.C", "invoke F.C 0x...",
    // "component missing F.C", "end <code>".
    std::vector<std::string> log;
    std::vector<double> setTops;  // every SetTop, in order
    int pumps = 0;
    int ticks = 0;
    Component component = Component::Works;
    VirtualClock& clock() { return clock_; }

private:
    struct Scheduled {
        double time;
        long order;
        std::function<void()> action;
    };
    FormState& Make(Redoz::Form form);
    void DispatchDue();
    std::optional<double> NextDue() const;
    void Deliver(Redoz::Form form, const std::string& control, bool click);
    bool OnScreen(Redoz::Form form);
    ControlState& Find(Redoz::Form form, std::string_view control);

    VirtualClock& clock_;
    double step_;
    int screenWidthPx_, screenHeightPx_;
    Redoz::EventSink* sink_ = nullptr;
    std::map<Redoz::Form, FormState> forms_;
    struct TimerRef {
        Redoz::Form form;
        std::string name;
        ControlState* state;
    };
    std::vector<TimerRef> timers_;
    std::vector<Scheduled> queue_;
    long nextOrder_ = 0;
    bool ended_ = false;
    std::optional<Harrow32::Platform> previousBinding_;
};

std::string FormName(Redoz::Form form);

}  // namespace Doubles
