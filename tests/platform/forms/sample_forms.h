#pragma once
// Small windows written the way the product's windows are: controls as members, design values
// in the constructor, handlers wired with FORMS_ON and named as the original.
#include "forms_test_support.h"
#include "platform/forms/check3d.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/option3d.h"
#include "platform/forms/option_button.h"
#include "platform/forms/ribbon_button.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

namespace formstest {

class FrmSample : public forms::Form {
public:
    forms::Menu mnuFile{this, "mnuFile"};
    forms::Menu mnuFileSave{this, "mnuFileSave"};
    forms::Label lblStatus{this, "lblStatus"};
    forms::TextBox txtName{this, "txtName"};
    forms::CommandButton cmdOk{this, "cmdOk"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};
    forms::CheckBox chkAuto{this, "chkAuto"};
    forms::Frame fraLeft{this, "fraLeft"};
    forms::Frame fraRight{this, "fraRight"};
    forms::ControlArray<forms::OptionButton> optSide{this, "optSide"};
    forms::OptionButton optOther{this, "optOther"};
    forms::ControlArray<forms::Option3D> optSite{this, "optSite"};
    forms::ControlArray<forms::Label> lblHome{this, "lblHome"};
    forms::HScrollBar hsbZoom{this, "hsbZoom"};
    forms::RibbonButton rbnMode{this, "rbnMode"};
    forms::Check3D chkSound{this, "chkSound"};
    forms::Timer tmrClock{this, "tmrClock"};

    static inline int loads = 0;

    FrmSample() : Form("frmSample") {
        setCaption("Sample");
        mnuFile.setCaption("&File");
        mnuFileSave.setCaption("&Save");
        mnuFileSave.setParentMenu(&mnuFile);
        mnuFileSave.setShortcut("Ctrl+S");
        lblStatus.setCaption("Ready");
        txtName.setText("Design");
        cmdOk.setCaption("OK");
        cmdOk.setDefault(true);
        cmdCancel.setCaption("Cancel");
        cmdCancel.setCancel(true);
        optSide.create(0).setContainer(&fraLeft);
        optSide.create(1).setContainer(&fraLeft);
        optSide[0].setValue(true);
        optOther.setContainer(&fraRight);
        for (int i = 0; i < 3; ++i)
            optSite.create(i).setContainer(&fraRight);
        optSite[0].setValue(true);
        lblHome.create(0).setCaption("Home");
        lblHome[0].move(100, 200);
        lblHome.create(1).setCaption("Away");
        tmrClock.setInterval(100);
        tmrClock.setEnabled(false);

        FORMS_ON_FORM(Load);
        FORMS_ON_FORM(Resize);
        FORMS_ON_FORM(QueryUnload);
        FORMS_ON_FORM(Unload);
        FORMS_ON_FORM(KeyDown);
        FORMS_ON_FORM(KeyPress);
        FORMS_ON_FORM(KeyUp);
        FORMS_ON(mnuFileSave, Click);
        FORMS_ON(lblStatus, Change);
        FORMS_ON(txtName, Change);
        FORMS_ON(txtName, KeyDown);
        FORMS_ON(txtName, KeyPress);
        FORMS_ON(txtName, KeyUp);
        FORMS_ON(txtName, GotFocus);
        FORMS_ON(txtName, LostFocus);
        FORMS_ON(cmdOk, Click);
        FORMS_ON(cmdOk, MouseDown);
        FORMS_ON(cmdOk, MouseUp);
        FORMS_ON(cmdOk, GotFocus);
        FORMS_ON(cmdCancel, Click);
        FORMS_ON(chkAuto, Click);
        FORMS_ON(optSide, Click);
        FORMS_ON(optOther, Click);
        FORMS_ON(optSite, Click);
        FORMS_ON(lblHome, Click);
        FORMS_ON(hsbZoom, Change);
        FORMS_ON(hsbZoom, Scroll);
        FORMS_ON(rbnMode, Click);
        FORMS_ON(chkSound, Click);
        FORMS_ON(tmrClock, Timer);
    }

    // Tests put extra behaviour into handlers through these.
    std::function<void()> onTextChange;
    std::function<void(int&)> onKeyPress;
    std::function<void(int&)> onFormKeyPress;
    std::function<void(int&)> onQueryUnload;
    std::function<void(int&)> onUnload;
    std::function<void()> onOk;

