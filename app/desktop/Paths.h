#pragma once
// Where the game finds its data and keeps the player's progress.
#include <string>

namespace app {

// <folder of the executable>/data when it exists, else ./data.
std::string defaultDataDir();

// $XDG_DATA_HOME/counter-rush/progress.db, or ~/.local/share/counter-rush/progress.db; the
// folder is created. Empty when there is no home to keep it in.
std::string defaultStorePath();

// Where an exported save file goes, under a fixed name the player can find:
// $XDG_DOCUMENTS_DIR, else ~/Documents when it exists, else next to the progress. Empty when
// there is no home.
std::string defaultSaveFilePath();

}  // namespace app
