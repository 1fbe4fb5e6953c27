/*
 * Drives a complete engine from a test. SetUp builds the engine and registers the scenes, open
 * prepares the store and loads a kitchen, and the finger and time helpers then advance it frame by
 * frame. Touches are aimed by world position through the camera, so an object is hit where it lies
 * at that moment. The lookups by path or type need a kitchen that open has already loaded.
 */
#include "tests/kitchen/KitchenTestKit.h"

#include "app/shared/SimulatedAds.h"
#include "level/Customer.h"
#include "level/Customer_Manager.h"
#include "level/TableUIManager.h"
#include "level/Table_Manager.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"
#include "screens/LevelUnlocks.h"
#include "screens/UpdateUIManager.h"
#include "tests/engine/EngineTestKit.h"

namespace kitchentest {

void finishTutorials() {
    for (const char* key :
         {"bBreadtut",      "bPattytutTap",  "bPattytutDrag",  "orderServeTut",   "coffeeTut",
          "cakeTut",        "hBreadtut",     "hPattytutTap",   "hPattytutDrag",   "friesTut",
          "chickenTut",     "sauseTut",      "mustardTut",     "saladTut",        "cheeseTut",
          "binTut",         "t2Fishtut",     "t2BBQtutTap",    "t2BBQtutDrag",    "t2SteaktutTap",
          "t2SteaktutDrag", "t2BBQSaladtut", "t2BBQSausetut",  "t2SteakSaladtut", "t2SteakSausetut",
          "T2Juicetut",     "t2Icecreamtut", "t2orderServeTut"})
        Preferences::setInt(key, 2);
}

void unlockUpTo(int tableNumber, int highestLevel) {
    // A table number other than 1 or 2 records no level and goes straight to the unlock pass.
    if (tableNumber == 1) Preferences::set_Level_Locking(highestLevel);
    if (tableNumber == 2) Preferences::set_t2Level_Locking(highestLevel);
    LevelUnlocks::Run(tableNumber);
}

void setKeys(std::initializer_list<std::pair<const char*, int>> keys) {
    // ASSERT_TRUE leaves this function at the first key the store refuses, so the keys after it
    // stay unset while the caller carries on.
    for (const auto& [key, value] : keys) ASSERT_TRUE(Preferences::setInt(key, value)) << key;
}

void KitchenScene::SetUp() {
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    engine_ = std::make_unique<eng::Engine>(std::move(config));
    game::registerScenes(engine_->world());
}

void KitchenScene::TearDown() {
    engine_.reset();
}

void KitchenScene::open(const std::string& scene, int level, const std::function<void()>& prepare,
                        bool quietCounter) {
    // The level button first (it may run the unlock pass), then the test's own store.
    game::chooseLevel(scene, level);
    // Runs between the level choice and the load, so its keys override what the unlock pass wrote
    // and are in place when the scene starts.
    if (prepare) prepare();
    ASSERT_TRUE(engine_->world().loadSceneNow(scene));
    // The table exists only once the scene is loaded, and the count has to be zero before the
    // first frame runs.
    if (quietCounter) table()->InitialCustomers = 0;
    engine_->frame(kFrame);
}

void KitchenScene::pastTargetPanel() {
    step(3.1f);
}

void KitchenScene::step(float seconds) {
    // Rounds to the nearest whole frame: 0.3 s gives 18 frames, and less than half a frame gives
    // none.
    int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) engine_->frame(kFrame);
}

eng::GameObject* KitchenScene::at(const std::string& path) const {
    return engine_->world().findPath(path);
}

void KitchenScene::press(eng::GameObject* o) {
    ASSERT_NE(o, nullptr);
    // Kept so that release lifts the finger at this spot even if the object has moved in the
    // meantime.
    finger_ = o->position();
    eng::Vec2 s = engine_->camera().worldToScreen(finger_);
    engine_->input().press(s.x, s.y);
    engine_->frame(kFrame);
}

void KitchenScene::moveFingerTo(eng::Vec3 world) {
    finger_ = world;
    eng::Vec2 s = engine_->camera().worldToScreen(world);
    engine_->input().move(s.x, s.y);
    engine_->frame(kFrame);
}

void KitchenScene::release() {
    eng::Vec2 s = engine_->camera().worldToScreen(finger_);
    engine_->input().release(s.x, s.y);
    engine_->frame(kFrame);
}

void KitchenScene::tap(eng::GameObject* o) {
    ASSERT_NE(o, nullptr);
    enginetest::tapWorld(*engine_, o->position());
}

void KitchenScene::drag(eng::GameObject* o, float dx, float dy) {
    press(o);
    eng::Vec3 from = finger_;
    // Four equal moves of one frame each: with dx = 2 the finger passes 0.5, 1, 1.5 and 2 units
    // from where it pressed.
    for (int i = 1; i <= 4; ++i) moveFingerTo({from.x + dx * i / 4, from.y + dy * i / 4, 0});
    release();
}

Customer* KitchenScene::seat(std::initializer_list<const char*> orders) {
    OrderList ids;
    for (const char* id : orders) ids.push_back(id);
    customers()->SendCustomerIDsss(ids);
    // Relies on the customer just sent being the last entry in the list.
    Customer* seated = customers()->customerOnTable.back().get();
    // Waits at most 600 frames, 10 s of game time. After that the check below fails, but the
    // pointer is still returned.
    for (int i = 0; i < 600 && seated && !seated->isWaiting; ++i) engine_->frame(kFrame);
    EXPECT_TRUE(seated && seated->isWaiting);
    return seated;
}

int KitchenScene::coins() const {
    TableUIManager* ui = table()->tableUIManager.get();
    // -1 keeps a missing UI apart from a player who has earned nothing.
    return ui ? ui->GetEarnedCoins() : -1;
}

Table_Manager* KitchenScene::table() const {
    return engine_->world().findFirst<Table_Manager>();
}

Customer_Manager* KitchenScene::customers() const {
    return engine_->world().findFirst<Customer_Manager>();
}

}  // namespace kitchentest
