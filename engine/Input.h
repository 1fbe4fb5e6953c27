#pragma once
// Pointer and back-key input. Events are queued by a frontend (or the driver) and delivered at
// the start of the next frame: a press goes to the topmost enabled touch area under the pointer,
// drag and release go to the object that was pressed, wherever the pointer is then; a press on a
// panel whose TapGuard still holds lands nowhere. Each finger is a pointer of its own, told apart
// by its id: two thumbs press, drag and release two objects at once, and an object held by one
// finger ignores the others. A touch area smaller than a fingertip (kLeastTouchPx) answers a
// little around itself too; where such margins meet, the area nearest the finger wins, and no
// margin reaches through an area the finger is on. A mouse wheel turn goes to the list
// (ScrollView) the pointer is over: the one whose own touch area is the topmost under the
// pointer, or the nearest one above that topmost area's object.
#include <functional>
#include <optional>
#include <vector>

#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {

class World;
class Camera;
class GameObject;

class Input {
  public:
    // The smallest touch area, in screen pixels a side: a fingertip on a phone, whose page
    // gives the game CSS pixels.
    static constexpr float kLeastTouchPx = 44;

    // pointer: which finger (a mouse is pointer 0).
    void press(float sx, float sy, int pointer = 0) {
        queue_.push_back({Type::Press, sx, sy, 0, pointer});
    }
    void move(float sx, float sy, int pointer = 0) {
        queue_.push_back({Type::Move, sx, sy, 0, pointer});
    }
    void release(float sx, float sy, int pointer = 0) {
        queue_.push_back({Type::Release, sx, sy, 0, pointer});
    }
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
    bool pointerHeld() const { return !held_.empty(); }
    Vec2 pointerScreen() const { return pointer_; }
    // What the fingers down now are holding, in the order they pressed.
    std::vector<GameObject*> pressedObjects() const;

    // The object whose touch area takes a press at a screen point (UI first), or nullptr.
    static GameObject* hitTest(const World& world, const Camera& camera, float sx, float sy);
    // How far across and down, in screen pixels through the area's middle, presses reach the
    // object; nothing when a press on its middle does not (it lies under something else). An
    // axis is crowded when a neighbour's area takes over less than half a fingertip from the
    // middle: where areas meet, the nearer one wins.
    struct Span {
        float across, down;
        bool crowdedAcross, crowdedDown;
    };
    static std::optional<Span> span(const World& world, const Camera& camera,
                                    const GameObject& object, const Box& area);

  private:
    enum class Type { Press, Move, Release, Wheel, Back, FunctionKey };
    struct Event {
        Type type;
        float x, y;
        float notches = 0;
        int key = 0;  // a function key's number, or a pointer's id
    };
    struct Held {
        int pointer;
        Ref<GameObject> object;  // empty when the press found nothing, or something held
    };
    Held* heldBy(int pointer);
    bool holding(const GameObject* o) const;

    std::vector<Event> queue_;
    std::vector<Held> held_;
    Vec2 pointer_;
    bool backThisFrame_ = false;
    bool functionKeysThisFrame_[kFunctionKeys] = {};
};

}  // namespace eng
