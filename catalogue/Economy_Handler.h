#pragma once
// The level catalogue: reads the level resource once and answers each kitchen with its level's
// countdown, patience, coin target and customers. Also pays experience-level rewards and owns the
// input lock that switches the scene's touch areas off and on. One instance lives for the run.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalogue/OrderList.h"
#include "engine/Collider.h"
#include "engine/Component.h"

class Economy_Handler : public eng::Component {
    ENG_COMPONENT(Economy_Handler, eng::Component)
  public:
    static constexpr const char* kResourceName = "JasonTesting";

    nlohmann::json json_data;
    OrderLists Order_Ids;
    int T1LevelTime = 0;
    int T1CustomerTime = 0;
    int T1LevelTarget = 0;
    std::vector<int> XpCoinReward;
    std::vector<int> XpGemReward;
    static inline eng::Ref<Economy_Handler> instance;
    std::vector<eng::Ref<eng::BoxCollider>> temp_list;

    void fields(eng::FieldIO& io) override;
    void Awake() override;
    void OnDestroy() override;

    // Fills the level fields from the resource. A resource that is missing, not JSON, lacks a
    // key, holds a wrong type or has no such level fills nothing, logs one line naming the
    // resource, the level and the key, and returns false with the reason in *problem.
    bool CustomerIds_Setter(int tableNumber, int LevelNumber, std::string* problem = nullptr);
    OrderLists CustomerIds_Getter() const { return Order_Ids; }
    int T1LevelTimeGetter() const { return T1LevelTime; }
    int T1LevelTargetGetter() const { return T1LevelTarget; }
    float T1CustomerTimeGetter() const { return static_cast<float>(T1CustomerTime); }
    // Number of levels of a restaurant in the resource; 0 when it cannot be read.
    int levelCount(int tableNumber) const;

    void disableColliders();
    void enableColliders();
    void TotalXpReward();

    // Re-reads the resource (start-up does this once).
    void loadResource();

  private:
    std::string loadProblem_;  // why the resource could not be read at start-up, if it failed
};
