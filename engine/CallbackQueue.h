#pragma once
// Hands work from any thread to the game thread. An SDK or a platform service that answers on
// a thread of its own posts its answer here; the engine runs what was posted in its next frame,
// in the order it was posted, once that frame's delayed calls and routine steps have run.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class CallbackQueue {
  public:
    // Safe from any thread.
    void post(std::function<void()> fn);
    // Game thread only. Runs what was posted before the call; whatever those callbacks post
    // waits for the next drain, so one frame never loops on its own posts.
    void drain();
    std::size_t pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace eng
