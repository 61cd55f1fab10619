#include "exchange/import_state.h"

#include "platform/rt/program_state.h"

ImportState& importState() { return rt::programState<ImportState>(); }
