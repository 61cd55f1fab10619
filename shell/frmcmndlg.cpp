#include "shell/frmcmndlg.h"

#include "core/team_state.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/files/paths.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/clock.h"
#include "platform/rt/dates.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/report_error.h"
#include "team/team_delete.h"
#include "web/frmwebpagesmade.h"

namespace {

constexpr const char* kDeleteFailed =
    "An error occured trying to delete the file.  Try using Windows Explorer or My Computer icon instead.  "
    "The "
    "file may be open or being used by another application";

bool hasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

bool hasSeparator(const std::string& text) { return text.find_first_of("/\\") != std::string::npos; }

void setStatusLine(const std::string& text) { frmStatus->lblStatusLine.setCaption(text); }

// A name typed into the name box: a Windows or absolute path as it maps, anything else inside
// the listed folder.
std::string typedPath(const std::string& listedFolder, const std::string& name) {
    const std::string mapped = files::mapPath(name);
    return mapped.starts_with('/') ? mapped : files::withTrailingSlash(listedFolder) + mapped;
}

}  // namespace

FrmCmnDlg::FrmCmnDlg() : forms::Form(Name) {
    setCaption("Common Dialog");
    setBorderStyle(3);
    move(0, 0, 6900, 5100);
    pctFileOpen.move(0, 0, 6780, 4620);
    for (forms::Control* c : controls())
        if (c != &pctFileOpen) c->setContainer(&pctFileOpen);
    lblFileName.setCaption("File &Name:");
    lblFileName.move(120, 120, 2700, 255);
    txtOpenFile.setText("*.TM");
    txtOpenFile.move(120, 375, 2700, 315);
    lblFiles.setCaption("Existing Files:");
    lblFiles.move(120, 780, 2700, 255);
    filOpenList.move(120, 1035, 2700, 2010);
    lblFileTypes.setCaption("File Types");
    lblFileTypes.move(120, 3120, 2700, 255);
    cmbFileTypes.setText("*.TM");
    cmbFileTypes.move(120, 3375, 2700, 315);
    cmbFileTypes.setEnabled(false);
    lblFolders.setCaption("Folders:");
    lblFolders.move(3000, 120, 2280, 255);
    lblOpenPath.setCaption("C:\\");
    lblOpenPath.move(3000, 375, 2280, 255);
    dirOpenList.move(3000, 660, 2280, 2385);
    lblDrives.setCaption("Drives:");
    lblDrives.move(3000, 3120, 2280, 255);
    drvOpenList.move(3000, 3375, 2280, 315);
    cmdOpenOK.setCaption("&OK");
    cmdOpenOK.move(5460, 375, 1200, 375);
    cmdOpenCancel.setCaption("&Cancel");
    cmdOpenCancel.move(5460, 840, 1200, 375);
    cmdDeleteFile.setCaption("Delete");
    cmdDeleteFile.move(5460, 1560, 1200, 375);
    cmdSubDir.setCaption("&New Folder");
    cmdSubDir.move(5460, 2025, 1200, 375);
    cmdFtpSite.setCaption("&FTP Site");
    cmdFtpSite.move(5460, 2490, 1200, 375);
    cmdFtpSite.setVisible(false);
    cmdMergeAll.setCaption("&Merge All");
    cmdMergeAll.move(5460, 2955, 1200, 375);
    cmdMergeAll.setVisible(false);
    lblStatusline.move(120, 3870, 6540, 375);

    FORMS_ON_FORM(Load);
    FORMS_ON(drvOpenList, Change);
    FORMS_ON(dirOpenList, Change);
    FORMS_ON(filOpenList, PathChange);
    FORMS_ON(filOpenList, PatternChange);
    FORMS_ON(filOpenList, Click);
    FORMS_ON(filOpenList, DblClick);
    FORMS_ON(filOpenList, GotFocus);
    FORMS_ON(txtOpenFile, GotFocus);
    FORMS_ON(cmbFileTypes, Change);
    FORMS_ON(cmbFileTypes, Click);
    FORMS_ON(cmdOpenOK, Click);
    FORMS_ON(cmdOpenCancel, Click);
    FORMS_ON(cmdMergeAll, Click);
    FORMS_ON(cmdDeleteFile, Click);
    FORMS_ON(cmdSubDir, Click);
    FORMS_ON(cmdFtpSite, Click);
    FORMS_ON(cmdDeleteFile, MouseMove);
    FORMS_ON(cmdFtpSite, MouseMove);
}

