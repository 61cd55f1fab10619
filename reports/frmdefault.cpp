#include "reports/frmdefault.h"

#include "game/frmgames.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/forms/design.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/sys/launcher.h"
#include "shell/report_error.h"

#include <array>
#include <cstdint>

namespace {

// The window is built for its resize rules: the panel fills it, the text box the panel, the
// buttons sit on the panel's bottom edge.
constexpr int FormWidth = 7800, FormHeight = 5100;
constexpr int PanelWidth = FormWidth - 200, PanelHeight = FormHeight - 500;
constexpr int RowTop = 150, RowPitch = 420, RowHeight = 315;
constexpr int LabelLeft = 120, LabelWidth = 2640;
constexpr int BoxLeft = 2820, BoxWidth = 1680;
constexpr int GuideLeft = 4620, GuideWidth = 2880;
constexpr int ButtonWidth = 1080, ButtonHeight = 375, ButtonGap = 120;
constexpr int ButtonTop = PanelHeight - ButtonHeight - 100;
constexpr int UserStatLines = 8;

// Beside box k: what the line means, and the usual captions where there are some.
constexpr std::array<const char*, UserStatLines + 1> LineLabels = {"",
                                                                   "User defined Turnover",
                                                                   "User defined Player Stat 2",
                                                                   "User defined game stat 1",
                                                                   "User defined Player Stat 3",
                                                                   "User defined Player Stat 4",
                                                                   "User defined Player Stat 5",
                                                                   "User defined Player Stat 6",
                                                                   "User defined Player Stat 7"};
constexpr std::array<const char*, UserStatLines + 1> LineGuides = {"",
                                                                   "",
                                                                   "Tech or MLayup",
                                                                   "",
                                                                   "Layup or Games (for career stats)",
                                                                   "Dunk or End (for the play breakdown)",
                                                                   "TieUp (for the possession arrow)",
                                                                   "PB+ for put backs made",
                                                                   "PB- for put backs missed"};
constexpr const char* DefaultsBlue = "&H00FF0000&";

// Where Save puts line k (1 to 8) on the game window: lblUserDef(index), or lblWeather for -1.
constexpr std::array<int, UserStatLines + 1> GameCaptionOfLine = {0, 3, 2, -1, 1, 4, 5, 6, 7};

constexpr const char* ResetQuestion =
    "Are you sure you want to reset the headings file to the factory defaults ?";
constexpr const char* HeadingsFileName = "headings.inf";
// The system's on-screen keyboard.
constexpr const char* OnScreenKeyboard = "onboard";

forms::DesignTable frmDefaultDesign() {
    forms::DesignTable t;
    t.push_back({"Panel3D1", -1, 90, 45, PanelWidth, PanelHeight, {}, {{"BevelOuter", "0"}}});
    for (int k = 1; k <= UserStatLines; ++k) {
        const int top = RowTop + (k - 1) * RowPitch;
        t.push_back({"lblStat",
                     k,
                     LabelLeft,
                     top + 30,
                     LabelWidth,
                     RowHeight,
                     "Panel3D1",
                     {{"Caption", LineLabels[k]}, {"Alignment", "1"}}});
        t.push_back({"txtStat1", k, BoxLeft, top, BoxWidth, RowHeight, "Panel3D1"});
        if (*LineGuides[k])
            t.push_back({"lblGuide",
                         k,
                         GuideLeft,
                         top + 30,
                         GuideWidth,
                         RowHeight,
                         "Panel3D1",
                         {{"Caption", LineGuides[k]}, {"ForeColor", DefaultsBlue}}});
    }
    t.push_back({"Label13",
                 -1,
                 LabelLeft,
                 ButtonTop,
                 2880,
                 ButtonHeight,
                 "Panel3D1",
                 {{"Caption", "Blue Text indicates ZarvoStats defaults"},
                  {"ForeColor", DefaultsBlue},
                  {"Visible", "False"}}});
    t.push_back({"Label16", -1, 3120, ButtonTop + 60, 480, 255, "Panel3D1", {{"Caption", "ABC"}}});
    constexpr std::array<const char*, 4> captions = {"", "&Save", "&Cancel", "&Reset"};
    for (int i = DefaultSave; i <= DefaultReset; ++i)
        t.push_back({"cmdOk",
                     i,
                     3840 + (i - 1) * (ButtonWidth + ButtonGap),
                     ButtonTop,
                     ButtonWidth,
                     ButtonHeight,
                     "Panel3D1",
                     {{"Caption", captions[i]}, {"Visible", i == DefaultReset ? "False" : "True"}}});
    t.push_back({"PanelTextBox",
                 -1,
                 45,
                 45,
                 PanelWidth - 110,
                 PanelHeight - 600,
                 "Panel3D1",
                 {{"BevelOuter", "1"}, {"Visible", "False"}}});
    t.push_back({"TextBox",
                 -1,
                 50,
                 25,
                 PanelWidth - 200,
                 PanelHeight - 650,
                 "PanelTextBox",
                 {{"MultiLine", "True"}, {"ScrollBars", "3"}}});
    return t;
}

// Writes the lines to the file, each ended by CR LF; on failure the file is closed and the
// error goes to ReportError, and false comes back.
bool writeLines(const std::string& path, const std::vector<std::string>& lines) {
    const int n = files::freeFile();
    try {
        files::open(path, files::Mode::Output, n);
        for (const std::string& line : lines)
            files::print(n, line);
        files::close(n);
        return true;
    } catch (const rt::Error& e) {
        try {
            files::close(n);
        } catch (const rt::Error&) {
        }
        int16_t number = static_cast<int16_t>(e.number());
        ReportError(number);
        return false;
    }
}

}  // namespace

