#pragma once
// Keeps a cooked item warm: it rests here without burning until a plate takes it. It takes an
// item only while some cooking item overlaps its area.
#include "engine/Component.h"
#include "engine/GameObject.h"

class Steamer : public eng::Component {
    ENG_COMPONENT(Steamer, eng::Component)
  public:
    bool Steamer_is_Busy = false;
    eng::Ref<eng::GameObject> Item_On_Steamer;
    eng::Vec2 Place_Position;
    bool islocked = false;
    int steamernumber = 0;
    bool IsTrigger = false;

    static constexpr float kDragDelaySeconds = 0.2f;

    void fields(eng::FieldIO& io) override;

    void Start() override;
    virtual void Place_On_Steamer(eng::GameObject* obj);
    void OnOverlapEnter(eng::BoxCollider* other) override;
    void OnOverlapExit(eng::BoxCollider* other) override;
    virtual void Stove_Reset();
    virtual void UpgradeItself();
    virtual void SortingLayerReset(eng::GameObject* obj);
    void IsDragTrue();
};
