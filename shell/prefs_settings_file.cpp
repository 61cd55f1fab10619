// The settings file clock.clk in the team's data folder: read when the preferences window is
// created, applied to the game window, and written back whole when the window is unloaded.
#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/color.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/sys/secret_store.h"
#include "shell/frmprefs.h"
#include "shell/prefs_grid_look.h"
#include "shell/report_error.h"
#include "video/video_launcher.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* PrefsFileName = "clock.clk";
// Written on a password's line instead of the password, which the user's secret store keeps.
constexpr std::string_view PasswordMarker = "(password kept in this user's secret store)";
constexpr int PrefsFileLines = 141;
constexpr int FirstBlockEnd = 75;  // a file ending before this line is an old or damaged one
constexpr int LiveOutputSetting = 47;
constexpr int QuickClickSetting = 13;
constexpr int PopUpForNewGames = 60;
constexpr int TabletSetting = 0;
constexpr int GridFontSetting = 30;
constexpr int PartnerSetting = 25;
constexpr int TabletMenu = 4;
constexpr int PopUpMenu = 7;

enum class LineKind {
    Switch,        // chkLiveSettings(index)
    Text,          // txtLiveSettings(index)
    Password,      // txtLiveSettings(index), kept in the secret store
    Floor,         // pctFloors(0) Tag
    GridColor,     // lblColor(index) background
    PlayerStat,    // chkPlayerStats(index)
    Players,       // cmbPlayers text
    PhotoFormat,   // cmbPhotoFormat(index) text
    ScoringMode,   // cmbScoringModes text
    StreamLink,    // lblPartnerLink caption
    LiveTextColor  // chkLiveSettings(47) text colour
};

struct PrefsLine {
    LineKind kind;
    int index;
};

void addRange(std::vector<PrefsLine>& lines, LineKind kind, int first, int last) {
    for (int i = first; i <= last; ++i)
        lines.push_back({kind, i});
}

// Line n of the file is element n - 1.
const std::vector<PrefsLine>& prefsFileLayout() {
    static const std::vector<PrefsLine> layout = [] {
        std::vector<PrefsLine> l;
        addRange(l, LineKind::Switch, 0, 47);
        addRange(l, LineKind::Text, 0, 17);
        l.push_back({LineKind::Password, 18});
        addRange(l, LineKind::Text, 19, 20);
        l.push_back({LineKind::Password, 21});
        addRange(l, LineKind::Text, 22, 25);
        addRange(l, LineKind::Switch, 48, 55);
        addRange(l, LineKind::Text, 26, 29);
        addRange(l, LineKind::Switch, 56, 58);
        l.push_back({LineKind::Floor, 0});
        addRange(l, LineKind::GridColor, 1, 7);
        l.push_back({LineKind::Text, 30});
        addRange(l, LineKind::Switch, 59, 64);
        addRange(l, LineKind::PlayerStat, 0, 5);
        l.push_back({LineKind::Players, 0});
        addRange(l, LineKind::Switch, 65, 78);
        addRange(l, LineKind::PhotoFormat, 0, 1);
        l.push_back({LineKind::Switch, 79});
        l.push_back({LineKind::ScoringMode, 0});
        l.push_back({LineKind::StreamLink, 0});
        addRange(l, LineKind::Switch, 80, 83);
        addRange(l, LineKind::Switch, 85, 88);
        l.push_back({LineKind::Switch, 92});
        l.push_back({LineKind::LiveTextColor, 0});
        l.push_back({LineKind::Switch, 94});
        return l;
    }();
    return layout;
}

// The secret store is per user, so the data folder tells one team folder's passwords from another's.
std::string passwordKey(int index) {
    return std::string("clock.clk password ") + std::to_string(index) + " " + team().DataDir;
}

// A team is open when its file name has an extension; the base name is set again from it.
bool settleTeamBase() {
    TeamState& t = team();
    const std::size_t dot = t.TeamFile.find('.');
    if (dot == std::string::npos) return false;
    t.TeamBase = t.TeamFile.substr(0, dot);
    return true;
}

int16_t switchValue(const std::string& line) { return rt::cint(rt::val(line)); }

// Only RGB values and system colours are colours; anything else the label refuses.
rt::Color colorValue(const std::string& line) {
    const rt::Color color = rt::fromLong(rt::clng(rt::val(line)));
    if ((color & 0xFF000000u) != 0 && !rt::isSystemColor(color)) rt::raise(rt::ErrInvalidPropertyValue);
    return color;
}

std::string printForm(int32_t value) { return rt::str(value) + " "; }

