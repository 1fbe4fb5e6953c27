#include "engine/CallbackQueue.h"

#include <utility>

namespace eng {

void CallbackQueue::post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(mutex_);
    posted_.push_back(std::move(fn));
}

void CallbackQueue::drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        due.swap(posted_);
    }
    // Run outside the lock: a callback may post, and another thread must not wait on it.
    for (auto& fn : due) fn();
}

std::size_t CallbackQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return posted_.size();
}

}  // namespace eng
