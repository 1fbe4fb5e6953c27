#pragma once
// A plate on which a dish is assembled; served as a whole, or thrown away by a double tap.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "kitchen/OrderServing.h"

struct PlateRow;
class PlateAddOn;

class Plate : public OrderServing {
    ENG_COMPONENT(Plate, OrderServing)
  public:
    bool Plate_is_Busy = false;
    bool MainItem1 = false;
    eng::Ref<eng::GameObject> Item_On_Plate;
    eng::Vec2 Place_Position;
    eng::Vec2 Plate_Position;
    std::vector<std::string> PlateItems;
    bool islocked = false;
    std::string lockSp;
    int platenumber = 0;
    float jumpPower = 1.5f;
    eng::Ref<eng::GameObject> parentOfItems;

    static constexpr float kLandingSeconds = 0.2f;
    static constexpr const char* kPlacementSound = "ITEM PLACEMENT";

    void fields(eng::FieldIO& io) override;

    void Start() override;
    void OnServingAction() override;
    void IncreaseDoubleTap() override;
    virtual void Place_On_Plate(eng::GameObject* obj);
    virtual void ItemPlacedInPlate();
    virtual void MainItem1Placed(eng::GameObject* obj);
    virtual std::string OrderIdFound();
    virtual void UpgradeItself();
    virtual void SortingLayerReset(eng::GameObject* obj);
    void PlateItemsSetter();

    // What Plate_Manager asks before it hands an item over.
    bool TakesBread(const eng::GameObject* obj) const;
    bool TakesMainItem(const eng::GameObject* obj) const;
    bool TakesAddOn(const eng::GameObject* obj) const;
    void PlaceAddOn(eng::GameObject* obj);

  protected:
    const PlateRow* row() const;
    // The flag that records add-on slot 0 or 1 of this kind (both may be one flag).
    virtual bool* addOnFlag(int /*slot*/) { return nullptr; }
    int addOnSlot(const eng::GameObject* obj) const;
    virtual void AddOnPlacement(eng::GameObject* obj, int slot);
    void Squash();
};
