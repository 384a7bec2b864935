/*
 * HeadlessToolkit builds each form's state lazily in Make from the layout tables, answers Toolkit
 * calls by reading and writing those holders, and appends each step to log. Scripted user actions
 * wait in queue_ and enabled timers wait in timers_, both measured against the shared
 * VirtualClock. PumpPendingEvents, the automation pump, moves the clock one step and runs
 * DispatchDue, while RunUntil jumps the clock straight to the next due time. EndProgram and
 * FailProgram throw ProgramEnded, which Run and RunUntil turn into a return value. The destructor
 * restores the binding that BindAutomation replaced.
 */
#include "headless_toolkit.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "cp1252.h"
#include "hit_test.h"

namespace Doubles {

using Redoz::ControlKind;
using Redoz::Form;

std::string FormName(Form form) { return std::string(Redoz::Layout(form).name); }

namespace {
// An empty control gives just "F"; otherwise "F.C", the form the log uses.
std::string Dotted(Form form, std::string_view control) {
    std::string s = FormName(form);
    if (!control.empty()) {
        s += '.';
        s += control;
    }
    return s;
}
}  // namespace

HeadlessToolkit::HeadlessToolkit(VirtualClock& clock, double step, int screenWidthPx, int screenHeightPx)
    : clock_(clock), step_(step), screenWidthPx_(screenWidthPx), screenHeightPx_(screenHeightPx) {}

HeadlessToolkit::~HeadlessToolkit() {
    if (previousBinding_) Harrow32::Bind(*previousBinding_);
}

void HeadlessToolkit::BindAutomation(Harrow32::WindowFunctions* windows) {
    const Harrow32::Platform previous = Harrow32::Bind({windows, &clock_, this});
    // Only the first replaced binding is kept, so repeated binding still restores the one in place
    // before this toolkit.
    if (!previousBinding_) previousBinding_ = previous;
}

HeadlessToolkit::FormState& HeadlessToolkit::Make(Form form) {
    FormState& f = forms_[form];
    // made makes Make idempotent, so "make F" is logged once per form.
    if (f.made) return f;
    f.made = true;
    const Redoz::FormSpec& table = Redoz::Layout(form);
    f.width = table.width;
    f.height = table.height;
    for (const Redoz::ControlSpec& c : table.controls) {
        ControlState s{c.kind, Redoz::Cp1252(c.text)};
        s.intervalMs = c.intervalMs;
        s.timerEnabled = c.kind == ControlKind::Timer && (c.flags & Redoz::kEnabled);
        // A duplicate name keeps its first entry. The TimerRef points into the map, whose nodes do
        // not move when later forms or controls are added.
        auto [it, inserted] = f.controls.emplace(std::string(c.name), s);
        if (c.kind == ControlKind::Timer) {
            timers_.push_back({form, std::string(c.name), &it->second});
            // An enabled timer is first due one interval after its form is made: made at 2.0 with
            // 250 ms, due at 2.25.
            if (it->second.timerEnabled) it->second.timerDue = clock_.now + c.intervalMs / 1000.0;
        }
    }
    log.push_back("make " + FormName(form));
    return f;
}

// Does not call Make: a form never made gives a default FormState with made false.
HeadlessToolkit::FormState& HeadlessToolkit::State(Form form) { return forms_[form]; }

HeadlessToolkit::ControlState& HeadlessToolkit::Find(Form form, std::string_view control) {
    FormState& f = Make(form);
    auto it = f.controls.find(control);
    // A name missing from the tables is a fault of the caller, not a state.
    if (it == f.controls.end()) throw std::out_of_range("no control " + Dotted(form, control));
    return it->second;
}

HeadlessToolkit::ControlState& HeadlessToolkit::Control(Form form, std::string_view control) {
    return Find(form, control);
}

void HeadlessToolkit::Show(Form form) {
    FormState& f = Make(form);
    if (!f.loaded) {
        f.loaded = true;
        log.push_back("load " + FormName(form));
        // The sink hears Load only on the first show.
        if (sink_) sink_->Load(form);
    }
    if (!f.centred) {
        f.centred = true;
        // Centred in whole pixels, as a real screen would place it.
        f.left = ((screenWidthPx_ - Redoz::TwipsToPixels(f.width)) / 2) * 15.0;
        f.top = ((screenHeightPx_ - Redoz::TwipsToPixels(f.height)) / 2) * 15.0;
        log.push_back("centre " + FormName(form));
    }
    f.visible = true;
    log.push_back("show " + FormName(form));
}

void HeadlessToolkit::Hide(Form form) {
    Make(form).visible = false;
    log.push_back("hide " + FormName(form));
}

void HeadlessToolkit::Minimize(Form form) {
    Make(form).minimised = true;
    log.push_back("minimise " + FormName(form));
}

double HeadlessToolkit::Top(Form form) { return Make(form).top; }

void HeadlessToolkit::SetTop(Form form, double twips) {
    Make(form).top = twips;
    setTops.push_back(twips);
    char buf[64];
    // %g prints 1500 as "1500" and 1500.5 as "1500.5".
    std::snprintf(buf, sizeof buf, "%g", twips);
    log.push_back("settop " + FormName(form) + " " + buf);
}

double HeadlessToolkit::Width(Form form) { return Make(form).width; }

void HeadlessToolkit::EndProgram() {
    ended_ = true;
    log.push_back("end 0");
    throw ProgramEnded{0, ""};
}

void HeadlessToolkit::FailProgram(const std::string& message) {
    ended_ = true;
    log.push_back("end 1");
    throw ProgramEnded{1, message};
}

std::string HeadlessToolkit::Caption(Form form, std::string_view control) { return Find(form, control).text; }

void HeadlessToolkit::SetCaption(Form form, std::string_view control, const std::string& caption) {
    Find(form, control).text = caption;
}

std::string HeadlessToolkit::Text(Form form, std::string_view control) { return Find(form, control).text; }

int HeadlessToolkit::Value(Form form, std::string_view control) { return Find(form, control).value; }

void HeadlessToolkit::SetTimerEnabled(Form form, std::string_view control, bool enabled) {
    ControlState& t = Find(form, control);
    t.timerEnabled = enabled;
    // Enabling starts a new interval, also on a timer that was running.
    if (enabled) t.timerDue = clock_.now + t.intervalMs / 1000.0;
    log.push_back("timer " + Dotted(form, control) + (enabled ? " on" : " off"));
}

void HeadlessToolkit::InvokeMember(Form form, std::string_view control, std::int32_t dispatchId) {
    // Looked up first so an unknown control throws before anything is logged.
    Find(form, control);
    char id[16];
    // Eight hex digits, e.g. 255 gives "0x000000FF".
    std::snprintf(id, sizeof id, "0x%08X", static_cast<unsigned>(dispatchId));
    switch (component) {
        case Component::Works:
            log.push_back("invoke " + Dotted(form, control) + " " + id);
            return;
        case Component::Missing:
            // Not creatable: the program goes on as though the call returned.
            log.push_back("component missing " + Dotted(form, control));
            return;
        case Component::CallFails:
            log.push_back("invoke " + Dotted(form, control) + " " + id);
            // FailProgram throws, so the switch never falls out of this case.
            FailProgram("Automation error: member " + std::string(id) + " failed");
    }
}

void HeadlessToolkit::PumpPendingEvents() {
    ++pumps;
    // The clock moves by step_ on every pump, even when nothing falls due.
    clock_.now += step_;
    DispatchDue();
}

std::optional<double> HeadlessToolkit::NextDue() const {
    std::optional<double> next;
    for (const Scheduled& s : queue_)
        if (!next || s.time < *next) next = s.time;
    for (const TimerRef& t : timers_)
        if (t.state->timerEnabled && (!next || t.state->timerDue < *next)) next = t.state->timerDue;
    return next;
}

void HeadlessToolkit::DispatchDue() {
    // One event at a time, taken off the queue before it runs: a handler may
    // pump again and must neither see nor repeat it.
    while (!ended_) {
        auto first = queue_.end();
        // The earliest due event wins, and equal times go by order, so same-time events run in the
        // order they were scheduled.
        for (auto it = queue_.begin(); it != queue_.end(); ++it)
            if (it->time <= clock_.now &&
                (first == queue_.end() || it->time < first->time ||
                 (it->time == first->time && it->order < first->order)))
                first = it;
        const TimerRef* timer = nullptr;
        for (const TimerRef& t : timers_)
            if (t.state->timerEnabled && t.state->timerDue <= clock_.now &&
                (!timer || t.state->timerDue < timer->state->timerDue))
                timer = &t;
        if (first == queue_.end() && !timer) return;
        // The timer goes first only when strictly earlier; on a tie the queued event runs.
        if (timer && (first == queue_.end() || timer->state->timerDue < first->time)) {
            // A late timer fires once, as the platform merges missed ticks.
            ControlState& t = *timer->state;
            const double interval = t.intervalMs / 1000.0;
            // Due at 1.0 with 0.25 s at clock 1.6, the due time steps to 1.25, 1.5 and 1.75: one
            // tick, next due 1.75.
            do t.timerDue += interval;
            while (t.timerDue <= clock_.now);
            ++ticks;
            const Form form = timer->form;
            // Copied because the sink may make a form and append to timers_, which can move the
            // vector's elements.
            const std::string name = timer->name;
            log.push_back("tick " + Dotted(form, name));
            if (sink_) sink_->Timer(form, name);
        } else {
            std::function<void()> action = std::move(first->action);
            queue_.erase(first);
            action();
        }
    }
}

bool HeadlessToolkit::OnScreen(Form form) {
    auto it = forms_.find(form);
    // A form never made is off the screen.
    return it != forms_.end() && it->second.visible && !it->second.minimised;
}

void HeadlessToolkit::Deliver(Form form, const std::string& control, bool click) {
    if (!OnScreen(form)) {
        log.push_back("dropped click " + Dotted(form, control));
        return;
    }
    if (!control.empty()) {
        ControlState& c = Find(form, control);
        // The check box toggles before the sink hears the click, so a handler reads the new value.
        if (c.kind == ControlKind::CheckBox) c.value = c.value == 1 ? 0 : 1;
    }
    log.push_back("click " + Dotted(form, control));
    if (click && sink_) sink_->Click(form, control);
}

void HeadlessToolkit::At(double time, std::function<void()> action) {
    // nextOrder_ increases with each call, giving the tie-break for equal times.
    queue_.push_back({time, nextOrder_++, std::move(action)});
}

void HeadlessToolkit::ClickAt(double time, Form form, std::string control) {
    At(time, [this, form, control] { Deliver(form, control, true); });
}

void HeadlessToolkit::ClickPointAt(double time, Form form, int x, int y) {
    At(time, [this, form, x, y] {
        const Redoz::ControlSpec* hit = Redoz::ControlAt(form, x, y);
        // A point over no control gives an empty name, so the click goes to the window and is
        // logged as "click F".
        Deliver(form, hit ? std::string(hit->name) : std::string(), true);
    });
}

void HeadlessToolkit::TypeAt(double time, Form form, std::string control, std::string text) {
    At(time, [this, form, control, text] {
        if (!OnScreen(form)) {
            log.push_back("dropped typing " + Dotted(form, control));
            return;
        }
        // The text is replaced whole and no event reaches the sink.
        Find(form, control).text = text;
        log.push_back("type " + Dotted(form, control));
    });
}

void HeadlessToolkit::PressEnterAt(double time, Form form) {
    At(time, [this, form] {
        // The first control flagged as default takes the click through Deliver, which drops it if
        // the form is off the screen; with none, only "enter F" is logged.
        for (const Redoz::ControlSpec& c : Redoz::Layout(form).controls)
            if (c.flags & Redoz::kDefaultButton) {
                Deliver(form, std::string(c.name), true);
                return;
            }
        log.push_back("enter " + FormName(form));
    });
}

void HeadlessToolkit::RestoreAt(double time, Form form) {
    At(time, [this, form] {
        // A restore is never dropped: it applies whether or not the form is on the screen.
        Make(form).minimised = false;
        log.push_back("restore " + FormName(form));
    });
}

std::optional<ProgramEnded> HeadlessToolkit::RunUntil(double until) {
    try {
        while (!ended_) {
            const std::optional<double> next = NextDue();
            // Starting at 0 with the next event at 0.5 and until 2, the clock jumps to 0.5 and
            // dispatches; once nothing is due by 2, the clock is set to 2 and nothing is returned.
            if (!next || *next > until) {
                if (clock_.now < until) clock_.now = until;
                return std::nullopt;
            }
            // The clock never moves back: an overdue event runs at the current time.
            if (*next > clock_.now) clock_.now = *next;
            DispatchDue();
        }
    } catch (const ProgramEnded& e) {
        return e;
    }
    // Reached when ended_ was already set on entry.
    return std::nullopt;
}

std::optional<ProgramEnded> HeadlessToolkit::Run(const std::function<void()>& entry) {
    try {
        // Only ProgramEnded is caught; others, such as the out_of_range from Find, reach the
        // caller.
        entry();
    } catch (const ProgramEnded& e) {
        return e;
    }
    return std::nullopt;
}

}  // namespace Doubles
