#pragma once
// How an item the player lets go of reaches whatever takes it, and the little the kitchen asks
// of the level it serves. The level's driver implements it; each station registers with it for
// the kind of item it takes, so a new station needs nothing of the level but one registration.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

// What an item is, as far as where it goes is concerned.
enum class ItemKind {
    Uncooked,  // raw, on its way to a stove
    Cooked,    // done, on its way to a plate or a steamer
    AddOn,     // a topping, on its way to a plate
    Serving,   // a finished order, on its way to its guest
    Made,      // out of a machine, on its way to a holder
    Trash,     // burned, or a finished order thrown away
};

class ItemRouter : public eng::Component {
  public:
    bool isA(std::string_view n) const override { return n == "ItemRouter" || Component::isA(n); }

    // Height of an item's hop into the dustbin.
    float jumpPower = 1.5f;

    // Stations of one kind are offered the item in the order they registered.
    template <class Station>
    void addStation(ItemKind kind, Station* station, void (Station::*take)(eng::GameObject*)) {
        stations_.push_back({kind, eng::Ref<eng::Component>(station),
                             [take](eng::Component& c, eng::GameObject* item) {
                                 (static_cast<Station&>(c).*take)(item);
                             }});
    }

    // An item released over the kitchen or the counter.
    void Item_Received(eng::GameObject* obj) { Item_Sent(obj); }
    void Item_Sent(eng::GameObject* obj);
    // A finished order dragged off its plate and let go over nothing.
    void IteminTrash(eng::GameObject* item);
    // What a machine made, on its way to a free holder.
    void sendItemsOnHolders(eng::GameObject* item);

    // The level's earnings, which the dustbin takes from; out of coins once none are left.
    virtual void RemoveReward(int getprice) = 0;
    virtual bool outOfCoins() const = 0;
    // Tutorial lessons that hold the level's first guests until the player has done them.
    virtual void Level4Starting() = 0;
    virtual void t2Level4Starting() = 0;

  private:
    struct Station {
        ItemKind kind;
        eng::Ref<eng::Component> station;
        std::function<void(eng::Component&, eng::GameObject*)> take;
    };
    void deliver(ItemKind kind, eng::GameObject* item);
    std::vector<Station> stations_;
};
