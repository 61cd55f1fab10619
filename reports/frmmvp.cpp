#include "reports/frmmvp.h"

#include "console/console_state.h"
#include "core/mvp_state.h"
#include "core/stat_state.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/forms/keys.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "shell/report_error.h"

#include <utility>

namespace {

constexpr std::array<int, 16> LeftColumn = {1, 2, 3, 4, 5, 6, 7, 21, 22, 8, 9, 10, 11, 12, 13, 59};
constexpr std::array<int, 17> RightColumn = {58, 57, 56, 55, 54, 53, 32, 52, 50,
                                             49, 48, 47, 46, 45, 44, 43, 42};

// The attempt columns weigh the misses.
constexpr std::array<std::pair<int, const char*>, 4> MissedRows = {{{4, "2pt Shots Missed"},
                                                                    {6, "3pt Shots Missed"},
                                                                    {21, "Field Goals Missed"},
                                                                    {8, "Free Throws Missed"}}};

constexpr int RowTop = 600;
constexpr int RowHeight = 300;

}  // namespace

FrmMVP::FrmMVP() : Form(Name) {
    setCaption("Efficiency Calculation");
    setBorderStyle(3);
    setMinButton(false);
    setMaxButton(false);
    move(0, 0, 7200, 8100);
    Label1.setCaption("Customize Your Efficiency Calculation");
    Label1.move(120, 120, 6840, 300);
    designRows();
    designButtons();
    FORMS_ON_FORM(Load);
    FORMS_ON_FORM(Unload);
    FORMS_ON(Command1, Click);
    FORMS_ON(chkDividebyMin, Click);
    FORMS_ON(chkDividebyGames, Click);
    FORMS_ON(txtRunsGiven, MouseMove);
    FORMS_ON(txtRunsGiven, KeyUp);
    FORMS_ON(vscrollRunsGiven, Change);
}

void FrmMVP::designRows() {
    for (int i = 0; i <= MvpWeightCount; ++i) {
        lblOptStats.create(i).setCaption("( )");
        txtRunsGiven.create(i).setVisible(false);
        lblOptStats[i].setVisible(false);
    }
    for (const auto& [column, caption] : MissedRows)
        lblOptStats[column].setCaption(caption);
    auto showRow = [this](int column, int left, int row) {
        lblOptStats[column].move(left, RowTop + RowHeight * row, 2340, 255);
        lblOptStats[column].setVisible(true);
        txtRunsGiven[column].move(left + 2400, RowTop + RowHeight * row, 720, 285);
        txtRunsGiven[column].setVisible(true);
    };
    for (std::size_t r = 0; r < LeftColumn.size(); ++r)
        showRow(LeftColumn[r], 120, static_cast<int>(r));
    for (std::size_t r = 0; r < RightColumn.size(); ++r)
        showRow(RightColumn[r], 3600, static_cast<int>(r));
    forms::VScrollBar& spin = vscrollRunsGiven.create(0);
    spin.move(0, 0, 255, 285);
    // A spin bar: 1 at the top, -1 at the bottom, resting at 0.
    spin.setMin(1);
    spin.setMax(-1);
    spin.setValue(0);
    spin.setVisible(false);
    const int below = RowTop + RowHeight * static_cast<int>(LeftColumn.size());
    chkDividebyGames.setCaption("Divide by Games");
    chkDividebyGames.move(120, below + 60, 3000, 255);
    chkDividebyMin.setCaption("Divide by Min Played");
    chkDividebyMin.move(120, below + 360, 3000, 255);
    lblBrisktally.setCaption(
        "Note: To set the efficiency for the entire league you must open a team in Vere Vavov and use the "
        "[Team "
        "Website][Set League Defauts] option. Set efficiency in ruva score, set current league, turn off [x] "
        "Sync Ruva Stats and Press Upload. Admin Only");
    lblBrisktally.setWordWrap(true);
    lblBrisktally.move(120, RowTop + RowHeight * 10, 3120, RowHeight * 6 + 660);
    lblBrisktally.setVisible(false);
}

void FrmMVP::designButtons() {
    struct Button {
        MvpCommand index;
        const char* caption;
        const char* hover;
    };
    constexpr Button buttons[] = {{MvpNovarel, "Novarel", "ZarvoStats Default"},
                                  {MvpTendex, "Tendex", "Set Tendex"},
                                  {MvpAbcd, "ABCD", "Camp Rating"},
                                  {MvpSave, "Save", ""},
                                  {MvpCancel, "Cancel", ""}};
    const int top = RowTop + RowHeight * static_cast<int>(RightColumn.size()) + 240;
    int left = 120;
    for (const Button& b : buttons) {
        forms::CommandButton& button = Command1.create(b.index);
        button.setCaption(b.caption);
        button.setToolTipText(b.hover);
        button.move(left, top, 1260, 375);
        left += 1380;
    }
    Label2.setCaption("TENDEX (default) = PTs Made + Tot Rebound+ Ast+ Blocks+ Steals ");
    Label2.move(120, top + 480, 6840, 255);
    Label3.setCaption("- Missed Shots - Turnovers - Missed Free Throws");
    Label3.move(120, top + 720, 6840, 255);
}

