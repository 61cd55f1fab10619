#pragma once
// The program's own message windows: Message (long texts, with an acceptance mode that records
// the answer in the web site window) and its plain stand-by Message2. ShowMessageWindow raises
// what loading Message raises; a failure to show it falls back to Message2 silently.
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

#include <cstdint>
#include <string>

class FrmMessage : public forms::Form {
public:
    static constexpr const char* Name = "Message";
    forms::TextBox Box{this, "Box"};
    forms::CommandButton OKButton{this, "OKButton"};
    forms::CommandButton CancelButton{this, "CancelButton"};
    forms::CheckBox Check1{this, "Check1"};
    forms::ControlArray<forms::Label> lblTrain{this, "lblTrain"};

    FrmMessage();

    void Form_Resize();
    void OKButton_Click();
    void CancelButton_Click();
    void Check1_Click();
    void lblTrain_Click(int index);
    void lblTrain_MouseMove(int index, int button, int shift, float x, float y);
};

class FrmMessage2 : public forms::Form {
public:
    static constexpr const char* Name = "Message2";
    forms::TextBox Box{this, "Box"};
    forms::CommandButton OKButton{this, "OKButton"};
    forms::CommandButton CancelButton{this, "CancelButton"};

    FrmMessage2();

    void Form_Resize();
    void OKButton_Click();
};

inline forms::FormRef<FrmMessage> Message;
inline forms::FormRef<FrmMessage2> Message2;

// mode 2: modal, with "I Accept" and Cancel, OK only once accepted; any other mode: modeless, OK.
void ShowMessageWindow(const std::string& text, int16_t mode, const std::string& title);

// Each CR becomes CR LF (a CR already followed by LF so gives CR LF LF).
std::string messageDisplayText(const std::string& text);

// The address a training link opens (0 videos, 1 guides, 2 setting up a tablet as a second display).
std::string trainingLinkAddress(int index);
