#pragma once
// A cache bounded by entry count and by total cost (bytes), dropping the least recently used.
// Entries used since the last newFrame() are never dropped, so a frame that needs more than
// the bound overshoots for that frame instead of rebuilding the same entries over and over.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace app {

template <typename Value>
class LruCache {
  public:
    LruCache(std::size_t maxEntries, std::size_t maxCost)
        : maxEntries_(maxEntries), maxCost_(maxCost) {}

    // A new bound on the total cost, held from the next eviction on.
    void setMaxCost(std::size_t maxCost) { maxCost_ = maxCost; }

    void newFrame() {
        ++frame_;
        evict();
    }

    // Marks the entry as used in this frame.
    Value* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        it->second->frame = frame_;
        return &it->second->value;
    }

    // Drops entries not used in this frame until one of that cost more would fit, so what is
    // about to be made does not sit in memory beside what it will push out.
    void makeRoom(std::size_t cost) { evict(cost); }

    Value& insert(const std::string& key, Value value, std::size_t cost) {
        if (auto it = index_.find(key); it != index_.end()) {
            cost_ -= it->second->cost;
            order_.erase(it->second);
            index_.erase(it);
        }
        order_.push_front(Entry{key, std::move(value), cost, frame_});
        index_[key] = order_.begin();
        cost_ += cost;
        peakCost_ = std::max(peakCost_, cost_);
        evict();
        return order_.front().value;
    }

    void clear() {
        index_.clear();
        order_.clear();
        cost_ = 0;
    }

    std::size_t size() const { return order_.size(); }
    std::size_t cost() const { return cost_; }
    std::size_t peakCost() const { return peakCost_; }  // the most it ever held

  private:
    struct Entry {
        std::string key;
        Value value;
        std::size_t cost;
        std::uint64_t frame;
    };

    void evict(std::size_t room = 0) {
        while (!order_.empty() && (order_.size() > maxEntries_ || cost_ + room > maxCost_) &&
               order_.back().frame != frame_) {
            cost_ -= order_.back().cost;
            index_.erase(order_.back().key);
            order_.pop_back();
        }
    }

    std::size_t maxEntries_;
    std::size_t maxCost_;
    std::size_t cost_ = 0;
    std::size_t peakCost_ = 0;
    std::uint64_t frame_ = 0;
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

}  // namespace app
