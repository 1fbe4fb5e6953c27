/*
 * OnEnable reads each target out of its text and writes 0 there; Update then rewrites those texts
 * from the elapsed share until the time is up.
 */
#include "level/CountUp.h"

#include <algorithm>
#include <cctype>

void CountUp::fields(eng::FieldIO& io) {
    io("texts", texts)("seconds", seconds);
}

namespace {
int wholeNumber(const std::string& s) {
    // At most nine digits, so std::stoi stays within a 32-bit int; a minus sign fails the digit
    // test.
    if (s.empty() || s.size() > 9 ||
        !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); }))
        return -1;
    return std::stoi(s);
}
}  // namespace

void CountUp::OnEnable() {
    finals_.clear();
    for (auto& ref : texts) {
        eng::Text* t = ref.alive();
        finals_.push_back(t ? wholeNumber(t->text) : -1);
        if (t && finals_.back() >= 0) t->text = "0";
    }
    elapsed_ = 0;
    running_ = true;
}

void CountUp::Update(float dt) {
    if (!running_) return;
    elapsed_ += dt;
    const float done = seconds > 0 ? std::min(elapsed_ / seconds, 1.0f) : 1.0f;
    for (size_t i = 0; i < texts.size() && i < finals_.size(); ++i) {
        eng::Text* t = texts[i].alive();
        if (!t || finals_[i] < 0) continue;
        // Cut down, not rounded: 25 at half time shows 12.
        t->text = std::to_string(static_cast<int>(static_cast<float>(finals_[i]) * done));
    }
    if (done >= 1) running_ = false;
}
