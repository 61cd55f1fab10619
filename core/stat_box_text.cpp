#include "core/stat_box_text.h"

#include "platform/rt/text.h"

#include <array>
#include <initializer_list>

namespace {

constexpr std::array<const char*, 40> Descriptions = {
    "Total Minutes Played (all periods)",
    "Total Periods played",
    "Total Personal Fouls",
    "Two Point field goal attempts",
    "Two Point field goals made",
    "Three Point field goal attempts",
    "Three Point field goals made",
    "Free Throw attemps (foul shots)",
    "Free Throws made",
    "Total Assists",
    "Total Offensive Rebounds",
    "Total Defensive Rebounds",
    "Total Steals (defensive): ",
    "Total Blocked Shots (defensive)",
    "Total Double Dribbles, Violations and Other TOs",
    "Total Offensive Fouls (resulting in a turnover)",
    "Total Bad Passes (resulting in a turnover)",
    "Total Travels (Walks) ",
    "Total Stolen From (resulting in a turnover)",
    "Total Offensive Charges Drew (defensive)",
    "Total Points Given Up (defensive)",
    nullptr,  // 21 to 27: from the user-defined captions
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "Plus/Minus: Total (points for)-(points against)while in game",
    "Total Turnovers",
    "Total times a player Fouled Out of a game",
    "Total Starts",
    "Total # of good defensive plays (deflections, stops, dive 4 balls, etc)",
    "Total number of Missed Last Second Shot 3pt Shots",
    "Total Offensive Rebound Opportunities (while in game)",
    "Total Defensive Rebound Opportunities (while in game)",
    "Total Assists for 3pt Shots",
    "Total UnAssisted 2pt field goals made",
    "Total UnAssisted 3pt field goals made",
    "Actual Possessions Used (.5*AstFG + UAstFg + .5*Asts + MissFG + LastFT + Turn - LSS - .5*OReb)"};

bool captionIs(const std::string& caption, std::initializer_list<const char*> known) {
    const std::string upper = rt::ucase(caption);
    for (const char* k : known)
        if (upper == k) return true;
    return false;
}

std::string userStatDescription(int box, const std::string& caption) {
    if (box == 23 && captionIs(caption, {"GWS"})) return "Total number of Game Winning Shots";
    if (box == 24 && captionIs(caption, {"DIVE4", "DIVE 4", "DIVE FOR"}))
        return "Total number of times a player dove for a loose ball";
    if (box == 26 && captionIs(caption, {"PB+", "PB +"}))
        return "Total number of Put Backs Made (Offensive Rebound followed by a quick made shot without a "
               "pass)";
    if (box == 27 && captionIs(caption, {"PB-", "PB -"}))
        return "Total number of Put Backs Missed (Offensive Rebound followed by a quick missed shot without "
               "a "
               "pass)";
    return "Total number of (" + caption + ")";
}

}  // namespace

std::string statBoxDescription(int box, const std::string& caption) {
    if (box >= 21 && box <= 27) return userStatDescription(box, caption);
    return Descriptions[static_cast<std::size_t>(box)];
}
