/*
 * Gives a locked station an answer to taps and a look that tells how near its opening is. A moment
 * after Start, settle reads the station through state(): for an open station this object is
 * destroyed, for a locked one the collider is switched on and the look either keeps its padlock or
 * is faded. From then on a tap shakes the station and shows the note for a short while. Taps read
 * the state afresh, so a station that has opened in the meantime gets no answer.
 */
#include "kitchen/LockedAnswer.h"

#include <string_view>

#include "catalogue/Items.h"
#include "catalogue/Restaurants.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Tween.h"
#include "kitchen/BatchItem.h"
#include "kitchen/BatchItemRow.h"
#include "kitchen/BatchMaker.h"
#include "kitchen/BatchMakerRow.h"
#include "kitchen/CookingItem.h"
#include "kitchen/CookingItemRow.h"
#include "kitchen/DessertMaker.h"
#include "kitchen/FillingMachine.h"
#include "kitchen/FillingMachineRow.h"
#include "kitchen/Plate.h"
#include "kitchen/PlateAddOn.h"
#include "kitchen/PlateAddOnRow.h"
#include "kitchen/PlateRow.h"
#include "kitchen/ReadyItemHolder.h"
#include "kitchen/ReadyItemHolderRow.h"
#include "kitchen/Steamer.h"
#include "kitchen/Stove.h"
#include "kitchen/StoveRow.h"
#include "progress/Comfort.h"
#include "progress/Preferences.h"

namespace {

// Lock states are read once as the kitchen starts; by then every station has read its own.
constexpr float kSettleSeconds = 0.1f;
// An offset in the station's local coordinates, since shake adds it to localPosition.x.
constexpr float kShakePx = 0.08f;

bool lockedPicture(const eng::GameObject* o) {
    const auto* pic = o ? o->get<eng::SpriteRenderer>() : nullptr;
    return o->activeInHierarchy() && pic && pic->enabled() &&
           pic->sprite.find("_locked") != std::string::npos;
}

// Its own picture or one of its children's is a locked look.
bool showsLockedLook(const eng::GameObject* station) {
    // settle passes station.alive(), which is null once the station is gone.
    if (!station) return false;
    if (lockedPicture(station)) return true;
    for (size_t i = 0; i < station->childCount(); ++i)
        if (lockedPicture(station->child(i))) return true;
    return false;
}

// Cuts the last "_locked" out of a picture name and keeps what follows it: "pan_locked_2" gives
// "pan_2". A name without it comes back unchanged, and fade relies on that to tell that there is
// no open look.
std::string openLook(const std::string& sprite) {
    constexpr std::string_view kLocked = "_locked";
    const size_t at = sprite.rfind(kLocked);
    return at == std::string::npos ? sprite
                                   : sprite.substr(0, at) + sprite.substr(at + kLocked.size());
}

// A missing row and a row without a lock key both give an empty string, which the callers below
// read as "key not known".
template <class T>
std::string keyOf(const T* row) {
    return row && row->lockKey ? row->lockKey : "";
}

}  // namespace

void LockedAnswer::fields(eng::FieldIO& io) {
    io("station", station)("standIn", standIn);
}

