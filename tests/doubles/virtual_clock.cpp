#include "virtual_clock.h"

#include <algorithm>

namespace Doubles {

void ScriptedPump::At(double time, std::function<void()> event) {
    queue_.push_back({time, nextOrder_++, std::move(event)});
}

void ScriptedPump::PumpPendingEvents() {
    ++pumps;
    clock_.now += step_;
    // Take the due events out first: a handler run here may pump again and
    // must not see (or run twice) the events of this pass.
    std::vector<Scheduled> due;
    auto it = std::stable_partition(queue_.begin(), queue_.end(),
                                    [&](const Scheduled& s) { return s.time > clock_.now; });
    due.assign(std::make_move_iterator(it), std::make_move_iterator(queue_.end()));
    queue_.erase(it, queue_.end());
    std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.time != b.time ? a.time < b.time : a.order < b.order;
    });
    for (auto& s : due) s.event();
}

}  // namespace Doubles
