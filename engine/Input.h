#pragma once
// Pointer and back-key input. Events are queued by a frontend (or the driver) and delivered at
// the start of the next frame: a press goes to the topmost enabled touch area under the pointer,
// drag and release go to the object that was pressed, wherever the pointer is then; a press on a
// panel whose TapGuard still holds lands nowhere. A mouse wheel turn goes to the list (ScrollView)
// the pointer is over: the one whose own touch area is the topmost under the pointer, or the
// nearest one above that topmost area's object.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {

class World;
class Camera;
class GameObject;

class Input {
public:
    void press(float sx, float sy) { queue_.push_back({Type::Press, sx, sy}); }
    void move(float sx, float sy) { queue_.push_back({Type::Move, sx, sy}); }
    void release(float sx, float sy) { queue_.push_back({Type::Release, sx, sy}); }
    // Positive notches are the wheel turned towards the user ("down"); fractions are fine.
    void wheel(float sx, float sy, float notches) {
        queue_.push_back({Type::Wheel, sx, sy, notches});
    }
    void back() { queue_.push_back({Type::Back, 0, 0}); }
    // F1 to F12 of a desktop keyboard: developer shortcuts only, since phones have none.
    void functionKey(int n) { queue_.push_back({Type::FunctionKey, 0, 0, 0, n}); }

    // Delivers queued events; called by the engine at the start of a frame.
    void dispatch(World& world, const Camera& camera);

    // Poll-style state for the frame being run.
    bool backPressedThisFrame() const { return backThisFrame_; }
    // A modal panel that answers the back key itself takes it, so that the screen's own answer
    // does not run too; the panel's component must update before the screen's (an earlier root).
    void takeBack() { backThisFrame_ = false; }
    bool functionKeyPressedThisFrame(int n) const {
        return n >= 1 && n <= kFunctionKeys && functionKeysThisFrame_[n - 1];
    }
    static constexpr int kFunctionKeys = 12;
    bool pointerHeld() const { return held_; }
    Vec2 pointerScreen() const { return pointer_; }
    GameObject* pressedObject() const { return pressed_.get(); }

    // The topmost enabled touch area's object at a screen point (UI first), or nullptr.
    static GameObject* hitTest(const World& world, const Camera& camera, float sx, float sy);

private:
    enum class Type { Press, Move, Release, Wheel, Back, FunctionKey };
    struct Event {
        Type type;
        float x, y;
        float notches = 0;
        int key = 0;
    };
    std::vector<Event> queue_;
    Ref<GameObject> pressed_;
    Vec2 pointer_;
    bool held_ = false;
    bool backThisFrame_ = false;
    bool functionKeysThisFrame_[kFunctionKeys] = {};
};

}  // namespace eng
