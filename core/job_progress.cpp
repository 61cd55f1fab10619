#include "core/job_progress.h"

#include "platform/rt/numbers.h"

#include <algorithm>

int16_t jobPercent(double done, double total, double scale, double offset, int16_t cap) {
    if (total <= 0) return cap;
    return std::min<int16_t>(cap, rt::cint(offset + done / total * scale));
}
