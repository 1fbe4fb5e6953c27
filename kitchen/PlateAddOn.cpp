/*
 * Runs a dispenser of bread or of an add-on for plates, with keys, looks and hints taken from its
 * PlateAddOnRow. UpgradeItself sets the open or the locked look; a press then goes to
 * DispenserPress, and the release dresses the copy in ObjInstance before DispenserRelease lets it
 * go. Bread shows its look through two children of the copy, while other kinds show theirs through
 * the first child.
 */
#include "kitchen/PlateAddOn.h"

#include "engine/Engine.h"
#include "kitchen/KitchenPicture.h"
#include "kitchen/KitchenTutorial.h"
#include "kitchen/PlateAddOnRow.h"
#include "progress/Preferences.h"

namespace {

using kitchenPicture::set;

void showPicture(eng::GameObject* o, bool on) {
    kitchenPicture::show(o, on);
}

void showObject(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void PlateAddOn::fields(eng::FieldIO& io) {
    Item::fields(io);
    io("ShowSp", ShowSp);
}

const PlateAddOnRow* PlateAddOn::row() const {
    return findPlateAddOnRow(typeName());
}

int PlateAddOn::upgradeLevel() const {
    const PlateAddOnRow* r = row();
    return r ? Preferences::getInt(r->upgradeKey) : 0;
}

void PlateAddOn::Start() {
    if (const PlateAddOnRow* r = row()) {
        price = Preferences::getInt(r->priceKey);
        xp = r->xp;
    }
}

void PlateAddOn::UpgradeItself() {
    const PlateAddOnRow* r = row();
    if (!r) return;
    eng::GameObject* o = gameObject();
    if (Preferences::getInt(r->lockKey) == 1) {
        int level = upgradeLevel();
        // An empty name means no picture for this level, and the current one stays.
        if (std::string s = spriteAt(itemsUISps, level); !s.empty()) set(o, s);
        // A look from the catalogue goes before the scene's own list. ShowSp must be settled
        // before the first child gets its picture from it below.
        std::string look =
            r->catalogueShowSp ? r->catalogueShowSp() : spriteAt(itemUpgradeInPlate, level);
        if (!look.empty()) ShowSp = look;
        if (std::string* second = secondPartSp(); second && r->catalogueSecondPartSp)
            *second = r->catalogueSecondPartSp();
        islocked = false;
        if (!r->bread) {
            IsClickAble = true;
            set(o->child(0), ShowSp);
        }
        if (r->hasOverlay) showObject(o->child(1), false);
        if (r->bread) showObject(o->child(2), false);
        if (r->togglesOwnPicture) showPicture(o, true);
        if (r->hintOnUnlock) eng::after(this, kHintDelaySeconds, [this] { HintPlay(); });
        if (r->bread) TutColliderOn();
    } else {
        islocked = true;
        if (r->bread) {
            // For bread the third child is the locked look: shown here, hidden again in the open
            // branch.
            showObject(o->child(2), true);
            if (r->togglesOwnPicture) showPicture(o, false);
        } else {
            IsClickAble = false;
            showPicture(o, false);
        }
    }
    // Hidden whether locked or open, since this picture is meant for the released copy.
    if (!r->bread) showPicture(o->child(0), false);
}

void PlateAddOn::OnPointerDown(const eng::PointerEvent& e) {
    if (islocked) return;
    DispenserPress(e);
    const PlateAddOnRow* r = row();
    // The dispenser's own picture goes away while its item is held; OnPointerUp brings it back.
    if (r && !r->bread) {
        showPicture(gameObject(), false);
        showPicture(gameObject()->child(0), false);
    }
}

void PlateAddOn::OnPointerUp(const eng::PointerEvent&) {
    if (islocked) return;
    const PlateAddOnRow* r = row();
    eng::GameObject* copy = ObjInstance.alive();
    if (r && r->bread) {
        if (copy) {
            // Plate reads the names of the bread's parts from these two pictures, so they must be
            // set before the copy is released. The copy's own picture is switched off, as the
            // children now carry the look.
            std::string* second = secondPartSp();
            set(copy->child(0), ShowSp);
            set(copy->child(1), second ? *second : std::string());
            showObject(copy->child(0), true);
            showObject(copy->child(1), true);
            showPicture(copy, false);
        }
    } else {
        showPicture(gameObject()->child(0), false);
        showPicture(gameObject(), true);
        if (copy) {
            showPicture(copy->child(0), true);
            showPicture(copy, false);
        }
    }
    DispenserRelease();
    // For bread, a saved value of 1 plays the step after a release; HintPlay covers the value 0.
    if (r && r->bread && Preferences::getInt(r->tutKey) == 1)
        kitchenTutorial::offThenPlay(r->hintId);
}

void PlateAddOn::TutColliderOn() {
    // Only ever switches the touch area on; when the test fails it stays as it was.
    if (const PlateAddOnRow* r = row();
        r && kitchenTutorial::opensAtStart(r->taughtOnLevel, Preferences::getInt(r->tutKey)))
        setTouchArea(true);
}

void PlateAddOn::HintPlay() {
    if (const PlateAddOnRow* r = row(); r && Preferences::getInt(r->tutKey) == 0)
        kitchenTutorial::offThenPlay(r->hintId);
}
