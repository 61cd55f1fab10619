#include "team/team_job.h"

#include "game/game_load_state.h"
#include "platform/forms/screen.h"
#include "platform/forms/ui_driver.h"
#include "shell/frmconfirmreplace.h"
#include "shell/frmstatus.h"
#include "shell/progress.h"

bool cancelConfirmed() {
    forms::doEvents();
    FrmStatus& status = frmStatus.get();
    if (status.cmdCancelit.tag() != kCancelRequest) return false;
    const int answer = forms::msgBox("Ok to Cancel Backup", forms::vbYesNo);
    status.cmdCancelit.setTag("");
    return answer == forms::vbYes;
}

void StatusWindowProgress::step(int16_t percent, const std::string& text) {
    ShowProgress(percent, placement_, text);
}

void StatusWindowProgress::status(const std::string& text) { setStatusLine(text); }

bool StatusWindowProgress::cancelled() { return cancelConfirmed(); }

void setStatusLine(const std::string& text) { frmStatus->lblStatusLine.setCaption(text); }

void setMousePointer(int pointer) { forms::screen().setMousePointer(pointer); }

bool confirmReplace(const ReplaceQuestion& question) {
    FrmConfirmReplace& window = frmConfirmReplace.get();
    window.lblHeading[0].setCaption(question.heading);
    window.lblPath[1].setCaption(question.existingPath);
    window.lblHeading[1].setCaption(question.existingDate);
    window.lblPath[2].setCaption(question.incomingPath);
    window.lblHeading[2].setCaption(question.incomingDate);
    window.Command1[0].setTag(kReplaceRefused);
    window.showModal();
    // The close box unloads the window without an answer.
    const FrmConfirmReplace* shown = frmConfirmReplace.loaded();
    return shown != nullptr && shown->Command1[0].tag() != kReplaceRefused;
}

bool gameHasUnsavedChanges() {
    const std::string& changed = gameLoad().GameChanged;
    return changed == "O" || changed == "Y";
}
