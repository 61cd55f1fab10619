#include "shell/message_window.h"

#include "platform/rt/error.h"
#include "platform/sys/launcher.h"
#include "platform/sys/settings_store.h"
#include "shell/mainmenu.h"
#include "web/frmwebpagesmade.h"

namespace {

constexpr rt::Color kLinkBack = 0xE0E0E0;
constexpr rt::Color kLinkHotBack = 0xE99A78;

// Box and OK button follow the window's size; a window too small gives errors that are ignored.
template <class Window>
void placeBoxAndOk(Window& w) {
    rt::ResumeNext step;
    step([&] { w.Box.setWidth(w.width() - 300); });
    step([&] { w.Box.setHeight(w.height() - 1300); });
    step([&] { w.OKButton.setTop(w.Box.height() + 300); });
    step([&] { w.OKButton.setLeft(w.Box.width() / 2 - w.OKButton.width() / 2 + 100); });
}

void setAcceptance(bool accepted) {
    rt::ResumeNext step;
    step([&] { frmWebPagesMade->txtLiveSettings[0].setText(accepted ? "YES" : ""); });
    step([&] { frmWebPagesMade->chkOptions[22].setValue(accepted ? 1 : 0); });
}

template <class Window>
void centreOnMain(Window& w) {
    FrmMainmenu& main = Mainmenu.get();
    w.move(main.left() + (main.width() - w.width()) / 2, main.top() + (main.height() - w.height()) / 2 + 300);
}

void designBox(forms::TextBox& box, const std::string& text) {
    box.setMultiLine(true);
    box.setScrollBars(2);
    box.setLocked(true);
    box.setText(text);
    box.move(120, 120, 6900, 4400);
}

}  // namespace

FrmMessage::FrmMessage() : forms::Form(Name) {
    setCaption("Dialog Caption");
    move(0, 0, 7200, 5700);
    designBox(Box, "?\r\n");
    OKButton.setCaption("OK");
    OKButton.move(3000, 4700, 1215, 375);
    CancelButton.setCaption("Cancel");
    CancelButton.move(4315, 4700, 1215, 375);
    Check1.setCaption("I Accept");
    Check1.move(240, 4700, 1500, 375);
    lblTrain.create(0).setCaption("Watch Trainning Videos");
    lblTrain.create(1).setCaption("View User's Guide");
    for (int i : {0, 1}) {
        lblTrain[i].move(i == 0 ? 120 : 5300, 5150, 1800, 255);
        lblTrain[i].setVisible(false);
        lblTrain[i].setBackColor(kLinkBack);
    }
    FORMS_ON_FORM(Resize);
    FORMS_ON(OKButton, Click);
    FORMS_ON(CancelButton, Click);
    FORMS_ON(Check1, Click);
    FORMS_ON(lblTrain, Click);
    FORMS_ON(lblTrain, MouseMove);
}

void FrmMessage::Form_Resize() {
    placeBoxAndOk(*this);
    rt::ResumeNext step;
    step([&] { CancelButton.setLeft(OKButton.left() + OKButton.width() + 100); });
    step([&] { CancelButton.setTop(OKButton.top()); });
    step([&] { Check1.setTop(OKButton.top()); });
    step([&] { lblTrain[1].setLeft(width() - lblTrain[1].width() - lblTrain[0].left() - 100); });
}

void FrmMessage::OKButton_Click() { unload(); }

void FrmMessage::CancelButton_Click() {
    setAcceptance(false);
    unload();
}

void FrmMessage::Check1_Click() {
    const bool accepted = Check1.value() == 1;
    OKButton.setEnabled(accepted);
    setAcceptance(accepted);
}

void FrmMessage::lblTrain_Click(int index) { sys::openUrl(trainingLinkAddress(index)); }

void FrmMessage::lblTrain_MouseMove(int index, int, int, float, float) {
    for (int i : {0, 1}) {
        const bool hot = i == index;
        lblTrain[i].setBackColor(hot ? kLinkHotBack : kLinkBack);
        lblTrain[i].setForeColor(hot ? 0xFFFFFF : 0x000000);
    }
}

FrmMessage2::FrmMessage2() : forms::Form(Name) {
    setCaption("Dialog Caption");
    move(0, 0, 7200, 5700);
    designBox(Box, "Text1");
    OKButton.setCaption("OK");
    OKButton.move(3000, 4700, 1215, 375);
    CancelButton.setCaption("Cancel");
    CancelButton.move(4315, 4700, 1215, 375);
    CancelButton.setVisible(false);
    FORMS_ON_FORM(Resize);
    FORMS_ON(OKButton, Click);
}

void FrmMessage2::Form_Resize() { placeBoxAndOk(*this); }

void FrmMessage2::OKButton_Click() { unload(); }

std::string messageDisplayText(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        out += c;
        if (c == '\r') out += '\n';
    }
    return out;
}

std::string trainingLinkAddress(int index) {
    const std::string site = sys::getSetting("KVLR6", "Sites", "SupportSite", "https://www.zarvostats.com");
    switch (index) {
        case 0: return site + "/ridaziballtraining.html";
        case 2: return site + "/support/secondDisplay.html";
        default: return site + "/support/varovarezuGuides.html";
    }
}

void ShowMessageWindow(const std::string& text, int16_t mode, const std::string& title) {
    FrmMessage& w = Message.get();
    const bool accepting = mode == 2;
    w.Check1.setVisible(accepting);
    w.CancelButton.setVisible(accepting);
    w.OKButton.setEnabled(!accepting);
    if (w.caption().empty()) centreOnMain(w);
    const std::string shown = messageDisplayText(text);
    try {
        w.setCaption(title);
        w.Box.setText(shown);
        w.show(accepting ? forms::vbModal : forms::vbModeless);
    } catch (const rt::Error&) {
        rt::ResumeNext step;
        step([] { centreOnMain(Message2.get()); });
        step([&] { Message2->setCaption(title); });
        step([&] { Message2->Box.setText(shown); });
        step([] { Message2->show(forms::vbModal); });
    }
}
