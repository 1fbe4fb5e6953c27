#include "scenes/CurrencyBar.h"

#include "screens/UpdateUIManager.h"

namespace game {

UpdateUIManager* buildCurrencyDisplay(eng::World& w, int tableNumber, int sceneLoadNumber) {
    auto* ui = w.create("UpdateUIManager")->add<UpdateUIManager>();
    ui->tableNumber = tableNumber;
    ui->sceneLoadNumber = sceneLoadNumber;
    return ui;
}

}  // namespace game