void FrmMVP::Form_Load() {
    rt::ResumeNext step;
    for (int i = 1; i <= MvpWeightCount; ++i)
        step([&] { lblOptStats[i].setCaption(stats().StatDefs(i, StatDescription)); });
    for (const auto& [column, caption] : MissedRows)
        lblOptStats[column].setCaption(caption);

    // A missing or short file shows the preset; the weights in effect stay until a kept close.
    const std::optional<MvpFile> file = readMvpFile();
    if (!file) {
        applyPreset(MvpPreset::Tendex);
        return;
    }
    MvpState& state = mvp();
    for (int i = 1; i <= MvpWeightCount; ++i) {
        const std::string& text = file->weights[static_cast<std::size_t>(i)];
        txtRunsGiven[i].setText(text);
        state.MvpWeights[static_cast<std::size_t>(i)] = rt::val(text);
    }
    if (file->divideByMinutes) {
        state.EffDivideByMin = *file->divideByMinutes;
        chkDividebyMin.setValue(mvpOptionOn(state.EffDivideByMin));
    }
    if (file->divideByGames) {
        state.EffDivideByGames = *file->divideByGames;
        chkDividebyGames.setValue(mvpOptionOn(state.EffDivideByGames));
    }
}

void FrmMVP::applyPreset(MvpPreset preset) {
    const auto texts = mvpPreset(preset, consoleState().ConsoleActive != 0);
    for (int i = 1; i <= MvpWeightCount; ++i)
        txtRunsGiven[i].setText(texts[static_cast<std::size_t>(i)]);
}

void FrmMVP::Command1_Click(int index) {
    switch (index) {
        case MvpSave: unload(); break;
        case MvpCancel:
            Command1[MvpSave].setTag("Cancel");
            unload();
            break;
        case MvpTendex: applyPreset(MvpPreset::Tendex); break;
        case MvpAbcd: applyPreset(MvpPreset::Abcd); break;
        case MvpNovarel: applyPreset(MvpPreset::Novarel); break;
        default: break;
    }
}

void FrmMVP::Form_Unload(int& /*cancel*/) {
    if (Command1[MvpSave].tag() == "Cancel") return;
    save();
}

// The file is replaced whole or not at all: a failed write keeps the old file and the weights in
// effect, and the user is told that the save did not happen.
void FrmMVP::save() {
    std::array<std::string, MvpWeightCount + 1> texts;
    for (int i = 1; i <= MvpWeightCount; ++i)
        texts[static_cast<std::size_t>(i)] = txtRunsGiven[i].text();
    MvpState& state = mvp();
    try {
        files::writeFileAtomic(MvpWeightsFile,
                               mvpFileText(texts, state.EffDivideByMin, state.EffDivideByGames));
    } catch (const rt::Error&) {
        rt::recordCurrentError();
        auto number = static_cast<int16_t>(rt::Err().number);
        ReportError(number);
        return;
    }
    for (int i = 1; i <= MvpWeightCount; ++i)
        state.MvpWeights[static_cast<std::size_t>(i)] = rt::val(texts[static_cast<std::size_t>(i)]);
}

void FrmMVP::chkDividebyMin_Click(int value) { mvp().EffDivideByMin = value != 0 ? "True" : "False"; }

void FrmMVP::chkDividebyGames_Click(int value) { mvp().EffDivideByGames = value != 0 ? "True" : "False"; }

void FrmMVP::txtRunsGiven_MouseMove(int index, int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {
    forms::TextBox& box = txtRunsGiven[index];
    forms::VScrollBar& spin = vscrollRunsGiven[0];
    spin.move(box.left() + box.width(), box.top(), spin.width(), box.height());
    spin.setVisible(true);
    spinBox_ = index;
}

void FrmMVP::txtRunsGiven_KeyUp(int /*index*/, int& keyCode, int /*shift*/) {
    if (keyCode == forms::vbKeyUp) vscrollRunsGiven[0].setValue(1);
    if (keyCode == forms::vbKeyDown) vscrollRunsGiven[0].setValue(-1);
}

// The upper arrow (value 1) adds 1, the lower (-1) subtracts 1; the bar then rests at 0 again.
void FrmMVP::vscrollRunsGiven_Change(int /*index*/) {
    forms::VScrollBar& spin = vscrollRunsGiven[0];
    const int step = spin.value();
    if (step == 0) return;
    forms::TextBox& box = txtRunsGiven[spinBox_];
    box.setText(rt::cstrLeadingZero(rt::val(box.text()) + step));
    spin.setValue(0);
}