std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    do {
        const std::size_t cr = text.find('\r', start);
        if (cr == std::string::npos) {
            lines.push_back(text.substr(start));
            start = text.size() + 1;
        } else {
            lines.push_back(text.substr(start, cr - start));
            start = cr + 2;
        }
    } while (start < text.size());
    return lines;
}

int userDefLabelOfLine(int line) { return GameCaptionOfLine.at(static_cast<std::size_t>(line)); }

FrmDefault::FrmDefault() : Form(Name) {
    setCaption("Define Your Own Stats");
    move(0, 0, FormWidth, FormHeight);
    forms::applyDesign(*this, frmDefaultDesign());
    // In text mode the text panel covers the user stat rows, which are created after it.
    PanelTextBox.zOrder(0);
    forms::wire(cmdOk, &forms::ElementOfT<decltype(cmdOk)>::Click, [this](int index) { cmdOK_Click(index); });
    FORMS_ON_FORM(Resize);
    FORMS_ON(Label16, Click);
}

void FrmDefault::cmdOK_Click(int index) {
    switch (index) {
        case DefaultSave:
            if (PanelTextBox.visible())
                saveText();
            else
                saveUserStats();
            break;
        case DefaultCancel: unload(); break;
        case DefaultReset: resetHeadings(); break;
        default: break;
    }
}

void FrmDefault::saveText() {
    if (writeLines(caption(), textLines(TextBox.text()))) unload();
}

void FrmDefault::saveUserStats() {
    std::vector<std::string> lines;
    for (int k = 1; k <= UserStatLines; ++k)
        lines.push_back(txtStat1[k].text());
    if (!writeLines(caption(), lines)) return;
    FrmGames& games = frmGames.get();
    for (int k = 1; k <= UserStatLines; ++k) {
        const int label = userDefLabelOfLine(k);
        const std::string& line = lines[static_cast<std::size_t>(k - 1)];
        if (label < 0)
            games.lblWeather.setCaption(line);
        else
            games.lblUserDef[label].setCaption(line);
    }
    unload();
}

// The factory headings come back when the stat columns next find the file missing.
void FrmDefault::resetHeadings() {
    if (forms::msgBox(ResetQuestion, forms::vbOKCancel) != forms::vbOK) return;
    rt::ResumeNext step;
    step([] {
        if (files::exists(HeadingsFileName)) files::kill(HeadingsFileName);
    });
    unload();
}

void FrmDefault::Form_Resize() {
    rt::ResumeNext step;
    step([&] {
        Panel3D1.setWidth(width() - 200);
        Panel3D1.setHeight(height() - 500);
    });
    step([&] {
        TextBox.setLeft(50);
        TextBox.setWidth(Panel3D1.width() - 200);
        TextBox.setHeight(Panel3D1.height() - 650);
    });
    step([&] {
        PanelTextBox.setHeight(TextBox.height() + 50);
        PanelTextBox.setWidth(TextBox.width() + 90);
    });
    for (int i = DefaultSave; i <= DefaultReset; ++i)
        step([&] { cmdOk[i].setTop(Panel3D1.height() - cmdOk[i].height() - 100); });
    step([&] { Label13.setTop(cmdOk[DefaultSave].top()); });
}

void FrmDefault::Label16_Click() {
    rt::ResumeNext step;
    step([] { sys::run(OnScreenKeyboard, {}); });
}
