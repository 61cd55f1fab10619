#include "shell/file_dialogs.h"

#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "shell/frmcmndlg.h"

#include <vector>

namespace {

struct FileTypes {
    const char* title;
    std::vector<const char*> entries;
    const char* shown;  // nullptr keeps the design text
    bool ftp;
};

const std::vector<FileTypes>& fileTypeTable() {
    static const std::vector<FileTypes> table = {
        {"Open a Team File", {"Team Files *.TM", "Archive Files *.AR", "Backup Files *.BAK"}, nullptr, false},
        {"Open an Archive from FTP (Internet) Site", {"Archive Files *.AR"}, "Archive Files *.AR", true},
        {"Open a File", {"Stat Reports *.sts", "Rosters *.str"}, "Stat Reports *.sts", false},
        {"Open a Planner File", {"Planner *.pln"}, "Planner *.pln", false},
        {"Select a File to Merge", {"Summary files *.lea"}, "Summary files *.lea", true},
        {"Select Team or League File",
         {"Team Files *.TM", "League File *.lea", "Summary Files *.lea"},
         nullptr,
         false},
        {"Open a Team File as the Opponent", {"Team Files *.TM", "Comma Sep *.CSV"}, nullptr, false},
    };
    return table;
}

constexpr int ErrOutOfMemory = 7;

// Runs the steps of one question; out of memory ends it with the box and the cancel flag.
class Steps {
public:
    Steps(const char* boxTitle, int16_t& cancelled) : boxTitle_(boxTitle), cancelled_(cancelled) {}
    template <class F>
    bool operator()(F&& step) {
        if (stopped_) return false;
        if (step_(std::forward<F>(step))) return true;
        if (rt::Err().number == ErrOutOfMemory) {
            stopped_ = true;
            cancelled_ = -1;
            rt::ResumeNext()(
                [&] { forms::msgBox("Out of memory.  Can't load dialog.", forms::vbOKOnly, boxTitle_); });
        }
        return false;
    }
    bool stopped() const { return stopped_; }

private:
    rt::ResumeNext step_;
    const char* boxTitle_;
    int16_t& cancelled_;
    bool stopped_ = false;
};

rt::Color widened(int16_t color) { return static_cast<rt::Color>(static_cast<int32_t>(color)); }

std::string listedFolder(const FrmCmnDlg& w) {
    std::string folder = w.filOpenList.path();
    if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

// The steps both questions share after the folder is set.
void prepareAndAsk(Steps& step, const std::string& fileName, int16_t buttonColor, const char* hint,
                   bool refreshList) {
    step([] { frmCmnDlg->lblOpenPath.setCaption(frmCmnDlg->filOpenList.path()); });
    step([&] {
        frmCmnDlg->txtOpenFile.setText(fileName.empty() ? frmCmnDlg->filOpenList.pattern() : fileName);
    });
    step([] { frmCmnDlg->cmdOpenOK.setDefault(true); });
    step([] { frmCmnDlg->cmdOpenCancel.setCancel(true); });
    step([] { frmCmnDlg->pctFileOpen.setVisible(true); });
    step([&] { frmCmnDlg->cmdOpenCancel.setBackColor(widened(buttonColor)); });
    if (refreshList) step([] { frmCmnDlg->filOpenList.refresh(); });
    step([&] { frmCmnDlg->lblStatusline.setCaption(hint); });
}

void readAnswer(Steps& step, std::string& fileName, std::string& folder, int16_t& cancelled) {
    step([&] {
        FrmCmnDlg& w = frmCmnDlg.get();
        if (w.cmdOpenCancel.tag() == "FALSE") {
            cancelled = 0;
            fileName = w.txtOpenFile.text();
            folder = listedFolder(w);
            w.cmdOpenCancel.setTag("");
        } else {
            cancelled = -1;
        }
    });
    step([] { frmCmnDlg.unload(); });
}

}  // namespace

void ShowSaveDialog(std::string& fileName, std::string& folder, const std::string& pattern,
                    const std::string& title, int16_t buttonColor, int16_t& cancelled) {
    Steps step("FileSave", cancelled);
    step([&] { frmCmnDlg->setCaption(title.empty() ? "Save As" : title); });
    step([] { frmCmnDlg->setTag(frmCmnDlg->tag() + "SAVE"); });
    step([&] { frmCmnDlg->filOpenList.setPattern(pattern.empty() ? "*.*" : pattern); });
    if (!folder.empty()) {
        step([&] {
            if (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
            frmCmnDlg->filOpenList.setPath(folder);
        });
    }
    prepareAndAsk(step, fileName, buttonColor, "Enter a new file name ", false);
    step([] { frmCmnDlg->show(forms::vbModal); });
    if (step.stopped()) return;
    readAnswer(step, fileName, folder, cancelled);
}

void ShowOpenDialog(std::string& fileName, std::string& folder, std::string& pattern,
                    const std::string& title, int16_t buttonColor, int16_t& cancelled) {
    Steps step("FileOpen", cancelled);
    step([&] { frmCmnDlg->setCaption(title.empty() ? "Open" : title); });
    step([&] { frmCmnDlg->filOpenList.setPattern(pattern.empty() ? "*.*" : pattern); });
    for (const FileTypes& types : fileTypeTable()) {
        if (title != types.title) continue;
        step([&] {
            FrmCmnDlg& w = frmCmnDlg.get();
            for (const char* entry : types.entries)
                w.cmbFileTypes.addItem(entry);
            if (types.shown) w.cmbFileTypes.setText(types.shown);
            w.cmbFileTypes.setEnabled(true);
            // The shown entry's change hides the FTP button, so it comes back afterwards.
            if (types.ftp) w.cmdFtpSite.setVisible(true);
        });
    }
    if (!folder.empty()) step([&] { frmCmnDlg->dirOpenList.setPath(folder); });
    prepareAndAsk(step, fileName, buttonColor, "Select an existing file to open", true);
    if (pattern == "*.lea") step([] { frmCmnDlg->cmdMergeAll.setVisible(true); });
    step([] { frmCmnDlg->show(forms::vbModal); });
    if (step.stopped()) return;
    step([&] { pattern = frmCmnDlg->cmdMergeAll.tag(); });
    readAnswer(step, fileName, folder, cancelled);
}

void ShowFindDialog(int16_t, int16_t, int16_t, int16_t&, const std::string&) {}
