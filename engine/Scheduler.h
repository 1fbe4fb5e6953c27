#pragma once
// Delayed calls and step routines on game time. Each belongs to an owner and is dropped, never
// run, once that owner is destroyed.
#include <cstdint>
#include <functional>
#include <map>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace eng {

using CallId = uint64_t;

class Scheduler {
  public:
    // fn runs once game time has advanced by seconds. Owner may be null (lives forever).
    CallId after(Object* owner, float seconds, std::function<void()> fn);
    // Runs the routine at once up to its first wait, then on game time.
    CallId start(Object* owner, Routine routine);
    void cancel(CallId id);
    void cancelAll(const Object* owner);
    // Whether the call or routine will still run: not finished, cancelled or orphaned.
    bool pending(CallId id) const;
    size_t size() const { return entries_.size(); }

    // The game time delays count from; the engine sets it as each frame starts, so that a call
    // made during the frame waits its full delay from that frame's time.
    void setTime(double now) { now_ = now; }
    // Runs everything due by `now`, in the order it was scheduled. Calls scheduled while
    // stepping wait for the next frame.
    void step(double now);

  private:
    struct Entry {
        Ref<Object> owner;
        bool owned = false;
        double due = 0;
        std::function<void()> fn;
        Routine routine;
        bool isRoutine = false;
    };
    CallId nextId_ = 1;
    double now_ = 0;
    std::map<CallId, Entry> entries_;
};

}  // namespace eng
