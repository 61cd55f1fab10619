#include "core/player_file.h"

#include "core/stat_state.h"
#include "platform/files/file_table.h"
#include "platform/rt/clock.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"

namespace {

// Grid column of the career grid to stat column, and the stat columns a career row keeps.
constexpr std::array<int, 20> kGridStatColumn = {0,  60, 31, 1,  22, 21, 7,  6, 9,  8,
                                                 11, 12, 25, 10, 53, 55, 52, 3, 17, 26};
constexpr std::array<int, kCareerValues> kCareerColumns = {60, 17, 26, 10, 25, 3,  21, 22, 8,
                                                           9,  31, 1,  7,  6,  53, 55, 52, 11};

}  // namespace

std::string playerFileHeader(const std::string& rosterFile, int number, const std::string& playerName) {
    return rosterFile.substr(0, rosterFile.find('.')) + "." + rt::str(number) + "For Player " + playerName +
           " Last Edited on " + rt::formatDate(rt::Clock::now(), "mm-dd-yyyy");
}

std::optional<std::string> playerFileInUse(const std::string& path) {
    try {
        const int f = files::freeFile();
        files::open(path, files::Mode::Input, f);
        files::FileCloser closer(f);
        if (files::eof(f)) return std::nullopt;
        std::string firstLine = files::lineInput(f);
        if (files::eof(f)) return std::nullopt;
        return firstLine;
    } catch (const rt::Error&) {
        return std::nullopt;
    }
}

void createPlayerFile(const std::string& path, const std::string& header) {
    const int f = files::freeFile();
    files::open(path, files::Mode::Output, f);
    files::FileCloser closer(f);
    files::print(f, header);
    files::close(f);
}

std::string rosterSpelling(const std::string& name) {
    const std::string upper = rt::ucase(name);
    if (upper == "TEAMS" || upper == "TEAM") return "TEAM";
    if (upper == "OPPONENTS" || upper == "OPPONENT") return "Opponents";
    return name;
}

std::string careerTextOfGridRow(const std::string& season, const std::array<std::string, 20>& cells) {
    StatLine& values = stats().StatValues;
    values.fill(0);
    for (int c = 1; c < 20; ++c)
        values[kGridStatColumn[c]] = rt::csng(rt::val(cells[c]));
    std::array<float, kCareerValues> kept{};
    for (int i = 0; i < kCareerValues; ++i)
        kept[i] = values[kCareerColumns[i]];
    return careerRowText(season, kept);
}
