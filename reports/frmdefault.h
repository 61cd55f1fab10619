#pragma once
// "Define Your Own Stats": edits one text file and writes it back on Save, to the path in the
// window's caption. With PanelTextBox shown it holds the whole file in TextBox; otherwise the eight
// boxes txtStat1(1..8) hold the team's user stat captions, which Save also puts on the game window.
// The caller loads, fills, shows (or presses Save) and unloads it. A failed write is reported
// through ReportError and leaves the window open.
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"
#include "platform/forms/panel3d.h"
#include "platform/forms/text_box.h"

#include <string>
#include <vector>

// The buttons of cmdOk.
enum DefaultCommand { DefaultSave = 1, DefaultCancel = 2, DefaultReset = 3 };

class FrmDefault : public forms::Form {
public:
    static constexpr const char* Name = "frmDefault";
    forms::Panel3D Panel3D1{this, "Panel3D1"};
    forms::ControlArray<forms::Label> lblStat{this, "lblStat"};
    forms::ControlArray<forms::TextBox> txtStat1{this, "txtStat1"};
    forms::ControlArray<forms::Label> lblGuide{this, "lblGuide"};
    forms::Label Label13{this, "Label13"};
    forms::Label Label16{this, "Label16"};
    forms::ControlArray<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Panel3D PanelTextBox{this, "PanelTextBox"};
    forms::TextBox TextBox{this, "TextBox"};

    FrmDefault();

    void cmdOK_Click(int index);
    void Form_Resize();
    void Label16_Click();

private:
    void saveText();
    void saveUserStats();
    void resetHeadings();
};

inline forms::FormRef<FrmDefault> frmDefault;

// The lines Save writes for a text: cut at each CR, the LF after it skipped; a text ending in
// CR LF gets no empty last line and an empty text is one empty line.
std::vector<std::string> textLines(const std::string& text);

// Where line k (1 to 8) of the user stat file shows on the game window: the index of its
// lblUserDef, or -1 for line 3, which is lblWeather.
int userDefLabelOfLine(int line);
