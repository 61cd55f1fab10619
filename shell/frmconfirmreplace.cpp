#include "shell/frmconfirmreplace.h"

#include "shell/mainmenu.h"

#include <array>

namespace {

struct PlayerAction {
    const char* caption;
    const char* hint;
};

const std::array<PlayerAction, 4> kPlayerActions{{
    {"Replace",
     "Replace: Remove the existing game stats for this player and replace with the new (imported) stats and "
     "shot chart.  Use this option if you orginally imported stats for the first half only and now you are "
     "reimporting the complete game."},
    {"Combine",
     "Combine: Combine the existing game stats and shot charts with the player's existing stats for this "
     "game.  "
     "Use this option when combining two practice lineups or when creating career stats."},
    {"Skip Player",
     "Skip: Skip this players new (imported) stats and keep the existing stats for the game.  Use this "
     "option "
     "if this players stats did not change or you made manual edits after importing the game and you don't "
     "want to change them."},
    {"Cancel Import", "Cancel: Stop importing stats for this game."},
}};

}  // namespace

std::string playerActionHint(int index) {
    if (index < 0 || index >= static_cast<int>(kPlayerActions.size())) return "";
    return kPlayerActions[static_cast<std::size_t>(index)].hint;
}

FrmConfirmReplace::FrmConfirmReplace() : forms::Form(Name) {
    setCaption("Confirm Team File Replace");
    setBorderStyle(3);
    setMinButton(false);
    setMaxButton(false);
    move(0, 0, 6900, 3900);

    lblHeading.create(0).setCaption("Label1");
    lblHeading[0].move(240, 120, 6300, 495);
    Label1.setCaption("Would you like to replace the existing file");
    Label1.move(240, 660, 6300, 255);
    Label5.create(1).setCaption("From:");
    Label5[1].move(240, 960, 600, 255);
    lblPath.create(1).setCaption("c:\\");
    lblPath[1].move(900, 960, 5640, 255);
    Label3.setCaption("Last Modified on:");
    Label3.move(900, 1260, 1500, 255);
    lblHeading.create(1).setCaption("14.5 KB");
    lblHeading[1].move(2460, 1260, 4080, 255);
    Label2.setCaption("with this one?");
    Label2.move(240, 1620, 6300, 255);
    Label5.create(0).setCaption("To:");
    Label5[0].move(240, 1920, 600, 255);
    lblPath.create(2).setCaption("c:\\");
    lblPath[2].move(900, 1920, 5640, 255);
    Label4.setCaption("Last Modified on:");
    Label4.move(900, 2220, 1500, 255);
    lblHeading.create(2).setCaption("14.5 KB");
    lblHeading[2].move(2460, 2220, 4080, 255);
    Command1.create(0).setCaption("Yes");
    Command1[0].move(1920, 2760, 1215, 375);
    Command1.create(1).setCaption("No");
    Command1[1].move(3720, 2760, 1215, 375);

    // The player action face covers the file question while it is shown.
    pctTallmark.move(0, 0, 6810, 3450);
    pctTallmark.setVisible(false);
    lblReplace.setContainer(&pctTallmark);
    lblReplace.setCaption("Label5");
    lblReplace.move(240, 120, 6300, 1095);
    for (int i = 0; i < static_cast<int>(kPlayerActions.size()); ++i) {
        forms::CommandButton& action = cmdPlayerReplace.create(i);
        action.setContainer(&pctTallmark);
        action.setCaption(kPlayerActions[static_cast<std::size_t>(i)].caption);
        action.move(240 + i * 1620, 1320, 1455, 375);
    }
    lblStatus.setContainer(&pctTallmark);
    lblStatus.move(240, 1860, 6300, 1335);
    lblStatus.setWordWrap(true);

    FORMS_ON_FORM(Load);
    FORMS_ON(Command1, Click);
    FORMS_ON(cmdPlayerReplace, Click);
    FORMS_ON(cmdPlayerReplace, MouseMove);
}

void FrmConfirmReplace::Form_Load() {
    const forms::Form& main = Mainmenu.get();
    setTop(main.top() + main.height() / 2 - height() / 2);
    setLeft(main.left() + main.width() / 2 - width() / 2);
}

void FrmConfirmReplace::Command1_Click(int index) {
    Command1[0].setTag(index == 1 ? kReplaceRefused : "");
    hide();
}

void FrmConfirmReplace::cmdPlayerReplace_Click(int index) {
    cmdPlayerReplace[0].setTag(std::to_string(index));
    hide();
}

void FrmConfirmReplace::cmdPlayerReplace_MouseMove(int index, int, int, float, float) {
    lblStatus.setCaption(playerActionHint(index));
}
