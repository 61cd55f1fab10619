#include "core/game_stats_plays_view.h"

#include "platform/rt/format.h"
#include "platform/rt/numbers.h"

#include <array>
#include <optional>

namespace {

using Row = std::vector<std::string>;

constexpr std::array<const char*, 6> PeriodLabels = {"All", "1st", "2nd", "3rd", "4th", "-"};
constexpr std::array<const char*, 16> PlayersHeadings = {"PF",   "Pts",  "FG-A", "FG%", "eFG%", "3FG-A",
                                                         "3FG%", "FT-A", "FT%",  "OR",  "DR",   "REB",
                                                         "AST",  "STL",  "Blk",  "TO"};
constexpr std::array<const char*, 16> MetricsHeadings = {"Pos", "Pts",  "FG-A", "FG%", "eFG%", "FT-A",
                                                         "FT%", "MLAY", "Oeff", "OR%", "TO%",  "Ftm/Fga",
                                                         "TO",  "OR",   "Blk",  "UCst"};

enum class Shown { List, Totals, ByPeriod };

Shown shownRows(std::string_view mode) {
    if (mode == "List") return Shown::List;
    if (mode == "Totals") return Shown::Totals;
    return Shown::ByPeriod;  // "By Period", "Options" and a defense name
}

std::string whole(int n) { return std::to_string(n); }

// "0" without attempts, else made-attempted.
std::string pair(int made, int attempts) { return attempts == 0 ? "0" : whole(made) + "-" + whole(attempts); }

std::string ratio(double numerator, double denominator) {
    return rt::format(numerator / denominator, ".000");
}

std::string efg(const TallyRow& r) { return r.FGA == 0 ? "0" : ratio((r.PTS - r.FTPoints) * 0.5, r.FGA); }

std::string fgPercent(const TallyRow& r) { return r.FGM == 0 ? "0" : ratio(r.FGM, r.FGA); }

std::string ftPair(const TallyRow& r) {
    return r.FTPoints == 0 ? "0" : whole(r.FTPoints) + "-" + whole(r.FTA);
}

std::string ftPercent(const TallyRow& r) { return r.FTA == 0 ? "0" : ratio(r.FTPoints, r.FTA); }

void addPlayersCells(Row& out, const TallyRow& r) {
    out.push_back(whole(r.PF));
    out.push_back(whole(r.PTS));
    out.push_back(pair(r.FGM, r.FGA));
    out.push_back(fgPercent(r));
    out.push_back(efg(r));
    out.push_back(pair(r.ThreeFGM, r.ThreeFGA));
    out.push_back(r.ThreeFGA == 0 ? "0" : ratio(r.ThreeFGM, r.ThreeFGA));
    out.push_back(ftPair(r));
    out.push_back(ftPercent(r));
    for (int n : {r.OR, r.DR, r.OR + r.DR, r.AST, r.STL, r.BLK, r.TO})
        out.push_back(rt::format(n, "##0"));
}

void addMetricsCells(Row& out, const TallyRow& r, int reboundChances) {
    // In hundredths, so that a whole estimate comes out exact ("0", not a rounding residue).
    const double pos = (100.0 * (r.FGA + r.TO - r.OR) + 44.0 * r.FTA) / 100.0;
    std::optional<double> oeff;
    std::optional<double> toRate;
    if (pos > 0) {
        oeff = r.PTS / pos * 100;
        toRate = r.TO / pos;
    }
    std::optional<double> orRate;
    if (r.OR > 0 && reboundChances > 0) orRate = static_cast<double>(r.OR) / reboundChances;
    std::optional<double> ftPerFga;
    if (r.FGA > 0) ftPerFga = static_cast<double>(r.FTPoints) / r.FGA;
    auto rate = [](const std::optional<double>& v) { return v ? rt::format(*v, ".000") : std::string("0"); };

    out.push_back(pos == 0 ? "0" : rt::cstr(pos));
    out.push_back(whole(r.PTS));
    out.push_back(pair(r.FGM, r.FGA));
    out.push_back(fgPercent(r));
    out.push_back(efg(r));
    out.push_back(ftPair(r));
    out.push_back(ftPercent(r));
    out.push_back(whole(r.MLAY));
    out.push_back(!oeff || *oeff == 0 ? "0" : whole(rt::clng(*oeff)));
    out.push_back(rate(orRate));
    out.push_back(rate(toRate));
    out.push_back(rate(ftPerFga));
    for (int n : {r.TO, r.OR, r.BLK, r.UCst})
        out.push_back(whole(n));
}

Row headingRow(bool metrics, bool perColumn) {
    Row out = {"#", "Play"};
    if (perColumn) out.push_back("Per");
    for (const char* h : metrics ? MetricsHeadings : PlayersHeadings)
        out.push_back(h);
    return out;
}

bool isShown(Shown shown, const TallySlot& slot, std::size_t period) {
    switch (shown) {
        case Shown::List: return period == 0;
        case Shown::Totals: return period == 0 && !slot.rows[0].empty();
        case Shown::ByPeriod: return !slot.rows[period].empty();
    }
    return false;
}

}  // namespace

std::vector<Row> playerEventRows(const PlayerEventTally& tally, std::string_view view,
                                 std::string_view mode) {
    const bool metrics = view == "Metrics";
    const bool perColumn = hasPeriodColumn(mode);
    const Shown shown = shownRows(mode);
    std::vector<Row> rows = {headingRow(metrics, perColumn)};
    for (int s = 0; s <= tally.listed; ++s) {
        const TallySlot& slot = tally.slots[static_cast<std::size_t>(s)];
        for (std::size_t p = 0; p < TallyPeriodRows; ++p) {
            if (!isShown(shown, slot, p)) continue;
            const TallyRow& r = slot.rows[p];
            Row out;
            const std::optional<double>& number = slot.rows[0].Number;
            out.push_back(p == 0 && number ? whole(rt::clng(*number)) : "");
            out.push_back(p == 0 ? slot.name : "");
            if (perColumn) out.push_back(PeriodLabels[p]);
            if (metrics)
                addMetricsCells(out, r, tally.teamOR[p] + tally.oppDR[p]);
            else
                addPlayersCells(out, r);
            rows.push_back(std::move(out));
        }
    }
    return rows;
}

bool hasPeriodColumn(std::string_view mode) { return mode == "By Period" || mode == "Options"; }
