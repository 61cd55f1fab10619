#pragma once
// The program's own modal file dialog: drive, folder and file lists, a name box that also takes
// filters and folder paths, file and team deletion, new folders and the merge-all marker. The
// caller reads the answer from cmdOpenCancel's Tag ("FALSE" accepted), txtOpenFile and
// filOpenList's Path, then unloads it. Navigation and OK errors are shown, never raised.
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/file_controls.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"
#include "platform/forms/panel3d.h"
#include "platform/forms/text_box.h"

#include <string>

class FrmCmnDlg : public forms::Form {
public:
    static constexpr const char* Name = "frmCmnDlg";
    forms::Panel3D pctFileOpen{this, "pctFileOpen"};
    forms::Label lblDrives{this, "lblDrives"};
    forms::DriveListBox drvOpenList{this, "drvOpenList"};
    forms::Label lblFolders{this, "lblFolders"};
    forms::DirListBox dirOpenList{this, "dirOpenList"};
    forms::Label lblFiles{this, "lblFiles"};
    forms::FileListBox filOpenList{this, "filOpenList"};
    forms::Label lblOpenPath{this, "lblOpenPath"};
    forms::Label lblFileName{this, "lblFileName"};
    forms::TextBox txtOpenFile{this, "txtOpenFile"};
    forms::Label lblFileTypes{this, "lblFileTypes"};
    forms::ComboBox cmbFileTypes{this, "cmbFileTypes"};
    forms::Panel3D lblStatusline{this, "lblStatusline"};
    forms::CommandButton cmdOpenOK{this, "cmdOpenOK"};
    forms::CommandButton cmdOpenCancel{this, "cmdOpenCancel"};
    forms::CommandButton cmdDeleteFile{this, "cmdDeleteFile"};
    forms::CommandButton cmdSubDir{this, "cmdSubDir"};
    forms::CommandButton cmdFtpSite{this, "cmdFtpSite"};
    forms::CommandButton cmdMergeAll{this, "cmdMergeAll"};

    FrmCmnDlg();

    void Form_Load();
    void drvOpenList_Change();
    void dirOpenList_Change();
    void filOpenList_PathChange();
    void filOpenList_PatternChange();
    void filOpenList_Click();
    void filOpenList_DblClick();
    void filOpenList_GotFocus();
    void txtOpenFile_GotFocus();
    void cmbFileTypes_Change();
    void cmbFileTypes_Click();
    void cmdOpenOK_Click();
    void cmdOpenCancel_Click();
    void cmdMergeAll_Click();
    void cmdDeleteFile_Click();
    void cmdSubDir_Click();
    void cmdFtpSite_Click();
    void cmdDeleteFile_MouseMove(int button, int shift, float x, float y);
    void cmdFtpSite_MouseMove(int button, int shift, float x, float y);

private:
    void accept();
    void showError();  // the system's error text, titled with the caption
    void focusName();
    std::string typeFilter() const;
    bool saveMode() const;
};

inline forms::FormRef<FrmCmnDlg> frmCmnDlg;

// Whether a file of the dialog's list is a whole team: its name ends in ".tm", in any case.
bool isTeamFileName(const std::string& name);