void FrmCmnDlg::Form_Load() {
    if (windowState() == forms::vbMinimized) return;
    rt::ResumeNext()([&] {
        FrmMainmenu& main = Mainmenu.get();
        move(main.left() + main.width() / 2 - width() / 2,
             main.top() + 200 + main.height() / 2 - height() / 2);
    });
}

bool FrmCmnDlg::saveMode() const { return tag().find("SAVE") != std::string::npos; }

void FrmCmnDlg::showError() {
    const std::string text =
        rt::Err().description.empty() ? rt::errorText(rt::Err().number) : rt::Err().description;
    forms::msgBox(text, forms::vbOKOnly, caption());
}

void FrmCmnDlg::focusName() {
    rt::ResumeNext()([&] { txtOpenFile.setFocus(); });
}

void FrmCmnDlg::accept() {
    focusName();
    hide();
    cmdOpenCancel.setTag("FALSE");
}

void FrmCmnDlg::drvOpenList_Change() {
    if (rt::ResumeNext()([&] { dirOpenList.setPath(drvOpenList.drive()); })) return;
    showError();
    rt::ResumeNext()([&] { drvOpenList.setDrive(dirOpenList.path()); });
}

void FrmCmnDlg::dirOpenList_Change() {
    if (rt::ResumeNext()([&] {
            filOpenList.setPath(dirOpenList.path());
            lblOpenPath.setCaption(filOpenList.path());
            txtOpenFile.setText(filOpenList.pattern());
        }))
        return;
    showError();
    focusName();
}

void FrmCmnDlg::filOpenList_PathChange() {
    if (rt::ResumeNext()([&] {
            drvOpenList.setDrive(filOpenList.path());
            dirOpenList.setPath(filOpenList.path());
        }))
        return;
    showError();
    rt::ResumeNext step;
    step([&] { drvOpenList.setDrive(dirOpenList.path()); });
    step([&] { filOpenList.setPath(dirOpenList.path()); });
}

void FrmCmnDlg::filOpenList_PatternChange() {
    const std::string upper = rt::ucase(filOpenList.pattern());
    if (upper != filOpenList.pattern()) filOpenList.setPattern(upper);
}

void FrmCmnDlg::filOpenList_Click() { txtOpenFile.setText(filOpenList.fileName()); }

void FrmCmnDlg::filOpenList_DblClick() { accept(); }

void FrmCmnDlg::filOpenList_GotFocus() {
    rt::ResumeNext()(
        [] { setStatusLine("Press <space bar> or down arrow to select files. then press <enter>"); });
}

void FrmCmnDlg::txtOpenFile_GotFocus() {
    txtOpenFile.setSelStart(0);
    txtOpenFile.setSelLength(rt::len(txtOpenFile.text()));
}

void FrmCmnDlg::cmbFileTypes_Change() { cmdFtpSite.setVisible(false); }

void FrmCmnDlg::cmbFileTypes_Click() { cmdFtpSite.setVisible(false); }

void FrmCmnDlg::cmdOpenOK_Click() {
    const bool ran = rt::ResumeNext()([&] {
        if (cmdOpenOK.isShowing()) cmdOpenOK.setFocus();
        if (dirOpenList.listIndex() != -1) dirOpenList.setPath(dirOpenList.list(dirOpenList.listIndex()));
        const std::string name = txtOpenFile.text();
        if (name == filOpenList.fileName()) {
            accept();
            return;
        }
        const std::string filter = filOpenList.pattern();
        if (!saveMode() && !name.empty() && !hasWildcard(name)) {
            const std::string target = typedPath(filOpenList.path(), name);
            if (files::isFolder(target)) {
                filOpenList.setPath(target);  // the drive and folder lists follow it
                txtOpenFile.setText(filOpenList.pattern());
                return;
            }
            // A file of the listed folder is taken whatever the filter shows.
            if (!hasSeparator(name) && files::exists(target)) {
                filOpenList.setFileName(name);
                accept();
                return;
            }
        }
        if (!saveMode()) {
            filOpenList.setFileName(name);
            // The same filter again still reads the folder again (files may have come or gone).
            if (hasWildcard(name)) filOpenList.refresh();
            if (hasSeparator(name)) {
                txtOpenFile.setText(filOpenList.pattern());
                return;
            }
        }
        if (hasWildcard(name)) {
            txtOpenFile.setText(filOpenList.pattern());
            focusName();
        } else if (saveMode()) {
            accept();
        } else {
            forms::msgBox("File not found", forms::vbOKOnly, caption());
            filOpenList.setPattern(filter);
            focusName();
        }
    });
    if (!ran) {
        showError();
        focusName();
    }
}

void FrmCmnDlg::cmdOpenCancel_Click() {
    focusName();
    hide();
}

