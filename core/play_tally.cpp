#include "core/play_tally.h"

#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"

#include <algorithm>

namespace {

// Event grid columns.
constexpr int ColSide = 0;
constexpr int ColNumber = 1;
constexpr int ColName = 3;
constexpr int ColEvent = 4;
constexpr int ColPeriod = 5;
constexpr int ColPossession = 11;
constexpr int ColDefense = 14;
constexpr int ColContested = 15;

// What one event text adds to a row.
struct EventEffect {
    std::string_view text;
    int fga, fgm, pts, threeFga, threeFgm, fta, ftPoints;
    int TallyRow::*other;  // one more counter raised by 1, or none
};

constexpr EventEffect effects[] = {
    {"4pt Shot: Made", 1, 1, 4, 0, 0, 0, 0, nullptr},
    {"UA 4pt Shot: Made", 1, 1, 4, 0, 0, 0, 0, nullptr},
    {"4pt Shot: Missed", 1, 0, 0, 0, 0, 0, 0, nullptr},
    {"3pt Shot: Made", 1, 1, 3, 1, 1, 0, 0, nullptr},
    {"UA 3pt Shot: Made", 1, 1, 3, 1, 1, 0, 0, nullptr},
    {"3pt Shot: Missed", 1, 0, 0, 1, 0, 0, 0, nullptr},
    {"Shot: Made", 1, 1, 2, 0, 0, 0, 0, nullptr},
    {"UA Shot: Made", 1, 1, 2, 0, 0, 0, 0, nullptr},
    {"Jumper: Made", 1, 1, 2, 0, 0, 0, 0, nullptr},
    {"UA Jumper: Made", 1, 1, 2, 0, 0, 0, 0, nullptr},
    {"Layup: Made", 1, 1, 2, 0, 0, 0, 0, nullptr},
    {"UA Layup: Made", 1, 1, 2, 0, 0, 0, 0, nullptr},
    {"Dunk: Made", 1, 1, 2, 0, 0, 0, 0, nullptr},
    {"UA Dunk: Made", 1, 1, 2, 0, 0, 0, 0, nullptr},
    {"Shot: Missed", 1, 0, 0, 0, 0, 0, 0, nullptr},
    {"Jumper: Missed", 1, 0, 0, 0, 0, 0, 0, nullptr},
    {"Dunk: Missed", 1, 0, 0, 0, 0, 0, 0, nullptr},
    {"Layup: Missed", 1, 0, 0, 0, 0, 0, 0, &TallyRow::MLAY},
    {"Putback: Made", 1, 1, 2, 0, 0, 0, 0, &TallyRow::OR},
    {"Putback: Missed", 1, 0, 0, 0, 0, 0, 0, &TallyRow::OR},
    {"Free Throw: Made", 0, 0, 1, 0, 0, 1, 1, nullptr},
    {"Free Throw(2): Made", 0, 0, 2, 0, 0, 1, 2, nullptr},
    {"Free Throw(3): Made", 0, 0, 3, 0, 0, 1, 3, nullptr},
    {"Free Throw(4): Made", 0, 0, 4, 0, 0, 1, 4, nullptr},
    {"Free Throw: Missed", 0, 0, 0, 0, 0, 1, 0, nullptr},
    {"Free Throw(2): Missed", 0, 0, 0, 0, 0, 1, 0, nullptr},
    {"Free Throw(3): Missed", 0, 0, 0, 0, 0, 1, 0, nullptr},
    {"Free Throw(4): Missed", 0, 0, 0, 0, 0, 1, 0, nullptr},
    {"Turnover", 0, 0, 0, 0, 0, 0, 0, &TallyRow::TO},
    {"Assist", 0, 0, 0, 0, 0, 0, 0, &TallyRow::AST},
    {"Foul", 0, 0, 0, 0, 0, 0, 0, &TallyRow::PF},
    {"Def Rebound", 0, 0, 0, 0, 0, 0, 0, &TallyRow::DR},
    {"Steal", 0, 0, 0, 0, 0, 0, 0, &TallyRow::STL},
    {"Block", 0, 0, 0, 0, 0, 0, 0, &TallyRow::BLK},
    {"Off Rebound", 0, 0, 0, 0, 0, 0, 0, &TallyRow::OR},
};

void applyEvent(TallyRow& row, std::string_view text) {
    // Every turnover kind ("Turnover:Bad Pass") counts as a turnover.
    if (text.substr(0, 8) == "Turnover") text = "Turnover";
    for (const EventEffect& e : effects) {
        if (e.text != text) continue;
        row.FGA += e.fga;
        row.FGM += e.fgm;
        row.PTS += e.pts;
        row.ThreeFGA += e.threeFga;
        row.ThreeFGM += e.threeFgm;
        row.FTA += e.fta;
        row.FTPoints += e.ftPoints;
        if (e.other) row.*e.other += 1;
        return;
    }
}

void addCounters(TallyRow& into, const TallyRow& from) {
    into.PF += from.PF;
    into.PTS += from.PTS;
    into.FGA += from.FGA;
    into.FGM += from.FGM;
    into.ThreeFGA += from.ThreeFGA;
    into.ThreeFGM += from.ThreeFGM;
    into.FTA += from.FTA;
    into.FTPoints += from.FTPoints;
    into.OR += from.OR;
    into.DR += from.DR;
    into.AST += from.AST;
    into.STL += from.STL;
    into.BLK += from.BLK;
    into.TO += from.TO;
    into.MLAY += from.MLAY;
    into.UCst += from.UCst;
    into.Possessions += from.Possessions;
}

// A cell outside the table cannot be read, as a grid raises for it.
std::optional<std::string> readCell(const CellTable& table, int row, int col, TallyLog& log) {
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(col);
    if (row < 0 || col < 0 || r >= table.size() || c >= table[r].size()) {
        rt::Err().set(rt::ErrSubscript, rt::errorText(rt::ErrSubscript));
        ++log.failures;
        return std::nullopt;
    }
    return table[r][c];
}

void readBoxScoreNames(const CellTable& boxScore, PlayerEventTally& tally, TallyLog& log) {
    tally.slots[0].name = "Other";
    for (int r = 1; r < static_cast<int>(boxScore.size()) && r <= TallyMaxListed; ++r) {
        std::optional<std::string> name = readCell(boxScore, r, 1, log);
        if (!name) return;
        tally.slots[static_cast<std::size_t>(r)].name = *name;
        tally.listed = r;
        if (r == TallyMaxListed) log.boxScoreFull = true;
    }
}

// The slot of an event's player, adding him while there is room; "Other" otherwise. Events
// without a player name count under "Other" too.
int findSlot(PlayerEventTally& tally, const std::string& rawName, TallyLog& log) {
    if (rawName.empty()) return 0;
    const std::string name = rt::trim(rawName);
    for (int s = 0; s <= tally.listed; ++s)
        if (tally.slots[static_cast<std::size_t>(s)].name == name) return s;
    if (tally.listed >= TallyMaxListed) return 0;
    ++tally.listed;
    tally.slots[static_cast<std::size_t>(tally.listed)].name = name;
    log.added.push_back(rawName);
    return tally.listed;
}

void countEvent(const CellTable& events, int r, std::string_view chosenSide, std::string_view mode,
                std::string_view modeTag, PlayerEventTally& tally, TallyLog& log) {
    const std::optional<std::string> text = readCell(events, r, ColEvent, log);
    const std::optional<std::string> side = readCell(events, r, ColSide, log);
    const std::optional<std::string> periodText = readCell(events, r, ColPeriod, log);
    if (!text || !side || !periodText) return;
    int period = 0;
    try {
        period = rt::clng(rt::val(*periodText));
    } catch (const rt::Error&) {
        rt::recordCurrentError();
        ++log.failures;
        return;
    }
    if (modeTag == "3") {
        const std::optional<std::string> defense = readCell(events, r, ColDefense, log);
        if (!defense || *defense != mode) return;
    }
    if (period < 0) return;
    const auto periodRow = static_cast<std::size_t>(std::min(period, TallyPeriodRows - 1));
    if (*side != chosenSide) {
        if (*text == "Def Rebound") {
            ++tally.oppDR[0];
            if (periodRow > 0) ++tally.oppDR[periodRow];
        }
        return;
    }
    const std::optional<std::string> number = readCell(events, r, ColNumber, log);
    const std::optional<std::string> name = readCell(events, r, ColName, log);
    const std::optional<std::string> contested = readCell(events, r, ColContested, log);
    const std::optional<std::string> possession = readCell(events, r, ColPossession, log);

    TallySlot& slot = tally.slots[static_cast<std::size_t>(findSlot(tally, name.value_or(""), log))];
    TallyRow& row = slot.rows[periodRow];
    if (possession) row.Possessions += rt::val(*possession);
    applyEvent(row, *text);
    if (contested && *contested == "*") ++row.UCst;
    if (number) {
        row.Number = rt::val(*number);
        slot.rows[0].Number = row.Number;
    }
}

}  // namespace

double TallyRow::activity() const {
    return PF + PTS + FGA + FGM + ThreeFGA + ThreeFGM + FTA + FTPoints + OR + DR + AST + STL + BLK + TO +
           MLAY + UCst + Possessions;
}

std::optional<PlayerEventTally> tallyEvents(const CellTable& boxScore, const CellTable& events,
                                            std::string_view chosenSide, std::string_view mode,
                                            std::string_view modeTag, TallyLog& log) {
    PlayerEventTally tally;
    readBoxScoreNames(boxScore, tally, log);
    if (events.empty()) return std::nullopt;
    for (int r = 1; r < static_cast<int>(events.size()); ++r)
        countEvent(events, r, chosenSide, mode, modeTag, tally, log);
    for (int s = 0; s <= tally.listed; ++s) {
        TallySlot& slot = tally.slots[static_cast<std::size_t>(s)];
        for (std::size_t p = 1; p < TallyPeriodRows; ++p) {
            addCounters(slot.rows[0], slot.rows[p]);
            tally.teamOR[p] += slot.rows[p].OR;
        }
        tally.teamOR[0] += slot.rows[0].OR;
    }
    return tally;
}
