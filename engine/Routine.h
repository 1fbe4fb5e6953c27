#pragma once
// Step routines: a coroutine that waits between steps on game time.
//   eng::Routine PlayGame() { for (...) { SendCustomers(); co_await eng::Wait{9}; } }
//   scheduler.start(this, PlayGame());
#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

class Routine {
  public:
    struct promise_type {
        float wait = 0;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    // Runs to the next wait; false once the routine has finished.
    bool resume() {
        if (!h_ || h_.done()) return false;
        h_.resume();
        return !h_.done();
    }
    float pendingWait() const { return h_ ? h_.promise().wait : 0; }

  private:
    Handle h_;
};

// co_await Wait{seconds}: resume after that much game time (0: next frame).
struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = seconds; }
    void await_resume() const noexcept {}
};

}  // namespace eng
