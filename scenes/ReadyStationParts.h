#pragma once
// Builders of one ready station each: a batch machine with its tray and holders, a row of three
// filling machines with their cups, the dessert tray. The kitchens' layout
// (ReadyStationsLayout.cpp) says where each stands and which values it gets; the templates
// only pick the classes of a kind.
#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/World.h"

class Table_Manager;
class Maker;
class Maker_Manager;
class BatchMaker;
class BatchItem;
class ReadyItemHolder;
class ReadyToServe;
class FillingMachine;
class Cup;

namespace game::ready {

// What every station of one kitchen hangs under and is wired to.
struct Wiring {
    eng::GameObject* parent = nullptr;
    Table_Manager* table = nullptr;
    Maker_Manager* makers = nullptr;
};

// What a built station hands back to the kitchen's managers.
struct Built {
    std::vector<Maker*> makers;             // for Maker_Manager
    std::vector<ReadyItemHolder*> holders;  // for ReadyItemHolder_Manager, in order
    std::vector<ReadyToServe*> readyItems;  // for Item_Manager
};

struct BatchStationSpec {
    const char* name;
    eng::Vec3 machineAt;
    std::array<std::string, 3> machineSps;  // by upgrade level
    std::string machineLockedSp;            // overlay while locked
    bool machineTakesTaps;                  // a tap on the fryer itself starts a batch
    eng::Vec3 trayAt;
    std::string traySp;  // the tray's look in the scene
    eng::Vec2 traySize;
    eng::Vec2 touchSize;  // the tray's touch area, which every copy inherits
    std::string trayLockSp;
    std::vector<std::string> trayUISps;  // the tray by upgrade level; empty: it keeps traySp
    std::vector<std::string> plateSps;   // a copy's look by upgrade level; empty: the catalogue's
    std::string itemId;
    std::vector<eng::Vec3> holdersAt;  // holder i opens from upgrade level i
    std::string holderSp;
    std::string holderLockSp;
};

struct Effect {
    eng::Vec3 at;  // on the cup
    eng::Vec2 size;
    eng::Color color;
};

struct FillingRowSpec {
    const char* name;
    eng::Vec3 rowAt;
    std::array<float, 3> machineX;  // from rowAt
    std::string machineSp;
    eng::Vec2 machineSize;
    eng::Vec3 cupAt;                      // on the machine
    eng::Vec2 cupSize;                    // the cup's touch area spans its machine too
    std::array<std::string, 3> cupSps;    // by picture level
    std::array<std::string, 3> drinkSps;  // by picture level
    std::vector<Effect> effects;          // the cup's children after the drink
    std::string itemId;
};

struct DessertTraySpec {
    eng::Vec3 at;
    std::string traySp;
    eng::Vec2 traySize;
    std::vector<eng::Vec3> dessertsAt;  // on the tray, in tray order
    eng::Vec2 dessertSize;
    eng::Vec2 touchSize;
    std::array<std::vector<std::string>, 3> cakeSps;  // by upgrade level, one per dessert
    float makingTime;
    eng::Vec3 ringAt;
    std::string itemId;
};

// Sizes of the art, at which the stations are drawn.
inline constexpr eng::Vec2 kBatchMachineSize{1.6f, 1.6f};
inline constexpr eng::Vec2 kHolderSize{1.2f, 0.6f};

// --- the parts shared by every kind ---
eng::GameObject* pictureObject(eng::World& w, const std::string& name, eng::GameObject* parent,
                               eng::Vec3 at, const std::string& sprite, eng::Vec2 size, int order);
void finishBatchStation(eng::World& w, const Wiring& wiring, const BatchStationSpec& s,
                        BatchMaker* maker, BatchItem* tray,
                        const std::vector<ReadyItemHolder*>& holders, Built& out);
void finishFillingRow(eng::World& w, const Wiring& wiring, const FillingRowSpec& s,
                      const std::array<FillingMachine*, 3>& machines,
                      const std::array<Cup*, 3>& cups, Built& out);
void buildDessertTray(eng::World& w, const Wiring& wiring, const DessertTraySpec& s, Built& out);

// --- the kinds ---
template <class MakerT, class ItemT, class HolderT>
void buildBatchStation(eng::World& w, const Wiring& wiring, const BatchStationSpec& s, Built& out) {
    std::string name = s.name;
    auto* maker = w.create(name + "Maker", wiring.parent)->template add<MakerT>();
    auto* tray = w.create(name + "Tray", wiring.parent)->template add<ItemT>();
    std::vector<ReadyItemHolder*> holders;
    for (size_t i = 0; i < s.holdersAt.size(); ++i)
        holders.push_back(
            w.create(name + "Holder" + std::to_string(i), wiring.parent)->template add<HolderT>());
    finishBatchStation(w, wiring, s, maker, tray, holders, out);
}

template <class ManagerT, class MachineT, class CupT>
void buildFillingRow(eng::World& w, const Wiring& wiring, const FillingRowSpec& s, Built& out) {
    std::string name = s.name;
    eng::GameObject* row = w.create(name + "Manager", wiring.parent);
    row->localPosition = s.rowAt;
    std::array<FillingMachine*, 3> machines{};
    std::array<Cup*, 3> cups{};
    for (size_t i = 0; i < machines.size(); ++i) {
        eng::GameObject* m = w.create(name + "Machine" + std::to_string(i), row);
        machines[i] = m->template add<MachineT>();
        cups[i] = w.create(name + "Cup", m)->template add<CupT>();
    }
    row->template add<ManagerT>();
    finishFillingRow(w, wiring, s, machines, cups, out);
}

}  // namespace game::ready