    void Form_Load() {
        ++loads;
        logEvent("Form_Load");
    }
    void Form_Resize() { logEvent("Form_Resize"); }
    void Form_QueryUnload(int& cancel, int mode) {
        logEvent("Form_QueryUnload " + std::to_string(mode));
        if (onQueryUnload) onQueryUnload(cancel);
    }
    void Form_Unload(int& cancel) {
        logEvent("Form_Unload");
        if (onUnload) onUnload(cancel);
    }
    void Form_KeyDown(int& keyCode, int) { logEvent("Form_KeyDown " + std::to_string(keyCode)); }
    void Form_KeyPress(int& keyAscii) {
        logEvent("Form_KeyPress " + std::to_string(keyAscii));
        if (onFormKeyPress) onFormKeyPress(keyAscii);
    }
    void Form_KeyUp(int& keyCode, int) { logEvent("Form_KeyUp " + std::to_string(keyCode)); }
    void mnuFileSave_Click() { logEvent("mnuFileSave_Click"); }
    void lblStatus_Change() { logEvent("lblStatus_Change"); }
    void txtName_Change() {
        logEvent("txtName_Change " + txtName.text());
        if (onTextChange) onTextChange();
    }
    void txtName_KeyDown(int& keyCode, int shift) {
        logEvent("txtName_KeyDown " + std::to_string(keyCode) + " " + std::to_string(shift));
    }
    void txtName_KeyPress(int& keyAscii) {
        logEvent("txtName_KeyPress " + std::to_string(keyAscii));
        if (onKeyPress) onKeyPress(keyAscii);
    }
    void txtName_KeyUp(int& keyCode, int) { logEvent("txtName_KeyUp " + std::to_string(keyCode)); }
    void txtName_GotFocus() { logEvent("txtName_GotFocus"); }
    void txtName_LostFocus() { logEvent("txtName_LostFocus"); }
    void cmdOk_Click() {
        logEvent(std::string("cmdOk_Click value=") + (cmdOk.value() ? "True" : "False"));
        if (onOk) onOk();
    }
    void cmdOk_MouseDown(int button, int, float, float) {
        logEvent("cmdOk_MouseDown " + std::to_string(button));
    }
    void cmdOk_MouseUp(int button, int, float, float) { logEvent("cmdOk_MouseUp " + std::to_string(button)); }
    void cmdOk_GotFocus() { logEvent("cmdOk_GotFocus"); }
    void cmdCancel_Click() { logEvent("cmdCancel_Click"); }
    void chkAuto_Click() { logEvent("chkAuto_Click " + std::to_string(chkAuto.value())); }
    void optSide_Click(int index) { logEvent("optSide_Click " + std::to_string(index)); }
    void optOther_Click() { logEvent("optOther_Click"); }
    void optSite_Click(int index, int value) {
        logEvent("optSite_Click " + std::to_string(index) + " " + std::to_string(value));
    }
    void lblHome_Click(int index) { logEvent("lblHome_Click " + std::to_string(index)); }
    void hsbZoom_Change() { logEvent("hsbZoom_Change " + std::to_string(hsbZoom.value())); }
    void hsbZoom_Scroll() { logEvent("hsbZoom_Scroll " + std::to_string(hsbZoom.value())); }
    void rbnMode_Click(int value) { logEvent("rbnMode_Click " + std::to_string(value)); }
    void chkSound_Click(int value) { logEvent("chkSound_Click " + std::to_string(value)); }
    void tmrClock_Timer() { logEvent("tmrClock_Timer"); }
};

// A dialog that answers in its Tag: OK hides it with Tag "", Cancel with Tag "cancel"; Close
// unloads it from its own handler.
class FrmAsk : public forms::Form {
public:
    forms::TextBox txtAnswer{this, "txtAnswer"};
    forms::CommandButton cmdOk{this, "cmdOk"};
    forms::CommandButton cmdCancelit{this, "cmdCancelit"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    FrmAsk() : Form("frmAsk") {
        setTag("unanswered");
        FORMS_ON(cmdOk, Click);
        FORMS_ON(cmdCancelit, Click);
        FORMS_ON(cmdClose, Click);
    }
    void cmdOk_Click() {
        setTag("");
        hide();
    }
    void cmdCancelit_Click() {
        setTag("cancel");
        hide();
    }
    void cmdClose_Click() {
        unload();
        // The window must stay usable to the end of its own handler.
        txtAnswer.setText("after unload");
        logEvent("cmdClose_Click ended with " + txtAnswer.text());
    }
};

}  // namespace formstest
