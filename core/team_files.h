#pragma once
// The roster file (TeamBase & ".tm") and the career file (TeamBase & ".CAR"): one reader and one
// writer per format over the team or opponent tables. No dialogs; file errors raise rt::Error
// with the original's numbers and the callers decide what to tell the user.
#include "core/team_state.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The roster tables of one half of the team state.
struct RosterTables {
    IndexedTable<std::string>& names;
    IndexedTable<std::string>& fileNos;
    IndexedTable<std::string>& address;
    IndexedTable<std::string>& details;
    IndexedTable2<std::string>& career;
    bool padFileNos;  // the team keeps file numbers in 10 characters, the opponent as read
};
RosterTables teamTables();
RosterTables opponentTables();

// Entries 0..upper emptied; the career table gets lines 0..2.
void sizeRosterTables(const RosterTables& tables, int upper);

// One roster line split into its four fields. A line without "|" has a name only.
struct RosterLine {
    std::string name;  // trimmed
    std::string fileNo;
    std::string address;
    std::string details;
    bool hasFields = false;
};
RosterLine parseRosterLine(std::string_view line);

// Sub-field n (from 1) of a field split at "~"; a missing one is empty.
std::string rosterSubField(std::string_view field, int n);
// The uniform number: the text after the third "~" of the details field.
std::string uniformNumber(std::string_view details);
// The player as shown with his number: number, a blank and the name; the name alone without one.
std::string playerLabel(std::string_view details, std::string_view name);

// Every line of the roster file, in order. Raises the file's error, or 9 when it has more than
// maxEntry lines (the tables end at maxEntry).
std::vector<RosterLine> readRosterFile(const std::string& path, int maxEntry);
// The same from a numbered file already open for input.
std::vector<RosterLine> readRosterLines(int fileNumber, int maxEntry);
// Puts line k into the tables (a line without fields sets the name only).
void storeRosterLine(const RosterTables& tables, int k, const RosterLine& line);
// The highest data-file number of entries 3..count; text that is no number counts 0.
double maxPlayerFileNo(const RosterTables& tables, int count);

// Roster line k as written: name|file number without trailing blanks|address|details.
std::string rosterLineText(const RosterTables& tables, int k);
// How a save of the roster and career files ended, with the number of the error that stopped it.
struct TeamFilesWrite {
    enum class Outcome { Written, RosterNotOpened, CareerNotWritten };
    Outcome outcome = Outcome::Written;
    int error = 0;
};
// Writes entries 1..count as the roster file and their career pairs as the career file; onEntry
// sees each entry before its roster line is written. No dialogs; errors end the write.
TeamFilesWrite writeTeamFiles(const std::string& rosterPath, const std::string& careerPath,
                              const RosterTables& tables, int count, const std::function<void(int)>& onEntry);
// The two lines of a new team file, each ended by CR LF.
std::string newTeamFileText(std::string_view teamName, int year);
// Creates (or empties) a roster file holding those two lines.
void writeNewTeamFile(const std::string& path, std::string_view teamName, int year);

// The game list (base & ".GAM") holds three lines a game, the first its summary. The summaries of
// the whole records, in order; cutShort tells that the last record lacks lines. Raises the
// file's error when it cannot be opened.
std::vector<std::string> readGameSummaries(const std::string& path, bool& cutShort);

// The roster header's entry 1 field 3 (minutes~periods~career~page) as the team window takes it. Periods
// empty: the box keeps its text; career -1: the box is cleared.
struct TeamHeaderItems {
    std::string minutes;
    std::string periods;
    bool hasPeriods = false;
    std::string career;  // the item text; empty with hasCareer false clears the box
    bool hasCareer = false;
    int page = 0;
};
// lengthRule: the team window also clears Career when the rest is shorter than 2 characters.
TeamHeaderItems parseTeamHeaderItems(const std::string& field, bool lengthRule);

// The 170 layout items "n~"; reading sets every position to 0 first. An item beyond 16 bits
// raises 6 with the items before it in place.
std::string layoutsText(const IndexedTable2<int16_t>& layouts);
void readLayouts(std::string_view text, IndexedTable2<int16_t>& layouts);

// Reads the pairs after the two header lines into entries 2, 3, ...; a pair is kept only when
// both lines were read. Missing: the file does not exist. Partial: reading stopped on an error
// or at the table's end; the pairs before stay.
enum class CareerRead { Complete, Missing, Partial };
CareerRead readCareerFile(const std::string& path, IndexedTable2<std::string>& career);
// A missing career file starts with "Career Database" and an empty line.
void createCareerFile(const std::string& path);

// One career row: the season, each value after a TAB as CStr of the Single, one more TAB.
constexpr int kCareerValues = 18;
std::string careerRowText(std::string_view season, const std::array<float, kCareerValues>& values);
