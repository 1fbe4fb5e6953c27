/*
 * Assembles a dish on a plate and works out which order it makes. The Takes methods keep the
 * sequence: bread, main item, add-ons, or main item first for a kind whose row has no bread class.
 * Each placement puts names into PlateItems and then calls ItemPlacedInPlate, which moves the item
 * under parentOfItems, adds its price and finds ItemId from those names, so the names must go in
 * first. OnServingAction totals the dish and empties the plate for the next one.
 */
#include "kitchen/Plate.h"

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Saturating.h"
#include "kitchen/CatalogueSprite.h"
#include "kitchen/CookingItem.h"
#include "kitchen/ItemRouter.h"
#include "kitchen/KitchenPicture.h"
#include "kitchen/KitchenTutorial.h"
#include "kitchen/PlateAddOn.h"
#include "kitchen/PlateRow.h"
#include "kitchen/Steamer.h"
#include "kitchen/Stove.h"
#include "progress/Preferences.h"

namespace {

// A missing object or picture gives an empty name, which Place_On_Plate still adds to the list.
std::string pictureName(eng::GameObject* o) {
    auto* pic = o ? o->get<eng::SpriteRenderer>() : nullptr;
    return pic ? itemNameOfPicture(pic->sprite) : std::string();
}

// Destroyed children can still be in the list for a while, so they are left out of the count.
size_t liveChildren(eng::GameObject* o) {
    size_t n = 0;
    for (size_t i = 0; o && i < o->childCount(); ++i) n += !o->child(i)->destroying();
    return n;
}

}  // namespace

void Plate::fields(eng::FieldIO& io) {
    OrderServing::fields(io);
    io("Plate_is_Busy", Plate_is_Busy)("MainItem1", MainItem1)("Item_On_Plate", Item_On_Plate)(
        "Place_Position", Place_Position)("Plate_Position", Plate_Position)(
        "PlateItems", PlateItems)("islocked", islocked)("lockSp", lockSp)(
        "platenumber", platenumber)("jumpPower", jumpPower)("parentOfItems", parentOfItems);
}

const PlateRow* Plate::row() const {
    return findPlateRow(typeName());
}

void Plate::Start() {
    eng::Vec3 p = gameObject()->position();
    const PlateRow* r = row();
    // Items land landingRise above the plate's own position: with y at 2 and a rise of 0.25 they
    // land at 2.25. Plate_Position keeps the unraised spot, to which OnServingAction returns the
    // plate.
    Place_Position = {p.x, p.y + (r ? r->landingRise : 0.0f)};
    Plate_Position = {p.x, p.y};
    UpgradeItself();
    parentOfItems = gameObject()->child(0);
}

void Plate::UpgradeItself() {
    const PlateRow* r = row();
    // Plates of a kind open one after another: with the upgrade at 2, plates numbered up to 2 are
    // open and number 3 stays locked. Without a row the plate is locked.
    bool open = r && Preferences::getInt(r->lockKey) == 1 &&
                Preferences::getInt(r->upgradeKey) >= platenumber;
    islocked = !open;
    if (islocked) kitchenPicture::set(gameObject(), lockSp);
}

bool Plate::TakesBread(const eng::GameObject* obj) const {
    const PlateRow* r = row();
    const auto* addOn = obj->get<PlateAddOn>();
    return r && r->breadClass && addOn && addOn->isA(r->breadClass) && !Plate_is_Busy && !islocked;
}

bool Plate::TakesMainItem(const eng::GameObject* obj) const {
    const PlateRow* r = row();
    const auto* item = obj->get<CookingItem>();
    if (!r || !item || !item->isA(r->mainClass) || MainItem1) return false;
    // With a bread class the plate must already hold its bread, and TakesBread has tested the lock
    // by then. Without one the main item comes first, so the lock is tested here.
    return r->breadClass ? Plate_is_Busy : !Plate_is_Busy && !islocked;
}

// Gives the first slot whose class fits, or -1 for an object that is no add-on of this kind of
// plate.
int Plate::addOnSlot(const eng::GameObject* obj) const {
    const PlateRow* r = row();
    const auto* addOn = obj->get<PlateAddOn>();
    if (!r || !addOn) return -1;
    for (int slot = 0; slot < 2; ++slot)
        if (addOn->isA(r->addOnClasses[slot])) return slot;
    return -1;
}

bool Plate::TakesAddOn(const eng::GameObject* obj) const {
    int slot = addOnSlot(obj);
    if (slot < 0 || !Plate_is_Busy || !MainItem1) return false;
    // addOnFlag is not const because placements write through it; here the flag is only read. A
    // kind that offers no flag for the slot refuses the add-on.
    bool* flag = const_cast<Plate*>(this)->addOnFlag(slot);
    return flag && !*flag;
}

void Plate::PlaceAddOn(eng::GameObject* obj) {
    AddOnPlacement(obj, addOnSlot(obj));
}

void Plate::Place_On_Plate(eng::GameObject* obj) {
    Item_On_Plate = obj;
    // The two parts of the bread are named after the pictures of the copy's first two children,
    // which PlateAddOn sets on release.
    PlateItems.push_back(pictureName(obj->child(0)));
    PlateItems.push_back(pictureName(obj->child(1)));
    ItemPlacedInPlate();
    Plate_is_Busy = true;
    IsClickAble = true;
}

