#pragma once
// The efficiency formula editor: the 62 weights of the efficiency sum and its two divide options,
// kept in MvpWeights and mvp.dat. Loading reads mvp.dat (the "Tendex" preset when it is missing
// or short); a close that is not a cancel writes it whole, and only a written file changes the
// weights in effect. Handlers never raise: a failed load or save is silent.
#include "core/mvp_file.h"
#include "platform/forms/check3d.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The buttons of the Command1 row.
enum MvpCommand { MvpSave = 0, MvpTendex = 1, MvpCancel = 2, MvpAbcd = 3, MvpNovarel = 4 };

class FrmMVP : public forms::Form {
public:
    static constexpr const char* Name = "frmMVP";
    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::Label> lblOptStats{this, "lblOptStats"};
    forms::ControlArray<forms::TextBox> txtRunsGiven{this, "txtRunsGiven"};
    forms::ControlArray<forms::VScrollBar> vscrollRunsGiven{this, "vscrollRunsGiven"};
    forms::Check3D chkDividebyGames{this, "chkDividebyGames"};
    forms::Check3D chkDividebyMin{this, "chkDividebyMin"};
    forms::Label lblBrisktally{this, "lblBrisktally"};
    forms::ControlArray<forms::CommandButton> Command1{this, "Command1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};

    FrmMVP();

    void Form_Load();
    void Form_Unload(int& cancel);
    void Command1_Click(int index);
    void chkDividebyMin_Click(int value);
    void chkDividebyGames_Click(int value);
    void txtRunsGiven_MouseMove(int index, int button, int shift, float x, float y);
    void txtRunsGiven_KeyUp(int index, int& keyCode, int shift);
    void vscrollRunsGiven_Change(int index);

private:
    void designRows();
    void designButtons();
    void applyPreset(MvpPreset preset);
    void save();

    int spinBox_ = 0;  // the box the spin bar stands beside
};

inline forms::FormRef<FrmMVP> frmMVP;
