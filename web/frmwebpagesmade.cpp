#include "web/frmwebpagesmade.h"

FrmWebPagesMade::FrmWebPagesMade() : forms::Form(Name) {
    setCaption("Web Pages");
    move(0, 0, 7200, 5400);
    txtLiveSettings.create(0).move(240, 240, 1200, 315);
    txtLiveSettings[0].setVisible(false);
    chkOptions.create(22).setCaption("Accept the privacy policy");
    chkOptions[22].move(240, 4560, 3000, 255);
    panelSelectFiles.move(240, 240, 6600, 3600);
    lblFilesMade.setCaption("Files Made");
    lblFilesMade.move(240, 240, 3000, 255);
    lstFtpDirectory.move(240, 600, 4200, 3000);
    lstFtpDirectory.setVisible(false);
    lblDownload.setCaption("Select a remote directory, then the files to download.");
    lblDownload.move(240, 3720, 6600, 255);
    lblDownload.setVisible(false);
    txtOpenFile.move(4560, 600, 2280, 315);
    txtOpenFile.setVisible(false);
    chkFileRename.setCaption("Rename files");
    chkFileRename.move(240, 4080, 2400, 255);
    Panel3D3.move(240, 4920, 6600, 315);
    Label3.move(3600, 4080, 3000, 255);
    static const char* const kCaptions[] = {"Preview",          "",        "", "Upload Old", "", "", "",
                                            "Remote Directory", "Download"};
    for (int i : {0, 3, 7, 8}) {
        Command1.create(i).setCaption(kCaptions[i]);
        Command1[i].move(4560, 1080 + 480 * (i % 5), 2280, 375);
    }
    Command1[7].setVisible(false);
    Command1[8].setVisible(false);
}
