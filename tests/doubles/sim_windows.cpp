/*
 * Simulates a window tree in which every window lives in one map keyed by handle, while sibling
 * order is the order of a vector: the front-to-back list of top-level handles, or each window's
 * own child list. Each window function first logs its call through Arrive, which runs any due
 * hooks, and only then looks the window up, so a hook can create, destroy, hang or retext a window
 * before the call sees it. Both kinds of send reach Handle, and CopyText serves GetWindowTextA and
 * WM_GETTEXT alike. AddClient, AddRoom and AddTransfer build the chat client's tree from
 * AddTopLevel and AddChild.
 */
#include "sim_windows.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

namespace Doubles {
namespace {

// Folds only ASCII letters, after a length check, so "mdiclient" matches "MDIClient" but
// "MDIClient2" does not; `b` must not be null, since strlen reads it.
bool SameClass(const std::string& a, const char* b) {
    const std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// What a timed-out send leaves in its result: a reader must not use it.
constexpr std::intptr_t kJunkResult = 0x7777;

}  // namespace

WindowHandle SimWindows::AddTopLevel(const std::string& className, const std::string& text) {
    // Handles count up from next_ and are never reused, so a destroyed handle stays invalid; 0 is
    // never issued, which lets it mean "no parent" and "no window".
    const WindowHandle h = next_++;
    windows_[h] = Window{0, className, text, {}, std::nullopt, false};
    // Appending puts the new window behind its existing siblings, so finds reach it last.
    topLevel_.push_back(h);
    return h;
}

WindowHandle SimWindows::AddChild(WindowHandle parent, const std::string& className, const std::string& text) {
    Window* p = Live(parent);
    if (p == nullptr) throw std::logic_error("AddChild under a window that does not exist");
    const WindowHandle h = next_++;
    // `p` stays valid across the map insert below, because inserting into a std::map invalidates
    // no references.
    p->children.push_back(h);
    windows_[h] = Window{parent, className, text, {}, std::nullopt, false};
    return h;
}

std::vector<WindowHandle>& SimWindows::SiblingsOf(WindowHandle window) {
    // at() throws std::out_of_range for an unknown handle, so BringToFront on a destroyed window
    // throws rather than doing nothing.
    const WindowHandle parent = windows_.at(window).parent;
    return parent == 0 ? topLevel_ : windows_.at(parent).children;
}

void SimWindows::BringToFront(WindowHandle window) {
    auto& siblings = SiblingsOf(window);
    // Moving the window to index 0 makes it the first that FindIn meets among its siblings.
    siblings.erase(std::find(siblings.begin(), siblings.end(), window));
    siblings.insert(siblings.begin(), window);
}

void SimWindows::Destroy(WindowHandle window) {
    // Destroying a missing or already destroyed handle does nothing.
    if (Live(window) == nullptr) return;
    auto& siblings = SiblingsOf(window);
    // Only the root is unlinked from a sibling list; the descendants' lists vanish with their map
    // entries.
    siblings.erase(std::find(siblings.begin(), siblings.end(), window));
    std::vector<WindowHandle> doomed{window};
    // Walks the subtree with a stack: each popped window pushes its children and is then erased,
    // so a room and its four children take five passes.
    while (!doomed.empty()) {
        const WindowHandle h = doomed.back();
        doomed.pop_back();
        const auto it = windows_.find(h);
        doomed.insert(doomed.end(), it->second.children.begin(), it->second.children.end());
        windows_.erase(it);
    }
}

bool SimWindows::Exists(WindowHandle window) const { return windows_.count(window) != 0; }

void SimWindows::SetText(WindowHandle window, const std::string& text) { windows_.at(window).text = text; }
const std::string& SimWindows::Text(WindowHandle window) const { return windows_.at(window).text; }

void SimWindows::SetReportedLength(WindowHandle window, std::intptr_t length) {
    windows_.at(window).reportedLength = length;
}
void SimWindows::SetHung(WindowHandle window, bool hung) { windows_.at(window).hung = hung; }

void SimWindows::AtCall(std::size_t callNumber, std::function<void()> action) {
    // Arrive logs the call before testing hooks, so call number 1 matches when calls.size() is 1;
    // a number already passed never matches, and that hook stays queued.
    hooks_.push_back({[this, callNumber](const Call&) { return calls.size() == callNumber; }, std::move(action)});
}

void SimWindows::BeforeFirst(std::function<bool(const Call&)> when, std::function<void()> action) {
    hooks_.push_back({std::move(when), std::move(action)});
}

std::vector<SimWindows::Call> SimWindows::CallsOf(Fn fn) const {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.fn == fn) out.push_back(c);
    return out;
}

std::vector<SimWindows::Call> SimWindows::Sends(unsigned message) const {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.fn == Fn::SendMessage && c.message == message) out.push_back(c);
    return out;
}

