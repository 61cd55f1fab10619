#include "shell/frmprefs.h"

#include "game/player_cards.h"

namespace {

// Live settings: index, caption and place (left, top) in twips.
struct LiveSetting {
    int index;
    const char* caption;
    int left;
    int top;
};

constexpr LiveSetting LiveSettings[] = {
    {4, "Player Photos On", 240, 5280},
    {61, "4 Point Shot Mode", 3360, 5340},
    {63, "2,3,4 Pt Free Throws", 3360, 5700},
    {73, " 3's=2pts /  2's= 1 pt", 3360, 6060},
    {86, " Stats", 6480, 5340},
    {81, "Allow white text", 3360, 6420},
};

constexpr const char* PlayerStatsCaptions[] = {"Points Given Up", "Points Scored", "Personal Fouls",
                                               "+/- Combos",      "Run (min)",     "Rebounds"};

constexpr int PhotosOnSetting = 4;
constexpr int WidgetHoldSetting = 19;

}  // namespace

FrmPrefs::FrmPrefs() : forms::Form(Name) {
    setCaption("Preferences");
    move(0, 0, 9600, 7500);
    // Shown only while its panel is in use; hidden it never holds the focus back.
    Picture1.move(120, 120, 9240, 6540);
    Picture1.setVisible(false);
    for (const LiveSetting& s : LiveSettings) {
        forms::CheckBox& box = chkLiveSettings.create(s.index);
        box.setCaption(s.caption);
        box.move(s.left, s.top, 2400, 255);
    }
    for (int i = PointsGivenUpOption; i <= ReboundsOption; ++i) {
        forms::CheckBox& box = chkPlayerStats.create(i);
        box.setCaption(PlayerStatsCaptions[i]);
        box.move(240, 5580 + 240 * i, 2400, 240);
    }
    forms::TextBox& hold = txtLiveSettings.create(WidgetHoldSetting);
    hold.setText("8");
    hold.move(6480, 5700, 600, 285);
    FORMS_ON(chkPlayerStats, Click);
}

void FrmPrefs::chkPlayerStats_Click(int index) {
    if (index == ReboundsOption && chkPlayerStats[index].value() == forms::vbChecked)
        chkLiveSettings[PhotosOnSetting].setValue(forms::vbUnchecked);
    if (index == PointsGivenUpOption) return;
    for (int run = 0; run < 3; ++run)
        ShowPlayerCards();
}
