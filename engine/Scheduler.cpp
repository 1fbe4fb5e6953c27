#include "engine/Scheduler.h"

#include <vector>

namespace eng {

CallId Scheduler::after(Object* owner, float seconds, std::function<void()> fn) {
    CallId id = nextId_++;
    Entry e;
    e.owner = owner;
    e.owned = owner != nullptr;
    e.due = now_ + (seconds > 0 ? seconds : 0);
    e.fn = std::move(fn);
    entries_.emplace(id, std::move(e));
    return id;
}

CallId Scheduler::start(Object* owner, Routine routine) {
    if (!routine.resume()) return 0;  // finished without waiting
    CallId id = nextId_++;
    Entry e;
    e.owner = owner;
    e.owned = owner != nullptr;
    float wait = routine.pendingWait();
    e.due = now_ + (wait > 0 ? wait : 0);
    e.routine = std::move(routine);
    e.isRoutine = true;
    entries_.emplace(id, std::move(e));
    return id;
}

bool Scheduler::pending(CallId id) const {
    auto it = entries_.find(id);
    return it != entries_.end() && (!it->second.owned || it->second.owner.alive());
}

void Scheduler::cancel(CallId id) {
    entries_.erase(id);
}

void Scheduler::cancelAll(const Object* owner) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owned && it->second.owner.get() == owner)
            it = entries_.erase(it);
        else
            ++it;
    }
}

namespace {
// Game time is a sum of float frame steps; this absorbs their rounding so that a delay of exactly
// n frames is never one frame late.
constexpr double kDueSlack = 1e-6;
}  // namespace

void Scheduler::step(double now) {
    now_ = now;
    std::vector<CallId> due;
    for (auto& [id, e] : entries_)
        if (e.due <= now + kDueSlack) due.push_back(id);
    for (CallId id : due) {
        auto it = entries_.find(id);
        if (it == entries_.end()) continue;  // cancelled by an earlier call this frame
        Entry& e = it->second;
        if (e.owned && !e.owner.alive()) {
            entries_.erase(it);
            continue;
        }
        if (!e.isRoutine) {
            auto fn = std::move(e.fn);
            entries_.erase(it);
            if (fn) fn();
            continue;
        }
        // A routine stays in the table while it runs so that cancelling it from inside is safe.
        Routine r = std::move(e.routine);
        e.due = 1e300;
        bool more = r.resume();
        it = entries_.find(id);
        if (it == entries_.end()) continue;
        if (!more) {
            entries_.erase(it);
            continue;
        }
        float wait = r.pendingWait();
        it->second.due = now_ + (wait > 0 ? wait : 0);
        // Wait{0} means the next frame, not this one again.
        it->second.routine = std::move(r);
    }
}

}  // namespace eng