std::string readPassword(int index, const std::string& line) {
    if (line != PasswordMarker) return line;  // an older file's plain password, moved on the next save
    std::string password;
    rt::ResumeNext()([&] { password = sys::getSecret(passwordKey(index)); });
    return password;
}

// Puts one line's value into its member; a value the member refuses raises.
void applyLine(FrmPrefs& f, const PrefsLine& l, const std::string& line) {
    switch (l.kind) {
        case LineKind::Switch: f.chkLiveSettings[l.index].setValue(switchValue(line)); break;
        case LineKind::Text: f.txtLiveSettings[l.index].setText(line); break;
        case LineKind::Password: f.txtLiveSettings[l.index].setText(readPassword(l.index, line)); break;
        case LineKind::Floor: f.pctFloors[0].setTag(std::to_string(rt::cint(rt::val(line)))); break;
        case LineKind::GridColor: f.lblColor[l.index].setBackColor(colorValue(line)); break;
        case LineKind::PlayerStat: f.chkPlayerStats[l.index].setValue(switchValue(line)); break;
        case LineKind::Players: f.cmbPlayers.setText(line); break;
        case LineKind::PhotoFormat: f.cmbPhotoFormat[l.index].setText(line); break;
        case LineKind::ScoringMode: f.cmbScoringModes.setText(line); break;
        case LineKind::StreamLink: f.lblPartnerLink.setCaption(line); break;
        case LineKind::LiveTextColor:
            f.chkLiveSettings[LiveOutputSetting].setForeColor(rt::fromLong(rt::clngText(line)));
            break;
    }
}

std::string lineText(FrmPrefs& f, const PrefsLine& l) {
    switch (l.kind) {
        case LineKind::Switch: return printForm(f.chkLiveSettings[l.index].value());
        case LineKind::Text: return f.txtLiveSettings[l.index].text();
        case LineKind::Password:
            return f.txtLiveSettings[l.index].text().empty() ? std::string() : std::string(PasswordMarker);
        case LineKind::Floor: return f.pctFloors[0].tag();
        case LineKind::GridColor: return printForm(rt::toLong(f.lblColor[l.index].backColor()));
        case LineKind::PlayerStat: return printForm(f.chkPlayerStats[l.index].value());
        case LineKind::Players: return f.cmbPlayers.text();
        case LineKind::PhotoFormat: return f.cmbPhotoFormat[l.index].text();
        case LineKind::ScoringMode: return f.cmbScoringModes.text();
        case LineKind::StreamLink: {
            const std::string& link = f.lblPartnerLink.caption();
            return link == NoStreamLink ? std::string() : link;
        }
        case LineKind::LiveTextColor:
            return printForm(rt::toLong(f.chkLiveSettings[LiveOutputSetting].foreColor()));
    }
    return {};
}

// Reads lines first..last into their members; false when the file ended or a value was refused.
bool readLines(FrmPrefs& f, int file, int first, int last) {
    const std::vector<PrefsLine>& layout = prefsFileLayout();
    for (int n = first; n <= last; ++n) {
        try {
            if (files::eof(file)) return false;
            applyLine(f, layout[static_cast<std::size_t>(n - 1)], files::lineInput(file));
        } catch (const rt::Error&) {
            rt::recordCurrentError();
            return false;
        }
    }
    return true;
}

std::string newFeaturesText() {
    return "New Features!\r\rNew Scorebug for displaying scores and stats in your streaming videos. (See "
           "Prefs)\r\rYou can now choose from 10 different scoring modes from Basic to Expert. [default is "
           "Expert mode]\r\rSee [Prefs][Display/Scoring Modes] to select\r\rAlso: Putbacks will now be "
           "automatically marked on the floor behind the ridazi speeding up data entry.  This feature is "
           "turned [ON] by default.  If you want to enter the putback location, click the spot on the floor "
           "first, then click the [P] Made or [P] Missed buttons.  See Prefs: AutoComplete to turn this "
           "option off.";
}

// The tablet switch and the game window's "Tablet Mode" item follow the stored tablet mode.
void mirrorTabletMode(FrmPrefs& f) {
    const int tablet = f.chkLiveSettings[TabletSetting].value();
    rt::ResumeNext step;
    step([&] { f.chkTablet.setValue(tablet); });
    step([&] { frmGames->mnuGameMode[TabletMenu].setChecked(tablet != 0); });
}

