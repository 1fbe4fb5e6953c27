/*
 * Dresses kitchen stations and connects their parts: a batch machine with its serving tray and
 * holders, a row of three filling machines with cups, and a dessert tray. For the first two, the
 * caller supplies components already attached to objects, and the functions here add pictures,
 * touch areas and links; the dessert tray creates its own objects. Serving items get a link to
 * their maker as well as to the table, while makers get the shared manager and their items.
 * Finished parts are appended to the caller's Built lists. Several components find their children
 * by index, so the order of creation matters.
 */
#include "scenes/ReadyStationParts.h"

#include <algorithm>

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Graphics.h"
#include "kitchen/BatchItem.h"
#include "kitchen/BatchMaker.h"
#include "kitchen/Cup.h"
#include "kitchen/DessertMaker.h"
#include "kitchen/Desserts.h"
#include "kitchen/DonenessBadge.h"
#include "kitchen/FillingMachine.h"
#include "kitchen/Maker_Manager.h"
#include "kitchen/ReadyItemHolder.h"
#include "level/Table_Manager.h"
#include "progress/Preferences.h"
#include "scenes/KitchenStations.h"

namespace game::ready {
namespace {

// Drawing order inside the kitchen's "Default" layer, back to front.
constexpr int kStationOrder = 1;
constexpr int kOverlayOrder = 2;
constexpr int kItemOrder = 3;
constexpr int kDrinkOrder = 4;
constexpr int kEffectOrder = 5;
// Just below the ring, so the grey shows through wherever the green has already emptied.
constexpr int kRingBackOrder = 6;
constexpr int kRingOrder = 7;

constexpr eng::Vec2 kRingSize{0.7f, 0.7f};
constexpr eng::Vec3 kHolderBadgeAt{-kHolderSize.x / 2 + 0.05f, 0.12f, 0};

void touchArea(eng::GameObject* o, eng::Vec2 size) {
    o->add<eng::BoxCollider>()->size = size;
}

// Returns the new image so that the caller can set what differs, such as a radial fill or a tint.
eng::Image* imageOn(eng::GameObject* o, const std::string& sprite, eng::Vec2 size, int order) {
    auto* image = o->add<eng::Image>();
    image->sprite = sprite;
    image->size = size;
    image->sortingOrder = order;
    return image;
}

// The countdown ring, the machine's MakeTimerObj: a green ring that empties (radial fill),
// with or without the grey ring behind it. Hidden until a countdown runs.
eng::GameObject* countdownRing(eng::World& w, eng::GameObject* parent, eng::Vec3 at,
                               bool withBack) {
    eng::GameObject* ring = w.create("Ring", parent);
    ring->localPosition = at;
    imageOn(ring, "ring_cook", kRingSize, kRingOrder)->fillMethod = eng::FillMethod::Radial;
    // The back is a child of the ring, so hiding or showing the ring takes both along.
    if (withBack) imageOn(w.create("Back", ring), "ring_back", kRingSize, kRingBackOrder);
    ring->setActive(false);
    return ring;
}

// Sets the links and flags every serving item shares. It leaves the item clickable, so a caller
// whose item starts out empty must clear IsClickAble after this call, not before.
void wireServing(ReadyToServe* item, const Wiring& wiring, Maker* maker, const std::string& id) {
    item->table_Manager = wiring.table;
    item->maker = maker;
    item->ItemId = id;
    item->IsClickAble = true;
    item->IsDragAble = false;
}

// A tap on the machine serves its drink as a tap on the cup does: the cup's area spans both
// pictures, and the cup, drawn over its machine, takes the tap.
void cupTouchArea(eng::GameObject* cup, const FillingRowSpec& s) {
    // Works in the machine's coordinates, with the machine centred on 0, and takes the outer edges
    // of both pictures. For example, a 2 by 3 machine with a 1 by 1 cup at (0, -1.5) gives x from
    // -1 to 1 and y from -2 to 1.5.
    const float minX = std::min(s.cupAt.x - s.cupSize.x / 2, -s.machineSize.x / 2);
    const float maxX = std::max(s.cupAt.x + s.cupSize.x / 2, s.machineSize.x / 2);
    const float minY = std::min(s.cupAt.y - s.cupSize.y / 2, -s.machineSize.y / 2);
    const float maxY = std::max(s.cupAt.y + s.cupSize.y / 2, s.machineSize.y / 2);
    auto* box = cup->add<eng::BoxCollider>();
    box->size = {maxX - minX, maxY - minY};
    // The box hangs on the cup, so its middle is converted from machine to cup coordinates. In the
    // example the size is 2 by 3.5 and the middle is y -0.25, which lies 1.25 above the cup.
    box->offset = {(minX + maxX) / 2 - s.cupAt.x, (minY + maxY) / 2 - s.cupAt.y};
}

}  // namespace

// The sprite counterpart of imageOn, except that it also creates and places the object.
eng::GameObject* pictureObject(eng::World& w, const std::string& name, eng::GameObject* parent,
                               eng::Vec3 at, const std::string& sprite, eng::Vec2 size, int order) {
    eng::GameObject* o = w.create(name, parent);
    o->localPosition = at;
    auto* picture = o->add<eng::SpriteRenderer>();
    picture->sprite = sprite;
    picture->size = size;
    picture->sortingOrder = order;
    return o;
}

// Expects a maker, tray and holders whose objects exist but have no pictures yet. The machine's
// object must also have no children, since the ring, locked picture and busy ring have to land at
// indexes 0, 1 and 2.
void finishBatchStation(eng::World& w, const Wiring& wiring, const BatchStationSpec& s,
                        BatchMaker* maker, BatchItem* tray,
                        const std::vector<ReadyItemHolder*>& holders, Built& out) {
    eng::GameObject* machine = maker->gameObject();
    machine->localPosition = s.machineAt;
    auto* look = machine->add<eng::SpriteRenderer>();
    // The first machine picture is the starting look, so the spec needs at least one; the whole
    // set is copied to the maker further down.
    look->sprite = s.machineSps[0];
    look->size = kBatchMachineSize;
    look->sortingOrder = kStationOrder;
    if (s.machineTakesTaps) touchArea(machine, kBatchMachineSize);
    // Children by index: 0 the ring, 1 shown while locked, 2 shown while a batch runs (the
    // grey ring behind the countdown).
    eng::Vec3 ringAt{kBatchMachineSize.x / 2 - 0.3f, kBatchMachineSize.y / 2 - 0.3f, 0};
    // The ring's middle is 0.3 inside the machine's top right corner; being 0.7 wide, the ring
    // sticks out by 0.05 on both sides. It gets no back of its own because the separate busy
    // object supplies the grey ring at the same spot.
    maker->MakeTimerObj = countdownRing(w, machine, ringAt, false);
    pictureObject(w, "Locked", machine, {}, s.machineLockedSp, kBatchMachineSize, kOverlayOrder)
        ->setActive(false);
    eng::GameObject* busy = w.create("Busy", machine);
    busy->localPosition = ringAt;
    imageOn(busy, "ring_back", kRingSize, kRingBackOrder);
    busy->setActive(false);
    maker->makerSps.assign(s.machineSps.begin(), s.machineSps.end());
    // The batch's doneness at the upper left, across from its countdown.
    kitchen::addDonenessBadge(w, machine, {-ringAt.x, ringAt.y, 0}, {})->maker = maker;
    maker->maker_Manager = wiring.makers;
    // One half of a two-way link: wireServing below points the tray back at this maker.
    maker->readyToServe = tray;
    kitchen::lockedAnswer(w, wiring.parent, machine, kBatchMachineSize);

    eng::GameObject* t = tray->gameObject();
    t->localPosition = s.trayAt;
    auto* trayLook = t->add<eng::SpriteRenderer>();
    trayLook->sprite = s.traySp;
    trayLook->size = s.traySize;
    trayLook->sortingOrder = kItemOrder;
    // The touch area has its own size in the spec, so it can differ from the tray's picture.
    touchArea(t, s.touchSize);
    wireServing(tray, wiring, maker, s.itemId);
    tray->lockSp = s.trayLockSp;
    tray->chickenUISps = s.trayUISps;
    tray->FishPlateSps = s.plateSps;
    // A tray without a locked picture of its own answers with the general lock icon.
    kitchen::lockedAnswer(w, wiring.parent, t, s.traySize,
                          s.trayLockSp.empty() ? "icon_lock" : s.trayLockSp);

    // The number of holders passed in drives the loop, so the spec needs a position for each. No
    // holders is fine: the loop is skipped and the machine and tray are still recorded.
    for (size_t i = 0; i < holders.size(); ++i) {
        ReadyItemHolder* h = holders[i];
        eng::GameObject* o = h->gameObject();
        o->localPosition = s.holdersAt[i];
        auto* holderLook = o->add<eng::SpriteRenderer>();
        holderLook->sprite = s.holderSp;
        holderLook->size = kHolderSize;
        holderLook->sortingOrder = kStationOrder;
        // Holder numbers start at 0 and follow the order of the list, which is also the order of
        // positions in the spec.
        h->holdernumber = static_cast<int>(i);
        h->lockSp = s.holderLockSp;
        kitchen::lockedAnswer(w, wiring.parent, o, kHolderSize, s.holderLockSp);
        // A waiting copy is done: the tick sits at the holder's left end.
        kitchen::addDonenessBadge(w, o, kHolderBadgeAt, {})->holder = h;
        out.holders.push_back(h);
    }
    out.makers.push_back(maker);
    out.readyItems.push_back(tray);
}

// Machines and cups are paired by index: machine 0 fills cup 0, and so on. The machines share one
// spec and differ only in their x position.
void finishFillingRow(eng::World& w, const Wiring& wiring, const FillingRowSpec& s,
                      const std::array<FillingMachine*, 3>& machines,
                      const std::array<Cup*, 3>& cups, Built& out) {
    for (size_t i = 0; i < machines.size(); ++i) {
        FillingMachine* m = machines[i];
        eng::GameObject* machine = m->gameObject();
        machine->localPosition = {s.machineX[i], 0, 0};
        auto* look = machine->add<eng::SpriteRenderer>();
        look->sprite = s.machineSp;
        look->size = s.machineSize;
        look->sortingOrder = kStationOrder;
        machine->add<eng::AudioSource>()->clip = "pour";
        m->maker_Manager = wiring.makers;
        // The machine points to its cup here, and wireServing later gives the cup its link back to
        // the machine.
        m->readyToServe = cups[i];
        m->upgradeCupSps.assign(s.cupSps.begin(), s.cupSps.end());
        m->upgradeCoffeeSps.assign(s.drinkSps.begin(), s.drinkSps.end());

        // The cup: its own picture, then the drink (child 0), then the effects.
        Cup* cup = cups[i];
        eng::GameObject* c = cup->gameObject();
        c->localPosition = s.cupAt;
        auto* cupLook = c->add<eng::SpriteRenderer>();
        cupLook->sprite = s.cupSps[0];
        cupLook->size = s.cupSize;
        cupLook->sortingOrder = kItemOrder;
        cupTouchArea(c, s);
        wireServing(cup, wiring, m, s.itemId);
        cup->IsClickAble = false;  // empty until its first fill
        // Scaled to zero, so the cup looks empty although the drink object is already active. It
        // must be created before the effects to become child 0, which puts Effect1 at child 1 and
        // Effect2 at child 2.
        pictureObject(w, "Drink", c, {}, s.drinkSps[0], s.cupSize, kDrinkOrder)->localScale = {0, 0,
                                                                                               0};
        for (size_t e = 0; e < s.effects.size(); ++e) {
            eng::GameObject* effect = w.create("Effect" + std::to_string(e + 1), c);
            effect->localPosition = s.effects[e].at;
            imageOn(effect, "", s.effects[e].size, kEffectOrder)->color = s.effects[e].color;
            effect->setActive(false);
        }
        out.readyItems.push_back(cup);
        // The locked picture is found by name: a machine sprite called "soda" would need a
        // "soda_locked" beside it.
        kitchen::lockedAnswer(w, wiring.parent, machine, s.machineSize, s.machineSp + "_locked");
    }
}

// Unlike the other two stations, this one creates its maker and serving items itself, from the
// positions in the spec.
void buildDessertTray(eng::World& w, const Wiring& wiring, const DessertTraySpec& s, Built& out) {
    eng::GameObject* o =
        pictureObject(w, "DessertMaker", wiring.parent, s.at, s.traySp, s.traySize, kStationOrder);
    // A locked tray only hides its desserts; its locked look says why it stays empty. Lock
    // states are read once when the kitchen starts, so the scene can choose the look here.
    if (Preferences::cakeLock() != 1) o->get<eng::SpriteRenderer>()->sprite = s.traySp + "_locked";
    auto* tray = o->add<DessertMaker>();
    tray->maker_Manager = wiring.makers;
    tray->MakingTime = s.makingTime;
    // No separate busy object exists here, so the ring brings its own grey back.
    tray->MakeTimerObj = countdownRing(w, o, s.ringAt, true);
    // Three sets of dessert pictures, each indexed by place on the tray. The desserts start with
    // the first set, which therefore needs a picture for every position.
    tray->Cake1Sps = s.cakeSps[0];
    tray->Cake2Sps = s.cakeSps[1];
    tray->Cake3Sps = s.cakeSps[2];
    for (size_t i = 0; i < s.dessertsAt.size(); ++i) {
        eng::GameObject* d = pictureObject(w, "Dessert" + std::to_string(i + 1), o, s.dessertsAt[i],
                                           s.cakeSps[0][i], s.dessertSize, kItemOrder);
        touchArea(d, s.touchSize);
        auto* dessert = d->add<Desserts>();
        wireServing(dessert, wiring, tray, s.itemId);
        dessert->IsClickAble = false;  // the tray opens its first dessert
        // Stored in position order, so the first entry is the dessert at the first position in the
        // spec.
        tray->desserts.emplace_back(dessert);
        out.readyItems.push_back(dessert);
    }
    // Starts at the full number of desserts, so it has to be set after the loop: three positions
    // give 3.
    tray->DessertsCounter = static_cast<int>(tray->desserts.size());
    kitchen::lockedAnswer(w, wiring.parent, o, s.traySize);
    out.makers.push_back(tray);
}

}  // namespace game::ready