// Tests for one component kind after another, and the first one found decides. A new kind of
// lockable station needs its own line here, or it counts as open.
LockedAnswer::State LockedAnswer::state() const {
    const eng::GameObject* s = station.alive();
    // The empty State says "not locked", so settle removes the answer of a station that no longer
    // exists.
    if (!s) return {};
    // A drink machine an upgrade has not bought yet is hidden by its row.
    if (auto* m = s->get<FillingMachine>())
        return {!s->activeInHierarchy(), keyOf(findFillingMachineRow(m->typeName()))};
    if (auto* i = s->get<PlateAddOn>())
        return {i->islocked, keyOf(findPlateAddOnRow(i->typeName()))};
    if (auto* i = s->get<CookingItem>())
        return {i->islocked, keyOf(findCookingItemRow(i->typeName()))};
    if (auto* p = s->get<Plate>()) return {p->islocked, keyOf(findPlateRow(p->typeName()))};
    if (auto* st = s->get<Stove>()) return {st->islocked, keyOf(findStoveRow(st->typeName()))};
    if (auto* st = s->get<Steamer>())
        return {st->islocked, catalogue::keysOf("SteamerUpgrade").lockKey};
    if (auto* t = s->get<BatchItem>()) return {t->islocked, keyOf(findBatchItemRow(t->typeName()))};
    if (auto* m = s->get<BatchMaker>())
        return {m->islocked, keyOf(findBatchMakerRow(m->typeName()))};
    if (auto* h = s->get<ReadyItemHolder>())
        return {h->islocked, keyOf(findHolderRow(h->typeName()))};
    // Here the lock is read straight from the saved key instead of from the station: 1 means open,
    // any other value locked.
    if (s->get<DessertMaker>()) {
        const char* cake = catalogue::keysOf("CakeUpgrade").lockKey;
        return {Preferences::getInt(cake) != 1, cake};
    }
    return {};
}

namespace {

// The catalogue item a level opens by this lock key, or null.
const catalogue::Item* openedByALevel(const std::string& lockKey) {
    // An item marked kNeverOpens is treated like an unknown key, so callers need one null test for
    // both.
    const catalogue::Item* item = catalogue::itemWithLockKey(lockKey);
    return item && item->opensAt != catalogue::kNeverOpens ? item : nullptr;
}

}  // namespace

// A level is named only if the key is still shut and its item has a real opening level; opensAt 7
// gives "Unlocks at level 7". An empty key, an opened key, an unknown item and kAlwaysOpen all end
// at the upgrade text.
std::string LockedAnswer::noteText(const std::string& lockKey) {
    if (!lockKey.empty() && Preferences::getInt(lockKey) != 1)
        if (const catalogue::Item* item = openedByALevel(lockKey);
            item && item->opensAt != catalogue::kAlwaysOpen)
            return "Unlocks at level " + std::to_string(item->opensAt);
    return "Needs an upgrade";
}

// Answers true when no level stands in the way: the key is unknown or already open, so what is
// missing is an upgrade.
bool LockedAnswer::opensSoon(const std::string& lockKey) {
    if (lockKey.empty() || Preferences::getInt(lockKey) == 1) return true;
    const catalogue::Item* item = openedByALevel(lockKey);
    if (!item) return false;  // no level opens it
    if (item->opensAt == catalogue::kAlwaysOpen) return true;
    const catalogue::Restaurant* where = catalogue::restaurantByIndex(item->restaurant);
    // With no restaurant found, nothing counts as reached, so just items opening at level 3 or
    // below are near enough.
    const int reached = where ? catalogue::highestUnlocked(*where) : 0;
    // With level 5 reached, an item opening at 8 is 3 away and keeps its padlock; one opening at 9
    // is 4 away and becomes a silhouette. A level already passed gives a negative distance and
    // counts as soon.
    return item->opensAt - reached <= kSoonLevels;
}

// Of several locked stations sharing a key, the one that findAll lists first wears the padlock.
// Meeting this object before any such station means it is that one.
bool LockedAnswer::firstOfItsKey(const std::string& lockKey) const {
    if (lockKey.empty()) return true;
    for (const LockedAnswer* other : eng::world().findAll<LockedAnswer>(false)) {
        if (other == this) return true;
        // Asks for the live state rather than padlock_, so the result does not depend on which
        // answer settles first.
        const State s = other->state();
        if (s.locked && s.lockKey == lockKey) return false;
    }
    return true;
}

void LockedAnswer::Start() {
    eng::after(this, kSettleSeconds, [this] { settle(); });
}

