/*
 * Builds a kitchen's stations as game objects with their pictures, child objects, touch areas and
 * components, and enters them in their managers' lists. The builders share one KitchenRefs:
 * buildManagers fills in the managers, so it has to run before a plate, stove, steamer or
 * dispenser is set up, as those append to the managers without a null check. The setUp functions
 * finish an object that the header's templates have already given its picture and component. Items
 * sent down by the table reach the managers and the bin through handlers registered with it by
 * item kind.
 */
#include "scenes/KitchenStations.h"

#include <algorithm>

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Graphics.h"
#include "kitchen/CookingItem.h"
#include "kitchen/DonenessBadge.h"
#include "kitchen/DustBin.h"
#include "kitchen/Item_Manager.h"
#include "kitchen/KitchenPicture.h"
#include "kitchen/LockedAnswer.h"
#include "kitchen/Plate.h"
#include "kitchen/PlateAddOn.h"
#include "kitchen/Plate_Manager.h"
#include "kitchen/Steamer.h"
#include "kitchen/Steamer_Manager.h"
#include "kitchen/Stove.h"
#include "kitchen/Stove_Manager.h"
#include "level/TableUIManager.h"
#include "level/Table_Manager.h"
#include "level/Target.h"
#include "scenes/SceneKit.h"

namespace game::kitchen {
namespace {

// The countdown ring sits at a stove's upper right corner, clear of the item.
constexpr eng::Vec3 kRingAt{0.5f, 0.32f, 0};
// Its doneness badge sits on the front at the lower left, clear of the next stove's ring; the
// smoke of a burnt item rises over the item.
constexpr eng::Vec3 kStoveBadgeAt{-0.38f, -0.2f, 0};
constexpr eng::Vec3 kStoveSmokeAt{0.05f, 0.62f, 0};
constexpr eng::Vec3 kSteamerBadgeAt{-0.38f, -0.1f, 0};
constexpr eng::Vec2 kBadgeSize{0.56f, 0.56f};
constexpr eng::Vec2 kSmokeSize{0.64f, 0.72f};
// Stands in for art that kitchenPicture has no size for, so a missing entry still gives a picture
// of one unit by one.
constexpr eng::Vec2 kFallbackSize{1, 1};
// A steamer watches a spot of about a lying item's size.
constexpr eng::Vec2 kSteamerWatch{0.9f, 0.5f};
// The dustbin's penalty pops just over the bin's lid.
constexpr float kPenaltyLift = 0.9f;

eng::Vec2 sizeOf(const std::string& sprite) {
    return kitchenPicture::sizeOf(sprite).value_or(kFallbackSize);
}

}  // namespace

// Index 0 is the plain name and 1 and 2 are the upgrades: "pan" gives "pan", "pan_L1", "pan_L2".
// Callers rely on entry 0 being there.
std::vector<std::string> levels(const std::string& p) {
    return {p, p + "_L1", p + "_L2"};
}

eng::GameObject* object(eng::World& w, const std::string& name, eng::GameObject* parent,
                        eng::Vec3 at) {
    return kit::object(w, name, parent, at);
}

void picture(eng::GameObject* o, const std::string& sprite, int order) {
    kit::sprite(o, sprite, sizeOf(sprite), "Default", order);
}

void touchArea(eng::GameObject* o, bool on) {
    auto* box = o->add<eng::BoxCollider>();
    // The picture has to be on the object first. Without one the box keeps the size it was created
    // with.
    if (auto* pic = o->get<eng::SpriteRenderer>()) box->size = pic->size;
    box->setEnabled(on);
}

DonenessBadge* addDonenessBadge(eng::World& w, eng::GameObject* station, eng::Vec3 at,
                                eng::Vec3 smokeAt) {
    // The holder sits at the station's own origin, so the positions given for the parts stay local
    // to the station.
    eng::GameObject* o = object(w, "Doneness", station, {});
    auto* badge = o->add<DonenessBadge>();
    // Makes one still picture of the badge, hidden at first. The fill is built separately because
    // it needs an Image whose radial amount can change.
    auto part = [&](const char* name, const char* sprite, eng::Vec3 where, eng::Vec2 size,
                    int order) {
        eng::GameObject* p = object(w, name, o, where);
        kit::sprite(p, sprite, size, "Default", order);
        p->setActive(false);
        return p;
    };
    badge->disc = part("Disc", "doneness_back", at, kBadgeSize, kBadgeOrder);
    eng::GameObject* fill = object(w, "Fill", o, at);
    eng::Image* pie = kit::image(fill, "doneness_fill", kBadgeSize, kBadgeOrder);
    pie->fillMethod = eng::FillMethod::Radial;
    // Starts empty, so the pie shows no progress left over from the build when it is first turned
    // on.
    pie->fillAmount = 0;
    fill->setActive(false);
    badge->fill = fill;
    badge->tick = part("Tick", "doneness_done", at, kBadgeSize, kBadgeOrder);
    badge->warning = part("Warning", "doneness_warn", at, kBadgeSize, kBadgeOrder);
    badge->cross = part("Cross", "doneness_burnt", at, kBadgeSize, kBadgeOrder);
    badge->smoke = part("Smoke", "smoke", smokeAt, kSmokeSize, kSmokeOrder);
    // The badge watches nothing yet: setUpStove sets its stove, addSteamer its steamer.
    return badge;
}

void lockedAnswer(eng::World& w, eng::GameObject* root, eng::GameObject* station, eng::Vec2 size,
                  const std::string& standIn) {
    // Over the station's own pictures and items, so a locked station's tap reaches it.
    constexpr int kAnswerOrder = 30;
    constexpr eng::Vec2 kNoteSize{3.6f, 0.5f};
    constexpr float kViewHalfWidth = 7.5f;
    const eng::Vec3 at = station->position();
    // Placed under root beside the station, not inside it, so a station that hides itself while
    // locked does not hide its answer too. That is also why the position is copied over from the
    // station.
    eng::GameObject* o = w.create("Locked" + station->name, root);
    o->setPosition(at);
    auto* look = o->add<eng::SpriteRenderer>();
    look->size = size;
    look->sortingOrder = kAnswerOrder;
    auto* box = o->add<eng::BoxCollider>();
    box->size = size;
    box->setEnabled(false);  // until the station's lock state is known
    auto* answer = o->add<LockedAnswer>();
    answer->station = station;
    answer->standIn = standIn;

    // The note sits above the station, kept inside the view.
    const float half = kNoteSize.x / 2;
    // The clamp works on the note's centre in world terms, then at.x is taken off because the note
    // is a child of the answer. With a half width of 1.8 the centre may reach 5.7: a station at x
    // = 6.5 gets a shift of -0.8, and its note ends exactly at 7.5.
    const float x = std::clamp(at.x, -kViewHalfWidth + half, kViewHalfWidth - half) - at.x;
    // Half the note's height is 0.25, so a lift of 0.3 leaves a gap of 0.05 above the station's
    // top edge.
    eng::GameObject* note = object(w, "Note", o, {x, size.y / 2 + 0.3f, 0});
    auto* back = note->add<eng::Image>();
    back->size = kNoteSize;
    back->color = {0.24f, 0.15f, 0.1f, 0.9f};
    back->sortingLayer = "Effects";
    back->sortingOrder = kAnswerOrder;
    eng::Text* t = kit::text(w, "Text", note, {}, "", 0.24f, kit::kWhite, kNoteSize);
    t->sortingLayer = "Effects";
    // One above the strip, or the lettering could be lost behind it.
    t->sortingOrder = kAnswerOrder + 1;
    note->setActive(false);
}

// Needs refs.kitchen to be set. refs.table may be null: the managers are still made, but no item
// kind is routed to them.
void buildManagers(eng::World& w, KitchenRefs& refs) {
    eng::GameObject* root = refs.kitchen;
    refs.items = w.create("Item_Manager", root)->add<Item_Manager>();
    refs.plates = w.create("Plate_Manager", root)->add<Plate_Manager>();
    refs.stoves = w.create("Stove_Manager", root)->add<Stove_Manager>();
    refs.steamers = w.create("Steamer_Manager", root)->add<Steamer_Manager>();
    // The chime of an item done on any stove.
    refs.stoves->gameObject()->add<eng::AudioSource>()->clip = "star";
    refs.items->table_Manager = refs.table;
    refs.plates->table_Manager = refs.table;
    refs.stoves->table_Manager = refs.table;
    refs.steamers->table_Manager = refs.table;
    if (refs.table) {
        // A cooked item is offered to the plates first, then to the steamers.
        refs.table->addStation(ItemKind::AddOn, refs.plates, &Plate_Manager::Item_SentDown);
        refs.table->addStation(ItemKind::Uncooked, refs.stoves, &Stove_Manager::Item_SentDown);
        refs.table->addStation(ItemKind::Cooked, refs.plates, &Plate_Manager::Item_SentDown);
        refs.table->addStation(ItemKind::Cooked, refs.steamers, &Steamer_Manager::Item_SentDown);
    }
    // Named by Plate's own constant, so a change of the name there carries over to this object.
    auto* sound = w.create(Plate::kPlacementSound, root)->add<eng::AudioSource>();
    sound->clip = "place";
}

void buildDustBin(eng::World& w, KitchenRefs& refs, eng::Vec3 at) {
    eng::GameObject* o = object(w, "DustBin", refs.kitchen, at);
    picture(o, "dustbin", kStationOrder);
    o->add<eng::AudioSource>()->clip = "trash";
    refs.dustBin = o->add<DustBin>();
    refs.dustBin->table_Manager = refs.table;
    if (refs.table) refs.table->addStation(ItemKind::Trash, refs.dustBin, &DustBin::Throw);
    // The coins a binned item costs pop where it went, not by a guest who had nothing to do
    // with it.
    TableUIManager* hud = refs.table ? refs.table->tableUIManager.get() : nullptr;
    // The table, its HUD, the target and the text may each be missing, and then the penalty stays
    // where it was. The HUD must therefore be linked to the table before the bin is built for the
    // move to happen.
    Target* target = hud ? hud->target.get() : nullptr;
    if (eng::Text* penalty = target ? target->dustBinText.get() : nullptr)
        penalty->gameObject()->setPosition(at + eng::Vec3{0, kPenaltyLift, 0});
}

void setUpPlate(eng::World& w, KitchenRefs& refs, Plate& plate, const PlateSpec& spec) {
    eng::GameObject* o = plate.gameObject();
    // Sized from the picture that addPlate put on the object just before.
    touchArea(o, true);
    lockedAnswer(w, refs.kitchen, o, sizeOf(spec.picture));
    w.create("Items", o);
    plate.table_Manager = refs.table;
    plate.platenumber = spec.number;
    plate.lockSp = std::string(spec.picture) + "_locked";
    // The list follows the order of building. The plate's number is stored apart and is not
    // checked against its place here.
    refs.plates->plates.emplace_back(&plate);
}

void setUpStove(eng::World& w, KitchenRefs& refs, Stove& stove, const StoveSpec& spec) {
    eng::GameObject* o = stove.gameObject();
    // The first child is shown from placing until the stove is freed; the ring's grey track
    // belongs to the ring (below), or a burnt item would sit under an empty countdown.
    eng::GameObject* heat = object(w, "Heat", o, kRingAt);
    heat->setActive(false);
    // With the lock child the children run Heat, Locked, Timer, otherwise Heat, Timer. The stove
    // is handed the timer directly below, so that shift does not matter to it.
    if (spec.lockChild) {
        eng::GameObject* locked = object(w, "Locked", o, {});
        picture(locked, std::string(spec.picture) + "_locked", kOverlayOrder);
        locked->setActive(false);
    }
    eng::GameObject* timer = object(w, "Timer", o, kRingAt);
    auto* ring = timer->add<eng::Image>();
    ring->sprite = "ring_cook";
    ring->size = sizeOf("ring_cook");
    ring->fillMethod = eng::FillMethod::Radial;
    ring->sortingOrder = kRingOrder;
    // A child of the timer, so it shows and hides with the ring, and one order lower so that the
    // coloured ring covers it as it fills.
    picture(object(w, "Track", timer, {}), "ring_back", kRingOrder - 1);
    timer->setActive(false);
    auto* sizzle = o->add<eng::AudioSource>();
    sizzle->clip = "sizzle";
    sizzle->loop = true;
    stove.stove_Manager = refs.stoves;
    stove.TimerObj = timer;
    stove.CookTimerSp = "ring_cook";
    stove.BurnTimerSp = "ring_burn";
    stove.stovenumber = spec.number;
    // Set whether or not there is a lock child, so the name alone does not tell which kind of
    // locked look a stove has.
    stove.lockSp = std::string(spec.picture) + "_locked";
    refs.stoves->stoves.emplace_back(&stove);
    lockedAnswer(w, refs.kitchen, o, sizeOf(spec.picture));
    addDonenessBadge(w, o, kStoveBadgeAt, kStoveSmokeAt)->stove = &stove;
}

Steamer* addSteamer(eng::World& w, KitchenRefs& refs, const char* name, eng::Vec3 at, int number,
                    eng::Vec3 watches) {
    eng::GameObject* o = object(w, name, refs.kitchen, at);
    picture(o, "steamer", kStationOrder);
    eng::GameObject* locked = object(w, "Locked", o, {});
    picture(locked, "steamer_locked", kOverlayOrder);
    locked->setActive(false);
    object(w, "Holding", o, {})->setActive(false);
    auto* area = o->add<eng::BoxCollider>();
    area->overlapArea = true;
    area->size = kSteamerWatch;
    // Turns the watched spot into an offset from the steamer, both points being in the kitchen's
    // space: a steamer at (2, -1) watching (2, 0.5) gets (0, 1.5). Moving a steamer without
    // changing `watches` keeps the area over the same spot.
    area->offset = {watches.x - at.x, watches.y - at.y};
    auto* steamer = o->add<Steamer>();
    steamer->steamernumber = number;
    refs.steamers->steamer.emplace_back(steamer);
    lockedAnswer(w, refs.kitchen, o, sizeOf("steamer"));
    // No smoke position is chosen for a steamer; the smoke part is still made, hidden at the
    // steamer's origin.
    addDonenessBadge(w, o, kSteamerBadgeAt, {})->steamer = steamer;
    return steamer;
}

void setUpCookingItem(KitchenRefs& refs, CookingItem& item, const DispenserSpec& spec,
                      const std::string& look, const std::string& plateLook) {
    touchArea(item.gameObject(), spec.touchOn);
    lockedAnswer(*item.gameObject()->world(), refs.kitchen, item.gameObject(), sizeOf(spec.tray),
                 std::string(spec.tray) + "_locked");
    item.itemManager = refs.items;
    item.itemName = spec.itemName;
    item.IsInstantiable = true;
    item.IsClickAble = true;
    item.IsDragAble = spec.draggable;
    item.lockSp = std::string(spec.tray) + "_locked";
    item.itemsUISps = levels(spec.tray);
    // The cooking state comes before the level in the name: the look "patty" gives "patty_raw",
    // "patty_raw_L1", "patty_raw_L2".
    item.uncooksps = levels(look + "_raw");
    item.cookedsps = levels(look + "_cooked");
    item.burnsps = levels(look + "_burnt");
    // The current looks start at the plain level, taken from the lists just filled, so these lines
    // must stay below them.
    item.uncookSprite = item.uncooksps[0];
    item.cookedSprite = item.cookedsps[0];
    item.burnSprite = item.burnsps[0];
    // With an empty name the list is left untouched; levels("") would fill it with names such as
    // "_L1".
    if (!plateLook.empty()) item.itemUpgradeInPlate = levels(plateLook);
    // Cooking items and add-ons share this one list, in the order they are built.
    refs.items->item.emplace_back(&item);
}

void setUpAddOn(eng::World& w, KitchenRefs& refs, PlateAddOn& addOn, const DispenserSpec& spec,
                const AddOnLook& look, bool bread) {
    eng::GameObject* o = addOn.gameObject();
    touchArea(o, spec.touchOn);
    std::string lockedLook = std::string(spec.tray) + "_locked";
    // Cheese and salad hide their tray while locked and have no padlock of their own.
    lockedAnswer(w, refs.kitchen, o, sizeOf(spec.tray), bread || look.overlay ? "" : lockedLook);
    if (bread) {
        // The halves take their pictures on each copy; the sizes are those of the bun art.
        eng::GameObject* top = object(w, "Top", o, {});
        picture(top, look.look, look.order);
        top->setActive(false);
        eng::GameObject* bottom = object(w, "Bottom", o, {});
        // Order 8 puts the bottom half under a main item at 10, while the top half takes its order
        // from the look so that it can lie over the filling.
        picture(bottom, look.bottom, kBunBottomOrder);
        bottom->setActive(false);
        eng::GameObject* locked = object(w, "Locked", o, {});
        picture(locked, lockedLook, kDispenserLockOrder);
        locked->setActive(false);
    } else {
        eng::GameObject* onPlate = object(w, "OnPlate", o, {});
        picture(onPlate, look.look, look.order);
        if (look.overlay) picture(object(w, "Locked", o, {}), lockedLook, kDispenserLockOrder);
    }
    addOn.itemManager = refs.items;
    addOn.itemName = spec.itemName;
    addOn.IsInstantiable = true;
    addOn.IsClickAble = true;
    addOn.IsDragAble = spec.draggable;
    addOn.lockSp = lockedLook;
    addOn.itemsUISps = levels(spec.tray);
    // Without byLevel the list stays as it was, and the look on the plate is only the picture
    // placed above.
    if (look.byLevel) addOn.itemUpgradeInPlate = levels(look.look);
    refs.items->item.emplace_back(&addOn);
}

}  // namespace game::kitchen
