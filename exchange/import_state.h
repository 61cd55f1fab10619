#pragma once
// Program-wide values of the handheld game import (subsystem 80). Plain data.
#include <cstdint>

struct ImportState {
    // The import window's "Confirm" box, taken on every click: 1 asks the importer's callers (the
    // roster editor among them) to confirm each player before he is added.
    int16_t ImportConfirm = 0;
};

ImportState& importState();
