#include "scenes/CounterSeats.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "level/CollectReward.h"
#include "level/Customer.h"
#include "level/CustomerPosition.h"
#include "level/Customer_Manager.h"
#include "level/PatienceFace.h"
#include "level/Table1Customer.h"
#include "level/Table2Customer.h"
#include "level/Table_Manager.h"
#include "scenes/SceneKit.h"

namespace game {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// Four seats 3.6 apart. Each customer carries its bar on its left and its bubble on its right,
// so the row is set a little left of centre to keep the last bubble inside the view.
constexpr float kSeatX[] = {-5.9f, -2.3f, 1.3f, 4.9f};
// Seat anchors sit on the counter top: a served customer's coins appear there.
constexpr float kSeatY = 1.55f;
// Customers stand behind the counter, which hides them from the waist down.
constexpr float kCustomerY = 2.35f;
// They wait off the left edge and leave off the right edge.
constexpr float kHomeX = -9.5f;
constexpr float kOutX = 9.5f;
// Walking pace: half a second to step in, then 8 units a second, so the far seats take longer.
constexpr float kStepOff = 0.5f;
constexpr float kWalkSpeed = 8.0f;

// The pool must cover every figure that can be out at once. A seat holds one customer until
// it is free again; its replacement is requested then and arrives 4 s later, while walking out
// takes at most about 2.4 s, so each seat never needs more than one figure: four would do. Six (one
// per customer look) leave room for a seat retry and give the counter variety.
constexpr int kPoolSize = 6;
const char* const kLooks[kPoolSize] = {"customer_1", "customer_2", "customer_3",
                                       "customer_4", "customer_5", "customer_6"};
// The steakhouse has guests of its own.
const char* const kSteakhouseLooks[kPoolSize] = {"customer_t2_1", "customer_t2_2", "customer_t2_3",
                                                 "customer_t2_4", "customer_t2_5", "customer_t2_6"};

constexpr Vec2 kCustomerSize{2.2f, 2.6f};
// The bubble stands right of the head, its top edge fixed, growing down with more orders.
constexpr Vec3 kBubbleAt{1.55f, 1.55f - 1.3f, 0};
constexpr Vec2 kBubbleSize{1.2f, 2.6f};
// Small enough that its pop (to 1.2 times) stays inside a one-dish bubble's slot.
constexpr Vec2 kTickSize{0.5f, 0.5f};
// The patience bar stands left of the figure.
constexpr Vec3 kBarAt{-1.2f, 0.15f, 0};
constexpr Vec2 kBarSize{0.32f, 1.8f};
// The guest's mood sits on top of the bar.
constexpr Vec2 kFaceSize{0.44f, 0.44f};

// Drawn sizes of the item pictures (the art's own sizes); a slot shrinks them to fit.
const std::map<std::string, Vec2> kPieceSizes{
    {"Coffee", {0.7f, 0.7f}},       {"Desserts", {0.8f, 0.8f}},     {"Fries", {0.8f, 1.0f}},
    {"Chicken", {1.1f, 0.8f}},      {"BBreadFront", {1.3f, 1.2f}},  {"BPatty", {1.3f, 1.2f}},
    {"BBreadBack", {1.3f, 1.2f}},   {"Salad", {1.3f, 1.2f}},        {"Cheese", {1.3f, 1.2f}},
    {"HBreadFront", {1.4f, 0.8f}},  {"HPatty", {1.4f, 0.8f}},       {"HBreadBack", {1.4f, 0.8f}},
    {"Sause", {1.4f, 0.8f}},        {"Mustard", {1.4f, 0.8f}},      {"t2Fish", {1.2f, 0.8f}},
    {"t2BBQ", {1.6f, 1.0f}},        {"t2BBQSause", {1.6f, 1.0f}},   {"t2BBQSalad", {1.6f, 1.0f}},
    {"t2Steak", {1.6f, 1.0f}},      {"t2SteakSause", {1.6f, 1.0f}}, {"t2SteakSalad", {1.6f, 1.0f}},
    {"T2Juice", {0.6f, 1.0f}},      {"t2IceCream", {0.6f, 1.0f}},   {"t2bbqPlate", {1.6f, 1.0f}},
    {"t2steakPlate", {1.6f, 1.0f}},
};

// Coins that fly from a pickup to the HUD, spread a little over the stack.
constexpr int kPickupCoins = 4;
constexpr Vec2 kCoinSize{0.5f, 0.5f};

CustomerPosition* buildSeat(eng::World& w, GameObject* root, int i) {
    GameObject* seat = kit::object(w, "Seat" + std::to_string(i + 1), root, {kSeatX[i], kSeatY, 0});
    auto* pos = seat->add<CustomerPosition>();
    pos->reachTime = kStepOff + (kSeatX[i] - kHomeX) / kWalkSpeed;
    pos->goneTime = kStepOff + (kOutX - kSeatX[i]) / kWalkSpeed;
    return pos;
}

void buildBubble(eng::World& w, GameObject* figure, int slotPieces) {
    GameObject* bubble = kit::object(w, "Bubble", figure, kBubbleAt);
    kit::sprite(bubble, "bubble_3", kBubbleSize, "Bubble", 0);
    for (int s = 0; s < Customer::kMaxOrders; ++s) {
        GameObject* slot = kit::object(w, "Slot" + std::to_string(s), bubble, {0.07f, 0, 0});
        for (int j = 0; j < slotPieces; ++j)
            kit::sprite(kit::object(w, "Piece" + std::to_string(j), slot, {}), "", {0.9f, 0.7f},
                        "Bubble", 1 + j);
        kit::sprite(kit::object(w, "Tick", slot, {}), "tick", kTickSize, "Bubble", 20);
    }
}

GameObject* buildPatienceBar(eng::World& w, GameObject* figure) {
    GameObject* holder = kit::object(w, "Patience", figure, kBarAt);
    GameObject* back = kit::object(w, "BarBack", holder, {});
    kit::sprite(back, "patience_back", kBarSize, "Bubble", 0);
    // The bar shrinks from the top: its origin is the bottom edge and the picture sits above.
    GameObject* bar = kit::object(w, "Bar", back, {0, -kBarSize.y / 2, 0});
    kit::sprite(kit::object(w, "Fill", bar, {0, kBarSize.y / 2, 0}), "patience_fill", kBarSize,
                "Bubble", 1);
    // On the bar's back, which hides with the bar when the guest leaves.
    GameObject* face = kit::object(w, "Face", back, {0, kBarSize.y / 2 + kFaceSize.y / 2, 0});
    kit::sprite(face, "patience_face_happy", kFaceSize, "Bubble", 2);
    return face;
}

CollectReward* buildCoinTemplate(eng::World& w, const CounterParts& parts) {
    GameObject* pickup = kit::object(w, "CoinPickup", nullptr, {0, kSeatY, 0});
    kit::sprite(pickup, "coin_pickup", {0.9f, 0.6f}, "Effects", 0);
    pickup->add<eng::BoxCollider>()->size = {0.9f, 0.6f};
    pickup->add<eng::AudioSource>()->clip = "coin";
    auto* reward = pickup->add<CollectReward>();
    reward->tableManager = parts.table;
    reward->AnimPos = parts.coinIcon;
    for (int i = 0; i < kPickupCoins; ++i) {
        GameObject* coin =
            kit::object(w, "Coin" + std::to_string(i), pickup, {-0.3f + 0.2f * i, 0.1f, 0});
        kit::sprite(coin, "coin", kCoinSize, "Effects", 1 + i);
        coin->setActive(false);
    }
    pickup->setActive(false);
    return reward;
}

Customer* buildFigure(eng::World& w, const RestaurantLook& look, GameObject* root, int i,
                      CollectReward* coins, Customer_Manager* manager) {
    const char* const figureLook =
        (look.guests == catalogue::Guests::Steakhouse ? kSteakhouseLooks : kLooks)[i];
    GameObject* figure =
        kit::object(w, "Customer" + std::to_string(i + 1), root, {kHomeX, kCustomerY, 0});
    kit::sprite(figure, figureLook, kCustomerSize, "Customer", i);
    buildBubble(w, figure, look.largestDish);
    GameObject* face = buildPatienceBar(w, figure);
    auto* box = figure->add<eng::BoxCollider>();
    box->size = kCustomerSize;
    box->overlapArea = true;
    auto* alert = figure->add<eng::AudioSource>();
    alert->clip = "customer_alert";

    Customer* c = look.guests == catalogue::Guests::Steakhouse
                      ? static_cast<Customer*>(figure->add<Table2Customer>())
                      : figure->add<Table1Customer>();
    c->collectReward = coins;
    c->customer_Manager = manager;
    c->outPos = {kOutX, kCustomerY};
    c->alertSound = alert;
    c->patienceBars = {"patience_fill", "patience_fill_angry"};
    c->colourBlindBars = {"patience_fill_cb", "patience_fill_angry_cb"};
    auto* mood = face->add<PatienceFace>();
    mood->customer = c;
    mood->faces = {"patience_face_happy", "patience_face_neutral", "patience_face_upset"};
    c->looks = {figureLook, std::string(figureLook) + "_angry"};
    c->bubbleLooks = {"bubble_1", "bubble_2", "bubble_3"};
    c->pieceSizes = kPieceSizes;
    return c;
}

}  // namespace

void buildCounterSeats(eng::World& w, const RestaurantLook& look, const CounterParts& parts) {
    GameObject* counter = kit::object(w, "Counter", nullptr, {});
    kit::sprite(kit::object(w, "CounterFront", counter, {0, 0.95f, 0}), look.counter, {15, 1.3f},
                "Counter", 0);
    Customer_Manager* manager = parts.customers;
    manager->jumpPower = look.serveJumpPower;
    for (int i = 0; i < Customer_Manager::kSeats; ++i)
        manager->customerPosition.push_back(buildSeat(w, counter, i));
    CollectReward* coins = buildCoinTemplate(w, parts);
    GameObject* pool = kit::object(w, "Customers", nullptr, {});
    for (int i = 0; i < kPoolSize; ++i)
        manager->customers.push_back(buildFigure(w, look, pool, i, coins, manager));
}

}  // namespace game
