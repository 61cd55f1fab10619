#include "game/games_menus.h"

forms::DesignTable gamesMenusDesign() {
    return {
        {"mnuShowNumber",
         -1,
         forms::Keep,
         forms::Keep,
         forms::Keep,
         forms::Keep,
         {},
         {{"Caption", "Show Player &Numbers"}}},
    };
}
