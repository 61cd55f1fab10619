#include "platform/rt/color.h"

#include "platform/rt/error.h"

namespace rt {

Color qbColor(int index) {
    static constexpr Color table[16] = {
        rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
        rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
        rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
        rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255),
    };
    if (index < 0 || index > 15) raise(ErrInvalidCall);
    return table[index];
}

}  // namespace rt
