#include "game/games_view_controls.h"

forms::DesignTable gamesViewDesign() { return {}; }
