#include "test_forms.h"

namespace qtview::testing {

FrmAll::FrmAll() : Form("frmAll") {
    setCaption("Every control");
    move(0, 0, 10440, 7980);

    mnuFile.setCaption("&File");
    mnuFileOpen.setCaption("&Open...");
    mnuFileOpen.setShortcut("Ctrl+O");
    mnuFileOpen.setParentMenu(&mnuFile);
    mnuFileBar.setCaption("-");
    mnuFileBar.setParentMenu(&mnuFile);
    mnuFileExit.setCaption("E&xit");
    mnuFileExit.setParentMenu(&mnuFile);

    lblName.setCaption("&Name:");
    lblName.move(120, 150, 1200, 255);
    txtName.move(1380, 120, 2400, 315);
    cmdOk.setCaption("&OK");
    cmdOk.setDefault(true);
    cmdOk.move(3900, 90, 1200, 375);
    cmdCancel.setCaption("Cancel");
    cmdCancel.setCancel(true);
    cmdCancel.move(5220, 90, 1200, 375);

    txtNotes.setMultiLine(true);
    txtNotes.setText("Line one\r\nLine two");
    txtNotes.move(120, 600, 3660, 900);
    txtSecret.setPasswordChar("*");
    txtSecret.setText("hunter2");
    txtSecret.move(3900, 600, 1800, 315);
    chkHome.setCaption("&Home game");
    chkHome.setValue(forms::vbChecked);
    chkHome.move(3900, 1020, 1800, 300);

    fraSide.setCaption("Side");
    fraSide.move(6000, 540, 2280, 1260);
    optHome.setContainer(&fraSide);
    optHome.setCaption("Home");
    optHome.setValue(true);
    optHome.move(120, 300, 1800, 300);
    optAway.setContainer(&fraSide);
    optAway.setCaption("Away");
    optAway.move(120, 720, 1800, 300);

    picCourt.setBackColor(rt::rgb(0x9C, 0xC8, 0x8C));
    picCourt.move(8400, 600, 1680, 1200);
    lblInPicture.setContainer(&picCourt);
    lblInPicture.setCaption("In picture");
    lblInPicture.setBackStyle(0);
    lblInPicture.move(60, 60, 1200, 255);

    shpBox.setFillStyle(0);
    shpBox.setFillColor(rt::rgb(255, 230, 80));
    shpBox.move(120, 1920, 1200, 720);
    shpBall.setShape(3);
    shpBall.setFillStyle(0);
    shpBall.setFillColor(rt::rgb(240, 120, 30));
    shpBall.move(1440, 1920, 720, 720);
    linRule.setX1(2280);
    linRule.setY1(2280);
    linRule.setX2(3720);
    linRule.setY2(2280);
    linRule.setBorderWidth(2);
    imgLogo.setBorderStyle(1);
    imgLogo.move(3840, 1920, 720, 720);

    hsbSpeed.setMax(100);
    hsbSpeed.setValue(30);
    hsbSpeed.setLargeChange(10);
    hsbSpeed.move(4680, 1920, 2400, 255);
    vsbLevel.setMin(10);
    vsbLevel.setMax(0);
    vsbLevel.setValue(7);
    vsbLevel.move(7200, 1920, 255, 1200);

    pnlStatus.setCaption("Ready");
    pnlStatus.setFont3D(1);
    pnlStatus.move(7560, 1920, 2520, 420);
    pnlProgress.setFloodType(1);
    pnlProgress.setFloodPercent(40);
    pnlProgress.setBevelOuter(1);
    pnlProgress.move(7560, 2460, 2520, 300);

    rbnHome.move(4680, 2340, 600, 420);
    cmdSave3D.setCaption("Save");
    cmdSave3D.move(5400, 2340, 1200, 420);
    chkAuto3D.setCaption("Auto");
    chkAuto3D.move(4680, 2880, 1500, 300);
    optOne3D.setCaption("One");
    optOne3D.move(6240, 2880, 1200, 300);
    fraBox3D.setCaption("3-D frame");
    fraBox3D.move(120, 2760, 2400, 900);

    for (const char* team : {"Lions", "Tigers", "Bears", "Eagles"})
        lstTeams.addItem(team);
    lstTeams.move(120, 3780, 2400, 1200);
    cboKind.setStyle(2);
    for (const char* kind : {"League", "Tournament", "Scrimmage"})
        cboKind.addItem(kind);
    cboKind.setListIndex(0);
    cboKind.move(2640, 3780, 2000, 315);
    drvDisk.move(2640, 4260, 2000, 315);
    dirFolders.move(4800, 3780, 2400, 1200);
    filTeams.move(7320, 3780, 2760, 1200);

    tabMain.setTabs(2);
    tabMain.setTabCaption(0, "&First");
    tabMain.setTabCaption(1, "&Second");
    tabMain.move(120, 5100, 4800, 1800);
    tabMain.place(lblOnFirst, 0);
    lblOnFirst.setCaption("On the first page");
    lblOnFirst.move(240, 720, 2400, 255);
    tabMain.place(lblOnSecond, 1);
    lblOnSecond.setCaption("On the second page");
    lblOnSecond.move(240, 720, 2400, 255);

    grdBox.setRows(5);
    grdBox.setCols(4);
    grdBox.move(5040, 5100, 5040, 1800);
    const char* heads[] = {"", "Pts", "Reb", "Ast"};
    for (int c = 0; c < 4; ++c)
        grdBox.setTextMatrix(0, c, heads[c]);
    const char* names[] = {"Ann", "Bea", "Cat", "Dee"};
    for (int r = 1; r < 5; ++r) {
        grdBox.setTextMatrix(r, 0, names[r - 1]);
        for (int c = 1; c < 4; ++c)
            grdBox.setTextMatrix(r, c, std::to_string(r * c * 3));
    }
    grdBox.setColAlignment(1, forms::gridAlignRight);

    auto mouse = [this](const char* who, const char* what) {
        return [this, who, what](int button, int, float, float) {
            note(std::string(who) + "." + what + " " + std::to_string(button));
        };
    };
    cmdOk.MouseDown = mouse("cmdOk", "MouseDown");
    cmdOk.MouseUp = mouse("cmdOk", "MouseUp");
    cmdOk.Click = [this] { note("cmdOk.Click"); };
    cmdCancel.Click = [this] { note("cmdCancel.Click"); };
    lblName.MouseDown = mouse("lblName", "MouseDown");
    lblName.MouseUp = mouse("lblName", "MouseUp");
    lblName.Click = [this] { note("lblName.Click"); };
    lblName.DblClick = [this] { note("lblName.DblClick"); };
    picCourt.DragOver = [this](forms::Control& source, float, float, int state) {
        note("picCourt.DragOver " + source.name() + " " + std::to_string(state));
    };
    picCourt.DragDrop = [this](forms::Control& source, float x, float y) {
        note("picCourt.DragDrop " + source.name() + " " + std::to_string(int(x)) + "," +
             std::to_string(int(y)));
    };
    txtName.KeyDown = [this](int& code, int shift) {
        note("txtName.KeyDown " + std::to_string(code) + " " + std::to_string(shift));
    };
    txtName.KeyPress = [this](int& ascii) {
        note("txtName.KeyPress " + std::to_string(ascii));
        if (ascii == '!') ascii = 0;  // the handler drops the key
    };
    txtName.KeyUp = [this](int& code, int) { note("txtName.KeyUp " + std::to_string(code)); };
    txtName.Change = [this] { note("txtName.Change " + txtName.text()); };
    txtName.GotFocus = [this] { note("txtName.GotFocus"); };
    chkHome.Click = [this] { note("chkHome.Click " + std::to_string(chkHome.value())); };
    optHome.Click = [this] { note("optHome.Click"); };
    optAway.Click = [this] { note("optAway.Click"); };
    lstTeams.MouseDown = mouse("lstTeams", "MouseDown");
    lstTeams.MouseUp = mouse("lstTeams", "MouseUp");
    lstTeams.Click = [this] { note("lstTeams.Click " + std::to_string(lstTeams.listIndex())); };
    cboKind.Click = [this] { note("cboKind.Click " + cboKind.text()); };
    hsbSpeed.Change = [this] { note("hsbSpeed.Change " + std::to_string(hsbSpeed.value())); };
    tabMain.Click = [this](int previous) { note("tabMain.Click " + std::to_string(previous)); };
    grdBox.RowColChange = [this] {
        note("grdBox.RowColChange " + std::to_string(grdBox.row()) + "," + std::to_string(grdBox.col()));
    };
    grdBox.Click = [this] { note("grdBox.Click"); };
    rbnHome.Click = [this](int value) { note("rbnHome.Click " + std::to_string(value)); };
    mnuFile.Click = [this] { note("mnuFile.Click"); };
    mnuFileOpen.Click = [this] { note("mnuFileOpen.Click"); };
    tmrTick.Timer = [this] { note("tmrTick.Timer"); };
    QueryUnload = [this](int& cancel, int mode) {
        note("QueryUnload " + std::to_string(mode));
        if (tag() == "keep") cancel = 1;
    };
    Unload = [this](int&) { note("Unload"); };
}

FrmAsk::FrmAsk() : Form("frmAsk") {
    setCaption("Question");
    setBorderStyle(3);
    move(600, 600, 3600, 1800);
    cmdYes.setCaption("&Yes");
    cmdYes.move(1200, 600, 1200, 375);
    cmdYes.Click = [this] {
        setTag("ok");
        hide();
    };
}

}  // namespace qtview::testing