void SimWindows::Arrive(Call call) {
    calls.push_back(std::move(call));
    // Take the due hooks out before running any: an action may add hooks or
    // make calls of its own.
    std::vector<Hook> due;
    // Erasing while iterating keeps the remaining hooks in registration order, and the due ones
    // run in that same order.
    for (auto it = hooks_.begin(); it != hooks_.end();) {
        if (it->when(calls.back())) {
            due.push_back(std::move(*it));
            it = hooks_.erase(it);
        } else {
            ++it;
        }
    }
    // An action's own calls re-enter Arrive; because due hooks were already removed, none runs
    // twice, and hooks an action adds are tested only from the next call on.
    for (Hook& h : due) h.action();
}

SimWindows::Window* SimWindows::Live(WindowHandle window) {
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

WindowHandle SimWindows::FindIn(const std::vector<WindowHandle>& list, const std::map<WindowHandle, Window>& all,
                                WindowHandle after, const char* className, const char* title) {
    auto it = list.begin();
    // The search resumes just behind `after`, so feeding back each result walks the siblings front
    // to back; an `after` that is not in the list yields 0.
    if (after != 0) {
        it = std::find(list.begin(), list.end(), after);
        if (it == list.end()) return 0;
        ++it;
    }
    for (; it != list.end(); ++it) {
        const Window& w = all.at(*it);
        // A null title matches any text; a given title must match exactly, with case.
        if (SameClass(w.className, className) && (title == nullptr || w.text == title)) return *it;
    }
    return 0;
}

WindowHandle SimWindows::FindWindowA(const char* className, const char* title) {
    Call call;
    call.fn = Fn::FindWindow;
    call.className = className;
    Arrive(std::move(call));
    // Only top-level windows are searched, and the log keeps the class but not the title.
    return FindIn(topLevel_, windows_, 0, className, title);
}

WindowHandle SimWindows::FindWindowExA(WindowHandle parent, WindowHandle after, const char* className,
                                       const char* title) {
    Call call;
    call.fn = Fn::FindWindowEx;
    call.window = parent;
    call.after = after;
    call.className = className;
    Arrive(std::move(call));
    const Window* p = Live(parent);
    // Parent 0 yields nothing: this find never falls back to top-level windows.
    if (parent == 0 || p == nullptr) return 0;
    return FindIn(p->children, windows_, after, className, title);
}

int SimWindows::GetWindowTextLengthA(WindowHandle window) {
    Call call;
    call.fn = Fn::GetWindowTextLength;
    call.window = window;
    Arrive(std::move(call));
    const Window* w = Live(window);
    if (w == nullptr) return 0;
    const std::intptr_t n = w->reportedLength.value_or(static_cast<std::intptr_t>(w->text.size()));
    // A reported length can be negative or beyond int, so it is clamped: 5000000000 becomes
    // INT_MAX.
    return static_cast<int>(std::clamp<std::intptr_t>(n, INT_MIN, INT_MAX));
}

std::size_t SimWindows::CopyText(const Window& w, char* buffer, std::size_t size) const {
    if (size == 0) return 0;
    // Leaves room for the terminator: "Lobby" into a buffer of size 3 gives "Lo" and returns 2.
    const std::size_t n = std::min(w.text.size(), size - 1);
    std::memcpy(buffer, w.text.data(), n);
    buffer[n] = '\0';
    return n;
}

int SimWindows::GetWindowTextA(WindowHandle window, char* buffer, int size) {
    Call call;
    call.fn = Fn::GetWindowText;
    call.window = window;
    call.wParam = static_cast<std::uintptr_t>(size);
    Arrive(std::move(call));
    const Window* w = Live(window);
    if (w == nullptr) {
        if (size > 0) buffer[0] = '\0';
        return 0;
    }
    // A negative size is treated as 0, so nothing is written.
    return static_cast<int>(CopyText(*w, buffer, size > 0 ? static_cast<std::size_t>(size) : 0));
}

std::intptr_t SimWindows::Handle(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                 std::intptr_t lParam) {
    Window& w = windows_.at(window);
    switch (message) {
        case Harrow32::kWmGetTextLength:
            // Unlike GetWindowTextLengthA, this answer is not clamped to int.
            return w.reportedLength.value_or(static_cast<std::intptr_t>(w.text.size()));
        case Harrow32::kWmGetText:
            return static_cast<std::intptr_t>(CopyText(w, reinterpret_cast<char*>(lParam), wParam));
        case Harrow32::kWmSetText:
            w.text = reinterpret_cast<const char*>(lParam);
            return 1;
        case Harrow32::kWmChar:
            // A carriage return records the control's text at that moment; the character itself is
            // never added to the text.
            if (wParam == 13) posted.push_back({window, w.text});
            return 0;
        default:
            return 0;
    }
}

// A sent message as it arrives, with the text a WM_SETTEXT carries.
SimWindows::Call SimWindows::MessageCall(Fn fn, WindowHandle window, unsigned message, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
    Call call;
    call.fn = fn;
    call.window = window;
    call.message = message;
    call.wParam = wParam;
    call.lParam = lParam;
    // The text is copied at arrival, so the log keeps what was sent even if the sender's buffer
    // changes afterwards.
    if (message == Harrow32::kWmSetText && lParam != 0) call.text = reinterpret_cast<const char*>(lParam);
    return call;
}

std::intptr_t SimWindows::SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                       std::intptr_t lParam) {
    Arrive(MessageCall(Fn::SendMessage, window, message, wParam, lParam));
    Window* w = Live(window);
    if (w == nullptr) return 0;
    // The message is not handled, so a hung window's text stays unchanged; the caller gets 0, just
    // as for a missing window.
    if (w->hung) {
        ++hungSends;
        return 0;
    }
    return Handle(window, message, wParam, lParam);
}

