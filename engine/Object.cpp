/*
 * Registers each Object in a process-wide slot table, so that a slot and serial can be resolved to
 * a live pointer or to null. Construction claims a slot, destruction clears it for reuse, and the
 * serial tells a new occupant from the old one.
 */
#include "engine/Object.h"

namespace eng {
namespace {
struct Entry {
    Object* object = nullptr;
    uint64_t serial = 0;
};
struct Table {
    std::vector<Entry> entries{Entry{}};  // slot 0 stays empty
    std::vector<uint32_t> freeSlots;
    uint64_t nextSerial = 1;
    uint32_t live = 0;
};
Table& table() {
    // Built on first use, so objects constructed during static initialization find it ready.
    static Table t;
    return t;
}
}  // namespace

Object::Object() {
    ObjectTable::add(this);
}
Object::Object(const Object&) {
    ObjectTable::add(this);
}
Object::~Object() {
    ObjectTable::remove(this);
}

void ObjectTable::add(Object* o) {
    Table& t = table();
    uint32_t slot;
    // The slot freed last is reused first. If slot 3 held serial 7 and is taken again with serial
    // 12, lookup(3, 7) meets 12 and returns null.
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.entries.size());
        t.entries.push_back({});
    }
    o->slot_ = slot;
    o->serial_ = t.nextSerial++;
    t.entries[slot] = {o, o->serial_};
    ++t.live;
}

void ObjectTable::remove(Object* o) {
    Table& t = table();
    if (o->slot_ == 0 || o->slot_ >= t.entries.size()) return;
    t.entries[o->slot_] = {};
    t.freeSlots.push_back(o->slot_);
    --t.live;
}

Object* ObjectTable::lookup(uint32_t slot, uint64_t serial) {
    Table& t = table();
    if (slot == 0 || slot >= t.entries.size()) return nullptr;
    const Entry& e = t.entries[slot];
    return e.serial == serial ? e.object : nullptr;
}

uint32_t ObjectTable::liveCount() {
    return table().live;
}

const char* describe(RefStatus s) {
    switch (s) {
        case RefStatus::Empty:
            return "no object was set";
        case RefStatus::Gone:
            return "the object has been destroyed";
        case RefStatus::Destroying:
            return "the object is being destroyed this frame";
        case RefStatus::Alive:
            return "alive";
    }
    return "?";
}

}  // namespace eng
