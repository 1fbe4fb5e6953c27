#pragma once
// Ping-pong echo: each repeat jumps to the other side and comes back a little darker.
#include <cstddef>
#include <vector>

namespace soundgen {

class EchoDelay {
  public:
    EchoDelay(std::size_t delaySamples, float feedback);

    struct Frame {
        float left, right;
    };
    Frame process(float in);

  private:
    std::vector<float> left_, right_;
    std::size_t at_ = 0;
    float feedback_;
    float tone_ = 0;
};

}  // namespace soundgen