bool SimWindows::SendMessageTimeoutA(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                     std::intptr_t lParam, unsigned timeoutMs, std::intptr_t* result) {
    Call call = MessageCall(Fn::SendMessageTimeout, window, message, wParam, lParam);
    call.timeoutMs = timeoutMs;
    Arrive(std::move(call));
    Window* w = Live(window);
    // A missing window fails here like a hung one, but neither case touches hungSends.
    if (w == nullptr || w->hung) {
        if (result != nullptr) *result = kJunkResult;
        return false;
    }
    const std::intptr_t answer = Handle(window, message, wParam, lParam);
    if (result != nullptr) *result = answer;
    return true;
}

SimClient AddClient(SimWindows& sim) {
    SimClient client;
    client.frame = sim.AddTopLevel("AOL Frame25", "America Online");
    client.mdi = sim.AddChild(client.frame, "MDIClient");
    return client;
}

SimRoom AddRoom(SimWindows& sim, const SimClient& client, const std::string& caption) {
    SimRoom room;
    // The room goes behind the client's other MDI children, so a find for "AOL Child" returns an
    // earlier one first unless BringToFront is called.
    room.room = sim.AddChild(client.mdi, "AOL Child", caption);
    room.rich = sim.AddChild(room.room, "RICHCNTL");
    sim.AddChild(room.room, "_AOL_Listbox");
    sim.AddChild(room.room, "_AOL_Icon");
    sim.AddChild(room.room, "_AOL_Static", "People Here");
    return room;
}

SimTransfer AddTransfer(SimWindows& sim, const SimClient& client, const std::string& caption,
                        const std::string& fileText, const std::string& timeText) {
    SimTransfer t;
    t.window = sim.AddChild(client.mdi, "AOL Child", caption);
    t.fileLabel = sim.AddChild(t.window, "_AOL_Static", fileText);
    t.timeLabel = sim.AddChild(t.window, "_AOL_Static", timeText);
    return t;
}

}  // namespace Doubles
