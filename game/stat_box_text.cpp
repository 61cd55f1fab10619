#include "game/stat_box_text.h"

#include "core/stat_box_text.h"
#include "game/frmgames.h"

#include <array>

namespace {

// The lblUserDef index of user-defined boxes 21 to 27.
constexpr std::array<int, 7> UserDefLabel = {3, 2, 1, 4, 5, 6, 7};

}  // namespace

void GetStatDescription(int box, std::string& text) {
    if (box < 0 || box > 39) return;
    std::string caption;
    if (box >= 21 && box <= 27)
        caption = frmGames->lblUserDef[UserDefLabel[static_cast<std::size_t>(box - 21)]].caption();
    text = statBoxDescription(box, caption);
}