void LockedAnswer::settle() {
    State s = state();
    if (!s.locked) {
        // The rest is for locked stations, so nothing may run after this.
        eng::destroy(gameObject());
        return;
    }
    if (auto* box = gameObject()->get<eng::BoxCollider>()) box->setEnabled(true);
    // Stations that show no locked look of their own (hidden, or drawn as when open) get the
    // stand-in.
    auto* look = gameObject()->get<eng::SpriteRenderer>();
    if (look && !standIn.empty() && !showsLockedLook(station.alive())) look->sprite = standIn;
    padlock_ = opensSoon(s.lockKey) && firstOfItsKey(s.lockKey);
    if (!padlock_) fade();
}

// The open look, darkened and see-through: the shape of what is to come, without its padlock.
void LockedAnswer::fade() {
    if (auto* look = gameObject()->get<eng::SpriteRenderer>(); look && !look->sprite.empty()) {
        // A stand-in that is only a padlock has no open look to fade to.
        const std::string open = openLook(look->sprite);
        look->sprite = open == look->sprite ? "" : open;
        look->color = kSilhouette;
    }
    eng::GameObject* s = station.alive();
    if (!s || !s->activeInHierarchy()) return;
    // Skips pictures that are not drawn at the moment, so their sprite and colour stay untouched.
    auto faint = [](eng::GameObject* o) {
        auto* pic = o->get<eng::SpriteRenderer>();
        if (!o->activeInHierarchy() || !pic || !pic->enabled() || pic->sprite.empty()) return;
        pic->sprite = openLook(pic->sprite);
        pic->color = kSilhouette;
    };
    // Read before faint changes the station's sprite, because the loop below chooses by what was
    // shown at first. With an own picture shown, a child with a locked look is switched off; with
    // none, that child turns into the silhouette.
    auto* own = s->get<eng::SpriteRenderer>();
    const bool ownShown = own && own->enabled() && !own->sprite.empty();
    faint(s);
    // A locked look drawn over a shown picture goes; over a hidden one it takes its place.
    for (size_t i = 0; i < s->childCount(); ++i) {
        eng::GameObject* c = s->child(i);
        if (ownShown && lockedPicture(c))
            c->setActive(false);
        else
            faint(c);
    }
}

// The scene layout counts here: the note is the first child of this object, and its text is the
// first child of the note.
eng::GameObject* LockedAnswer::note() const {
    return gameObject()->child(0);
}

void LockedAnswer::OnPointerDown(const eng::PointerEvent&) {
    State s = state();
    if (!s.locked) return;
    shake();
    eng::GameObject* n = note();
    if (!n) return;
    if (auto* t = n->child(0) ? n->child(0)->get<eng::Text>() : nullptr)
        t->text = noteText(s.lockKey);
    n->setActive(true);
    // Each tap takes a new number, and a timer closes the note only if its number is still the
    // latest. With taps at 0 s and 1 s, the timer at 1.6 s finds 2 instead of 1 and does nothing;
    // the one at 2.6 s closes the note.
    const int mine = ++shown_;
    eng::after(this, kNoteSeconds, [this, mine] {
        if (mine != shown_) return;
        if (eng::GameObject* open = note()) open->setActive(false);
    });
}

void LockedAnswer::shake() {
    eng::GameObject* s = station.alive();
    // A shake must not start during another: home_ would then be taken from a shifted position and
    // the station would come to rest there. With calm motion the shake is left out, but the note
    // still appears.
    if (!s || shaking_ || !s->activeInHierarchy() || comfort::calmMotion()) return;
    shaking_ = true;
    home_ = s->localPosition;
    auto& t = eng::tweens();
    // Four equal moves share the time, 0.06 s each: to +0.08, -0.08, +0.04 and back to home_. They
    // are all measured from home_, so no error adds up.
    const float step = kShakeSeconds / 4;
    auto at = [this](float dx) { return eng::Vec3{home_.x + dx, home_.y, home_.z}; };
    t.sequence(s)
        .append(t.localMove(s, at(kShakePx), step))
        .append(t.localMove(s, at(-kShakePx), step))
        .append(t.localMove(s, at(kShakePx / 2), step))
        .append(t.localMove(s, home_, step))
        .onComplete([this] { shaking_ = false; });
}
