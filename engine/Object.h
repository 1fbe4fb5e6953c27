#pragma once
// Base of everything the engine keeps alive: game objects and components.
// Each object owns a slot in a process-wide table; a Ref (slot + serial) reads empty once the
// object is gone. Serials are never reused, so a Ref from an earlier engine never revives.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class Object {
  public:
    Object();
    Object(const Object&);  // a copy is a new object with a slot of its own
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    uint32_t slot() const { return slot_; }
    uint64_t serial() const { return serial_; }
    // True from destroy() until the end of the frame, when the object is deleted.
    bool destroying() const { return destroying_; }

  private:
    friend class World;
    friend class GameObject;
    friend class ObjectTable;
    uint32_t slot_ = 0;
    uint64_t serial_ = 0;
    bool destroying_ = false;
};

enum class RefStatus { Empty, Gone, Destroying, Alive };

// The lookup table behind Ref. Slot 0 is never used, so a zero Ref means "none".
class ObjectTable {
  public:
    static Object* lookup(uint32_t slot, uint64_t serial);
    static uint32_t liveCount();

  private:
    friend class Object;
    static void add(Object* o);
    static void remove(Object* o);
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {  // NOLINT: implicit on purpose, refs are taken from pointers everywhere
        if (p) {
            slot_ = static_cast<const Object*>(p)->slot();
            serial_ = static_cast<const Object*>(p)->serial();
        }
    }
    // Keeps the identity, so a converted ref of a destroyed target still says "destroyed".
    template <class U>
    requires(std::is_base_of_v<T, U> || std::is_base_of_v<U, T>) Ref(const Ref<U>& o)
        : slot_(o.slot_), serial_(o.serial_) {}

    // The target while it exists, destroyed-this-frame included; nullptr afterwards.
    T* get() const {
        Object* o = ObjectTable::lookup(slot_, serial_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    // The target only while it is not being destroyed: what timers and tweens act on.
    T* alive() const {
        T* p = get();
        return (p && !static_cast<const Object*>(p)->destroying()) ? p : nullptr;
    }
    RefStatus status() const {
        if (serial_ == 0) return RefStatus::Empty;
        T* p = get();
        if (!p) return RefStatus::Gone;
        return static_cast<const Object*>(p)->destroying() ? RefStatus::Destroying
                                                           : RefStatus::Alive;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return slot_ == o.slot_ && serial_ == o.serial_; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { slot_ = 0, serial_ = 0; }
    uint64_t serial() const { return serial_; }

  private:
    template <class U>
    friend class Ref;
    uint32_t slot_ = 0;
    uint64_t serial_ = 0;
};

const char* describe(RefStatus s);

}  // namespace eng
