#pragma once
// Plays a kitchen scene headless: opens it for a player whose store is prepared by the test,
// seats customers with chosen orders, taps and drags through the normal input path and steps
// game time.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"

class Table_Manager;
class Customer_Manager;
class Customer;

namespace kitchentest {

inline constexpr float kFrame = 1.0f / 60.0f;

// A player who has finished every tutorial step of both kitchens.
void finishTutorials();
// Unlocks by the level select's rules for this highest unlocked level of the restaurant.
void unlockUpTo(int tableNumber, int highestLevel);
// Sets store keys: {{"bPlateupdate", 2}, ...}.
void setKeys(std::initializer_list<std::pair<const char*, int>> keys);

class KitchenScene : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the kitchen at that level. `prepare` runs on the fresh store first. With
    // quietCounter the level sends no customers of its own, so a test seats its own.
    void open(const std::string& scene, int level, const std::function<void()>& prepare,
              bool quietCounter = true);
    // Steps past the target panel, whose input lock ends 3 s after the start.
    void pastTargetPanel();

    void step(float seconds);
    eng::GameObject* at(const std::string& path) const;
    template <class T>
    T* comp(const std::string& path) const {
        eng::GameObject* o = at(path);
        return o ? o->get<T>() : nullptr;
    }
    void tap(eng::GameObject* o);
    void tap(const std::string& path) { tap(at(path)); }
    // Presses o, moves the finger by (dx, dy) world units over a few frames, releases.
    void drag(eng::GameObject* o, float dx, float dy);
    void press(eng::GameObject* o);
    void moveFingerTo(eng::Vec3 world);
    void release();

    // Seats a customer with these orders and waits until it shows them.
    Customer* seat(std::initializer_list<const char*> orders);
    int coins() const;

    Table_Manager* table() const;
    Customer_Manager* customers() const;

    std::unique_ptr<eng::Engine> engine_;
    eng::Vec3 finger_;
};

}  // namespace kitchentest
