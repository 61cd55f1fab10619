#pragma once
// "Confirm Team File Replace": the modal question that a restored or backed-up team file would
// replace an existing one (Yes/No in the Tag of Command1(0)), and, with pctTallmark shown, the
// player action question of the game imports (the index in the Tag of cmdPlayerReplace(0)).
// The buttons hide the window; callers read the Tag after the modal showing returns.
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"

// The Tag of Command1(0) after "No".
inline constexpr const char* kReplaceRefused = "Cancel";

class FrmConfirmReplace : public forms::Form {
public:
    static constexpr const char* Name = "frmConfirmReplace";
    forms::ControlArray<forms::Label> lblHeading{this, "lblHeading"};
    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::Label> lblPath{this, "lblPath"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label4{this, "Label4"};
    forms::ControlArray<forms::CommandButton> Command1{this, "Command1"};
    forms::PictureBox pctTallmark{this, "pctTallmark"};
    forms::Label lblReplace{this, "lblReplace"};
    forms::ControlArray<forms::CommandButton> cmdPlayerReplace{this, "cmdPlayerReplace"};
    forms::Label lblStatus{this, "lblStatus"};

    FrmConfirmReplace();

    void Form_Load();
    void Command1_Click(int index);
    void cmdPlayerReplace_Click(int index);
    void cmdPlayerReplace_MouseMove(int index, int button, int shift, float x, float y);
};

inline forms::FormRef<FrmConfirmReplace> frmConfirmReplace;

// What the player action buttons explain while the pointer is over them ("" outside 0-3).
std::string playerActionHint(int index);