// Reads the file into the record. Returns whether the newer settings were missing (the file ends,
// or a value is refused, after its first 75 lines).
bool readPrefsFile(FrmPrefs& f) {
    int file = 0;
    try {
        file = files::freeFile();
        files::open(team().DataDir + PrefsFileName, files::Mode::Input, file);
    } catch (const rt::Error&) {
        rt::recordCurrentError();
        return false;
    }
    files::FileCloser closer(file);
    if (!readLines(f, file, 1, FirstBlockEnd - 1)) return false;
    mirrorTabletMode(f);
    if (!readLines(f, file, FirstBlockEnd, FirstBlockEnd)) return false;
    return !readLines(f, file, FirstBlockEnd + 1, PrefsFileLines);
}

const std::array<std::string_view, 14>& liveOutputTargets() {
    static const std::array<std::string_view, 14> targets = {
        "Vornel LIVE",   "Vornel API",      "Vornel/Scorebar",      "Vornel/XML",   "StatBroadcast LIVE",
        "StatBroadcast", "Local File XML",  "Local File XML (org)", "XML/Scorebar", "ZarvoDrive XML",
        "HTML/XML",      "Local File HTML", "Scorebar Update",      "Sportzcast"};
    return targets;
}

void chooseLiveOutputTarget(FrmPrefs& f) {
    for (std::string_view target : liveOutputTargets())
        f.cmbPartners.addItem(std::string(target));
    const int16_t chosen = rt::cint(rt::val(f.txtLiveSettings[PartnerSetting].text()));
    if (chosen < static_cast<int>(liveOutputTargets().size())) f.cmbPartners.setListIndex(chosen);
}

void copyGridLook(FrmPrefs& f) {
    FrmGames& g = *frmGames;
    rt::ResumeNext step;
    for (int swatch : {EventsSwatch, FirstStatsSwatch, SecondStatsSwatch, CodesSwatch, FontSwatch})
        step([&] { applyGridSwatch(f, g, swatch); });
    step([&] { applyGridFontSize(g, rt::val(f.txtLiveSettings[GridFontSetting].text())); });
}

void askAboutQuickClick(FrmPrefs& f) {
    if (f.chkLiveSettings[QuickClickSetting].value() != forms::vbChecked) return;
    const std::string text =
        "The setting [for +1 to any stat box you click] is set to [ON] in the preferences.  This can lead to "
        "stat keeping errors if you are not careful when adjusting stats.  We recommend you turn this "
        "feature "
        "off.\r\rDo you want to leave this option on?";
    if (forms::msgBox(text, forms::vbYesNo, "Quick Click is ON") == forms::vbNo)
        f.chkLiveSettings[QuickClickSetting].setValue(forms::vbUnchecked);
}

// Keeps or forgets each password in the secret store, so that the file never holds one.
void keepPasswords(FrmPrefs& f) {
    for (const PrefsLine& l : prefsFileLayout()) {
        if (l.kind != LineKind::Password) continue;
        const std::string& password = f.txtLiveSettings[l.index].text();
        if (password.empty())
            sys::deleteSecret(passwordKey(l.index));
        else
            sys::saveSecret(passwordKey(l.index), password);
    }
}

std::string prefsFileText(FrmPrefs& f) {
    std::string text;
    for (const PrefsLine& l : prefsFileLayout())
        text += lineText(f, l) + "\r\n";
    return text;
}

}  // namespace

FrmPrefs::LoadingSettingsScope::LoadingSettingsScope(FrmPrefs& prefs) : prefs_(prefs) {
    prefs_.LoadingSettings = true;
}

FrmPrefs::LoadingSettingsScope::~LoadingSettingsScope() { prefs_.LoadingSettings = false; }

void FrmPrefs::LoadPrefsFile() {
    bool newFeatures = false;
    {
        LoadingSettingsScope loading(*this);
        if (settleTeamBase()) newFeatures = readPrefsFile(*this);
        if (newFeatures) rt::ResumeNext()([] { forms::msgBox(newFeaturesText(), forms::vbOKOnly); });
        rt::ResumeNext step;
        step([&] { chooseLiveOutputTarget(*this); });
        step([&] { pctFloors_Click(rt::cint(rt::val(pctFloors[0].tag()))); });
        step([&] { copyGridLook(*this); });
        step([&] {
            frmGames->mnuFirstGame[PopUpMenu].setChecked(chkLiveSettings[PopUpForNewGames].value() != 0);
        });
    }
    // The scorer's answer is a change of his own, with its usual effects.
    rt::ResumeNext()([&] { askAboutQuickClick(*this); });
}

void FrmPrefs::SavePrefsFile() {
    if (!settleTeamBase()) return;
    try {
        keepPasswords(*this);
        files::writeFileAtomic(team().DataDir + PrefsFileName, prefsFileText(*this));
    } catch (const rt::Error& error) {
        // The previous file stays whole; the window unloads all the same.
        int16_t number = static_cast<int16_t>(error.number());
        ReportError(number);
    }
}
