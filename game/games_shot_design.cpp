#include "game/games_shot_controls.h"

forms::DesignTable gamesShotDesign() {
    return {
        {"cmbShotType", 5, 60, 60, 1500, 315, "pctStats(1)"},
    };
}