void FrmCmnDlg::cmdMergeAll_Click() {
    cmdMergeAll.setTag("merge all");
    txtOpenFile.setText("");
    cmdOpenOK_Click();
}

std::string FrmCmnDlg::typeFilter() const { return rt::trim(rt::right(cmbFileTypes.text(), 5)); }

void FrmCmnDlg::cmdDeleteFile_Click() {
    std::string folder;
    std::string file;
    const bool ran = rt::ResumeNext()([&] {
        if (cmdOpenOK.isShowing()) cmdOpenOK.setFocus();
        const int i = dirOpenList.listIndex();
        folder = files::withTrailingSlash(i == -1 ? dirOpenList.path() : dirOpenList.list(i));
        team().BrowseDir = folder;
        file = filOpenList.fileName();
        if (file.empty() || file.find('*') != std::string::npos) {
            forms::msgBox("Select a file in the file list first.  Then press delete.", forms::vbOKOnly);
        } else if (isTeamFileName(file)) {
            int16_t flag = 0;
            DeleteTeam(flag, file, folder);
            if (flag == 1) {
                txtOpenFile.setText(typeFilter());
                cmdOpenOK.setValue(true);
            }
        } else if (forms::msgBox("Are you sure you want to DELETE the file " + folder + file,
                                 forms::vbOKCancel, "Confirm Delete") == forms::vbOK) {
            setStatusLine("Deleting file " + folder + file);
            files::kill(folder + file);
            txtOpenFile.setText(typeFilter());
            cmdOpenOK.setValue(true);
        }
        filOpenList.refresh();
    });
    if (!ran) forms::msgBox(kDeleteFailed, forms::vbOKOnly);
}

void FrmCmnDlg::cmdSubDir_Click() {
    for (;;) {
        setStatusLine("Create a new subdirectory for stats.  (Hint: name the directory after the year)");
        const std::string year = rt::right(rt::formatDate(rt::Clock::today(), "m/d/yyyy"), 4);
        const std::string answer =
            forms::inputBox("Enter an 8 character subdirectory name", "Create a Sub Directory", year);
        if (answer.empty()) return;
        const std::string path = files::withTrailingSlash(lblOpenPath.caption()) + answer;
        if (forms::msgBox("Ok to create a directory called " + path, forms::vbOKCancel,
                          "Create a new Sub Directory") == forms::vbCancel)
            continue;
        const bool ran = rt::ResumeNext()([&] {
            files::mkdir(path);
            dirOpenList.refresh();
            filOpenList.refresh();
            FrmMainmenu& main = Mainmenu.get();
            const auto shown = [&](int k) {
                return main.menuChangeWindow.exists(k) && main.menuChangeWindow[k].visible();
            };
            if (shown(1) || shown(2))
                forms::msgBox("You should not change directories until the current team file is closed");
            else
                forms::msgBox("Directory created.  Move to the your new directory now and press <enter>.");
            if (dirOpenList.isShowing()) dirOpenList.setFocus();
            setStatusLine("New Directory Created ");
        });
        if (ran) return;
        int16_t number = static_cast<int16_t>(rt::Err().number);
        ReportError(number);
    }
}

void FrmCmnDlg::cmdFtpSite_Click() {
    FrmWebPagesMade& web = frmWebPagesMade.get();
    web.setCaption("Select Files to Download");
    const std::initializer_list<forms::Control*> shown = {
        &web.lstFtpDirectory, &web.Command1[7], &web.Command1[8], &web.lblDownload, &web.txtOpenFile};
    const std::initializer_list<forms::Control*> hidden = {&web.Command1[0],      &web.Command1[3],
                                                           &web.panelSelectFiles, &web.chkFileRename,
                                                           &web.Panel3D3,         &web.Label3};
    for (forms::Control* c : shown)
        c->setVisible(true);
    for (forms::Control* c : hidden)
        c->setVisible(false);
    web.lblFilesMade.setCaption("Remote Files");
    web.txtOpenFile.setText(rt::lcase(txtOpenFile.text()));
    web.show(forms::vbModal);
    cmdOpenOK.setValue(true);
}

void FrmCmnDlg::cmdDeleteFile_MouseMove(int, int, float, float) {
    lblStatusline.setCaption("Select a file and press Delete to remove it from your computer");
}

void FrmCmnDlg::cmdFtpSite_MouseMove(int, int, float, float) {
    lblStatusline.setCaption("Open a remote site on the Internet and download files");
}

bool isTeamFileName(const std::string& name) { return rt::lcase(rt::right(name, 3)) == ".tm"; }
