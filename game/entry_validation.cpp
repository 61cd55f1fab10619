#include "game/entry_validation.h"

#include "core/team_state.h"
#include "game/frmgames.h"
#include "game/game_state.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/color.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "shell/frmprefs.h"
#include "shell/report_error.h"

#include <string>

namespace {

std::string playerShown(const FrmGames& games) {
    return games.lblHomeVisitor.caption() == "V" ? team().CurrentOppPlayerName
                                                 : rosterLists().CurrentPlayerName;
}

void runRules(FrmGames& games, std::int16_t& flag) {
    games.lblStatusLine.setCaption("Checking ..");
    auto box = [&](int b) { return rt::val(games.txtAtBats[b].text()); };
    auto strict = [&](int b) { return rt::toNumber(games.txtAtBats[b].text()); };
    const std::string title = "Warning: Stat Input Error for " + playerShown(games);
    auto broken = [&](int markedBox, const std::string& message) {
        forms::msgBox(message, forms::vbOKOnly, title);
        flag = 1;
        games.txtAtBats[markedBox].setBackColor(
            rt::rgb(StatInputErrorRed, StatInputErrorGreen, StatInputErrorBlue));
    };
    const double twoA = box(3), twoM = box(4), threeA = box(5), threeM = box(6), ftA = box(7), ftM = box(8);

    if (twoA < twoM) broken(3, "Two Point shots made can't be greater than shot attempts");
    if (threeA < threeM) broken(5, "Three Point shots made can't be greater than shot attempts");
    // With 2,3,4 point free throws box 8 holds free-throw points, which may exceed the attempts.
    if (ftA < ftM && frmPrefs->chkLiveSettings[63].value() != forms::vbChecked)
        broken(7, "Free Throws made can't be greater than shot attempts");
    if (strict(4) < box(37)) broken(37, "UnAssisted Shots made can't be greater than 2pt FGM");
    if (strict(6) < box(38)) broken(38, "UnAssisted 3pt Shots made can't be greater than 3pt FGM");
    if (strict(9) < box(36))
        broken(
            36,
            "Assists for 3Pt Shots cannot be greater than overall Assists\r\rAST = AST3 + AST2 so we don't "
            "change the value of a traditional Assist");
}

}  // namespace

void ValidateGameStats(std::int16_t& flag) {
    try {
        runRules(*frmGames, flag);
    } catch (const rt::Error&) {
        rt::recordCurrentError();
        std::int16_t number = static_cast<std::int16_t>(rt::Err().number);
        ReportError(number);
    }
}
