#pragma once
// An ingredient. With IsInstantiable it is a dispenser: a press makes a copy, and the copy is
// what the release hands to the kitchen.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "kitchen/TapDrag.h"

class Item_Manager;

class Item : public TapDrag {
    ENG_COMPONENT(Item, TapDrag)
  public:
    eng::Ref<Item_Manager> itemManager;
    std::string itemName;
    int price = 0;
    int xp = 0;
    bool IsInstantiable = false;
    eng::Ref<eng::GameObject> ObjInstance;
    bool islocked = false;
    std::string lockSp;
    std::vector<std::string> itemsUISps;
    std::vector<std::string> itemUpgradeInPlate;

    void fields(eng::FieldIO& io) override;

    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    void Start() override {}
    virtual void UpgradeItself() {}

  protected:
    void DispenserPress(const eng::PointerEvent& e);
    void DispenserRelease();
    // The picture list entry of an upgrade level, or "" past its end.
    static std::string spriteAt(const std::vector<std::string>& list, int level);
};
