#pragma once
// A list that several holders share: copying the handle aliases the same elements, so the level
// driver, the level catalogue and a seated customer can all hold one customer's orders and see
// the served ones disappear. Reads and writes through the field visitor as a plain JSON array.
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

template <class T>
class SharedList {
  public:
    SharedList() : items_(std::make_shared<std::vector<T>>()) {}
    SharedList(std::initializer_list<T> init) : items_(std::make_shared<std::vector<T>>(init)) {}
    explicit SharedList(std::vector<T> items)
        : items_(std::make_shared<std::vector<T>>(std::move(items))) {}

    size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }
    T& operator[](size_t i) { return (*items_)[i]; }
    const T& operator[](size_t i) const { return (*items_)[i]; }
    auto begin() { return items_->begin(); }
    auto end() { return items_->end(); }
    auto begin() const { return items_->cbegin(); }
    auto end() const { return items_->cend(); }
    void push_back(T v) { items_->push_back(std::move(v)); }
    void clear() { items_->clear(); }
    void truncate(size_t n) {
        if (items_->size() > n) items_->resize(n);
    }
    bool contains(const T& v) const {
        return std::find(items_->begin(), items_->end(), v) != items_->end();
    }
    // Removes the first element equal to v; false when there is none.
    bool removeFirst(const T& v) {
        auto it = std::find(items_->begin(), items_->end(), v);
        if (it == items_->end()) return false;
        items_->erase(it);
        return true;
    }
    const std::vector<T>& items() const { return *items_; }
    // True when both handles hold the very same list.
    bool sameAs(const SharedList& o) const { return items_ == o.items_; }

  private:
    std::shared_ptr<std::vector<T>> items_;
};

template <class T>
void to_json(nlohmann::json& j, const SharedList<T>& list) {
    j = nlohmann::json::array();
    for (const auto& e : list) j.push_back(e);
}

template <class T>
void from_json(const nlohmann::json& j, SharedList<T>& list) {
    SharedList<T> fresh;
    for (const auto& e : j) fresh.push_back(e.template get<T>());
    list = fresh;
}
