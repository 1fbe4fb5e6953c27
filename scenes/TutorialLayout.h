#pragma once
// The tutorial's part of a kitchen scene: the hand pointer, the text panel and the list of
// kitchen items its steps point at. The kitchen scene builders call these after the stations
// are laid out, since the steps point at the stations themselves.
#include <vector>

namespace eng {
class World;
class GameObject;
}  // namespace eng
class Tutorial;

namespace game {

// Pointer, panel and the Tutorial component, pointing at `items` by step index.
Tutorial* buildTutorial(eng::World& w, const std::vector<eng::GameObject*>& items);

// The same, with the items of each kitchen found among its built stations:
// "FoodTruck": 0 burger bread, 1 burger patty, 2 first burger stove, 3 first burger plate,
//   4 first hot-dog plate, 5 first coffee cup, 6 dessert tray, 7 hot-dog bread, 8 sausage,
//   9 first hot-dog stove, 10 first ready-item holder, 11 fryer, 12 chicken maker, 13 sauce,
//   14 mustard, 15 salad, 16 cheese, 17 dustbin.
// "Table2New": 0 steak, 1 first steak stove, 2 first steak plate, 3 tikka, 4 first tikka stove,
//   5 steak sauce, 6 steak salad, 7 tikka sauce, 8 tikka salad, 9 fish maker, 10 first ice-cream
//   cup, 11 first juice cup, 12 first tikka plate.
Tutorial* buildFoodTruckTutorial(eng::World& w);
Tutorial* buildTable2Tutorial(eng::World& w);

}  // namespace game