void Plate::MainItem1Placed(eng::GameObject* obj) {
    const PlateRow* r = row();
    // Goes in before the item's own name, so recognize gets the two in this order.
    if (r && r->mainPrefix) PlateItems.push_back(r->mainPrefix);
    Item_On_Plate = obj;
    auto* item = obj->get<CookingItem>();
    if (item) kitchenPicture::set(obj, item->plateSp);
    PlateItemsSetter();
    ItemPlacedInPlate();
    if (item) {
        // The stove is asked first; the steamer is freed only for an item that has no stove.
        if (item->StoveType.get()) {
            item->freeStove();
        } else if (item->steamer.get()) {
            item->freeSteamer();
        }
    }
    MainItem1 = true;
    // On a plate with bread, Place_On_Plate has already set both flags.
    if (r && !r->breadClass) {
        Plate_is_Busy = true;
        IsClickAble = true;
    }
    if (r && Preferences::getInt(r->tutKey) == 1) {
        kitchenTutorial::off();
        r->tutorialStep(*this);
    }
}

void Plate::AddOnPlacement(eng::GameObject* obj, int slot) {
    Item_On_Plate = obj;
    PlateItemsSetter();
    ItemPlacedInPlate();
    if (bool* flag = addOnFlag(slot)) *flag = true;
}

void Plate::PlateItemsSetter() {
    eng::GameObject* o = Item_On_Plate.get();
    if (auto* item = o ? o->get<Item>() : nullptr) PlateItems.push_back(item->itemName);
}

void Plate::ItemPlacedInPlate() {
    eng::GameObject* o = Item_On_Plate.alive();
    if (!o) return;
    // From here on the item is part of the plate and must not be tapped or dragged by itself.
    if (auto* touch = o->get<TapDrag>()) touch->IsClickAble = touch->IsDragAble = false;
    auto* item = o->get<Item>();
    if (item) item->IsInstantiable = false;
    eng::tweens().jump(o, {Place_Position.x, Place_Position.y, 0}, jumpPower, 1, kLandingSeconds);
    eng::GameObject* holder = parentOfItems.alive();
    // Counted before setParent, or the new item would count itself and the plate would never seem
    // empty.
    bool firstOnEmptyPlate = liveChildren(holder) == 0;
    if (holder) o->setParent(holder);
    o->localScale = {1, 1, 1};
    if (auto* box = o->get<eng::BoxCollider>()) box->setEnabled(false);
    // OnServingAction leaves the served dish's price in Totalprice. After a dish of 40, a first
    // item of 25 must give 25, not 65.
    if (firstOnEmptyPlate) Totalprice = 0;
    if (item) eng::addSaturatedTo(Totalprice, item->price);
    OrderIdFound();
    if (eng::GameObject* sound = eng::world().find(kPlacementSound))
        if (auto* source = sound->get<eng::AudioSource>()) source->play();
    SortingLayerReset(o);
    Squash();
}

// Scales the holder, so all the items on the plate wobble together. Each stretch returns to 1 and
// the swings get shorter, 0.34 s in total.
void Plate::Squash() {
    eng::GameObject* holder = parentOfItems.alive();
    if (!holder) return;
    auto& t = eng::tweens();
    t.sequence(holder)
        .append(t.scale(holder, {1.3f, 0.8f, 1}, 0.1f))
        .append(t.scale(holder, {1, 1, 1}, 0.1f))
        .append(t.scale(holder, {1, 1.2f, 1}, 0.05f))
        .append(t.scale(holder, {1, 1, 1}, 0.05f))
        .append(t.scale(holder, {1, 1.1f, 1}, 0.02f))
        .append(t.scale(holder, {1, 1, 1}, 0.02f));
}

std::string Plate::OrderIdFound() {
    // Without a row the last ItemId stays.
    if (const PlateRow* r = row()) ItemId = r->recognize(PlateItems);
    return ItemId;
}

void Plate::SortingLayerReset(eng::GameObject* obj) {
    auto* own = obj ? obj->get<eng::Graphic>() : nullptr;
    if (!own) return;
    own->sortingLayer = "Default";
    for (size_t i = 0; i < gameObject()->childCount(); ++i)
        if (auto* g = gameObject()->child(i)->get<eng::Graphic>()) g->sortingLayer = "Default";
}

void Plate::OnServingAction() {
    PlateItems.clear();
    Totalprice = 0;
    totalXp = 0;
    Plate_is_Busy = false;
    MainItem1 = false;
    for (int slot = 0; slot < 2; ++slot)
        if (bool* flag = addOnFlag(slot)) *flag = false;
    if (eng::GameObject* holder = parentOfItems.get()) {
        for (size_t i = 0; i < holder->childCount(); ++i) {
            eng::GameObject* c = holder->child(i);
            // A child already being destroyed belongs to an earlier clearing and must not be paid
            // for again.
            if (c->destroying()) continue;
            if (auto* item = c->get<Item>()) {
                // The totals are summed afresh from the items themselves and stay in the fields
                // after the plate is emptied.
                eng::addSaturatedTo(Totalprice, item->price);
                eng::addSaturatedTo(totalXp, item->xp);
            }
            eng::destroy(c);
        }
    }
    doubleTap = 0;
    IsClickAble = false;
    // The plate may have been dragged or sent off, so it goes back to the spot stored in Start.
    gameObject()->setPosition({Plate_Position.x, Plate_Position.y, 0});
}

void Plate::IncreaseDoubleTap() {
    doubleTap += 1;
    // The first tap only counts. The timer in OrderServing sets the count back to 0, so a second
    // one has to come before that to throw the dish away.
    if (doubleTap < 2) return;
    if (ItemRouter* tm = table_Manager.alive()) tm->IteminTrash(gameObject());
    StopTapWindow();
}
