#include "platform/testkit/scripted_driver.h"

#include "demo_windows.h"
#include "platform/forms/screen.h"
#include "platform/rt/clock.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testkit {
namespace {

using demo::frmDemo;
using demo::frmDemoOptions;

class ScriptedDriverTest : public ProgramTest {};

TEST_F(ScriptedDriverTest, MessageBoxesTakeQueuedAnswersInOrderAndAreRecorded) {
    forms::app().title = "Tavrix";
    driver().answerMsgBox(forms::vbNo);
    driver().answerMsgBox(forms::vbOK);
    EXPECT_EQ(forms::msgBox("Save changes?", forms::vbYesNoCancel + forms::vbQuestion, "Save"), forms::vbNo);
    EXPECT_EQ(forms::msgBox("Done."), forms::vbOK);
    ASSERT_EQ(driver().messages().size(), 2u);
    EXPECT_EQ(driver().messages()[0].prompt, "Save changes?");
    EXPECT_EQ(driver().messages()[0].title, "Save");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbYesNoCancel + forms::vbQuestion);
    EXPECT_EQ(driver().messages()[0].answer, forms::vbNo);
    EXPECT_EQ(driver().messages()[1].title, "Tavrix");  // App.Title when none is given
    EXPECT_EQ(driver().pending().total(), 0);
}

TEST_F(ScriptedDriverTest, InputBoxesAndCommonDialogsAnswerFromTheirOwnQueues) {
    driver().answerInput("Lions");
    driver().answerInput("");
    driver().answerFile(dataDir() + "Lions.tm");
    driver().answerFile("");
    driver().answerColor(rt::rgb(255, 0, 0));
    driver().answerFont({"Arial", 12, true, false});
    driver().answerFont({"", 0, false, false});
    driver().answerPrinter(false);
    driver().answerFolder(dataDir() + "backup/");
    driver().answerFolder("");

    EXPECT_EQ(forms::inputBox("Team name:", "New", "Team 1"), "Lions");
    EXPECT_EQ(forms::inputBox("Again:"), "");
    ASSERT_EQ(driver().inputs().size(), 2u);
    EXPECT_EQ(driver().inputs()[0].defaultText, "Team 1");
    EXPECT_EQ(driver().inputs()[0].title, "New");

    forms::CommonDialogData open;
    open.dialogTitle = "Open Team";
    open.initDir = dataDir();
    ASSERT_TRUE(driver().showOpen(open));
    EXPECT_EQ(open.fileName, dataDir() + "Lions.tm");
    EXPECT_EQ(open.fileTitle, "Lions.tm");
    forms::CommonDialogData save;
    save.dialogTitle = "Save Team As";
    save.fileName = "proposed.tm";
    EXPECT_FALSE(driver().showSave(save));
    EXPECT_EQ(save.fileName, "proposed.tm");  // Cancel leaves the fields alone

    forms::CommonDialogData other;
    ASSERT_TRUE(driver().showColor(other));
    EXPECT_EQ(other.color, rt::rgb(255, 0, 0));
    ASSERT_TRUE(driver().showFont(other));
    EXPECT_EQ(other.fontName, "Arial");
    EXPECT_FLOAT_EQ(other.fontSize, 12);
    EXPECT_TRUE(other.fontBold);
    EXPECT_FALSE(driver().showFont(other));
    EXPECT_FALSE(driver().showPrinter(other));
    EXPECT_EQ(driver().browseForFolder("Backup to", dataDir()), dataDir() + "backup/");
    EXPECT_EQ(driver().browseForFolder("Backup to", "/"), "");

    const auto& dialogs = driver().dialogs();
    ASSERT_EQ(dialogs.size(), 8u);
    EXPECT_EQ(dialogs[0].kind, DialogKind::Open);
    EXPECT_EQ(dialogs[0].title, "Open Team");
    EXPECT_EQ(dialogs[0].start, dataDir());
    EXPECT_TRUE(dialogs[0].confirmed);
    EXPECT_EQ(dialogs[6].kind, DialogKind::Folder);
    EXPECT_EQ(dialogs[6].start, dataDir());
    EXPECT_TRUE(dialogs[6].confirmed);
    EXPECT_FALSE(dialogs[7].confirmed);
    EXPECT_EQ(dialogs[1].kind, DialogKind::Save);
    EXPECT_FALSE(dialogs[1].confirmed);
    EXPECT_EQ(driver().pending().total(), 0);
}

TEST_F(ScriptedDriverTest, PopupMenusChooseByCaptionOrPlaceAndAreRecorded) {
    frmDemo->show();
    driver().answerPopup("Tigers");  // the "&" marks may be left out
    driver().answerPopup(0);
    driver().answerPopup("");
    frmDemo->popupMenu(frmDemo->mnuPick, forms::vbPopupMenuRightButton, 120, 300);
    EXPECT_EQ(frmDemo->lblStatus.caption(), "Picked Tigers");
    frmDemo->popupMenu(frmDemo->mnuPick);
    EXPECT_EQ(frmDemo->lblStatus.caption(), "Picked Lions");
    frmDemo->lblStatus.setCaption("Kept");
    frmDemo->popupMenu(frmDemo->mnuPick);
    EXPECT_EQ(frmDemo->lblStatus.caption(), "Kept");

    const auto& popups = driver().popups();
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_EQ(popups[0].menu, "mnuPick");
    EXPECT_EQ(popups[0].items, (std::vector<std::string>{"&Lions", "&Tigers"}));
    EXPECT_EQ(popups[0].chosen, "&Tigers");
    EXPECT_FALSE(popups[0].place.atMouse);
    EXPECT_EQ(popups[0].place.flags, forms::vbPopupMenuRightButton);
    EXPECT_FLOAT_EQ(popups[0].place.y, 300);
    EXPECT_TRUE(popups[1].place.atMouse);
    EXPECT_EQ(popups[1].chosen, "&Lions");
    EXPECT_EQ(popups[2].chosen, "");
    EXPECT_EQ(driver().pending().total(), 0);
}

TEST_F(ScriptedDriverTest, ModalScriptRunsForItsWindowWhichIsHiddenAfterwards) {
    frmDemo->show();
    // The script leaves the window shown: the driver hides it so showModal returns.
    driver().answerModal("FRMDEMOOPTIONS", [](forms::Form& form) {
        EXPECT_TRUE(form.visible());
        EXPECT_TRUE(form.isModal());
        frmDemoOptions->txtValue.setText("fast");
        frmDemoOptions->setTag("left open");
    });
    frmDemo->cmdOptions.userClick();
    EXPECT_EQ(frmDemo->lblStatus.caption(), "Options left open");

    driver().answerModal("frmDemoOptions", [](forms::Form&) {
        frmDemoOptions->txtValue.userType("slow");
        frmDemoOptions->cmdOK.userClick();
    });
    frmDemo->cmdOptions.userClick();
    EXPECT_EQ(frmDemo->lblStatus.caption(), "Options OK slow");
    EXPECT_EQ(driver().pending().modal, 0);
}

TEST_F(ScriptedDriverTest, AnUnscriptedDialogFailsAndThrows) {
    struct Row {
        const char* name;
        std::function<void()> show;
        const char* failure;
    };
    forms::CommonDialogData dialog;
    dialog.dialogTitle = "Pick";
    const std::vector<Row> rows = {
        {"msgbox", [] { forms::msgBox("Delete Lions?", forms::vbYesNo); },
         "unscripted message box \"Delete Lions?\""},
        {"input", [] { forms::inputBox("Score:"); }, "unscripted input box \"Score:\""},
        {"open", [&] { driver().showOpen(dialog); }, "unscripted open dialog \"Pick\""},
        {"save", [&] { driver().showSave(dialog); }, "unscripted save dialog \"Pick\""},
        {"colour", [&] { driver().showColor(dialog); }, "unscripted colour dialog"},
        {"font", [&] { driver().showFont(dialog); }, "unscripted font dialog"},
        {"printer", [&] { driver().showPrinter(dialog); }, "unscripted printer dialog"},
        {"folder", [&] { driver().browseForFolder("Backup to", "/"); },
         "unscripted folder chooser \"Backup to\""},
        {"modal", [] { frmDemoOptions->showModal(); }, "unscripted modal window frmDemoOptions"},
        {"popup", [] { frmDemo->popupMenu(frmDemo->mnuPick); }, "unscripted pop-up menu mnuPick"},
        {"popup item missing",
         [&] {
             driver().answerPopup("Bears");
             frmDemo->popupMenu(frmDemo->mnuPick);
         },
         "pop-up menu mnuPick has no item \"Bears\""},
        {"popup index past the items",
         [&] {
             driver().answerPopup(2);
             frmDemo->popupMenu(frmDemo->mnuPick);
         },
         "pop-up menu mnuPick has no item 2"},
        {"popup item disabled",
         [&] {
             frmDemo->mnuPickTeam[0].setEnabled(false);
             driver().answerPopup("&Lions");
             frmDemo->popupMenu(frmDemo->mnuPick);
         },
         "pop-up menu mnuPick: item \"&Lions\" cannot be chosen"},
        {"answer the box does not offer",
         [&] {
             driver().answerMsgBox(forms::vbYes);
             forms::msgBox("Done.", forms::vbOKOnly);
         },
         "message box \"Done.\" has no Yes button"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(row.show(), UnscriptedDialog);
        EXPECT_EQ(driver().takeFailures(), std::vector<std::string>{row.failure});
    }
}

TEST_F(ScriptedDriverTest, AnUnscriptedDialogInsideAHandlerStillFailsTheTest) {
    frmDemo->show();
    frmDemo->txtName.setText("Lions");
    // The handler's dispatch reports the exception and carries on; the driver keeps the failure.
    EXPECT_TRUE(frmDemo->cmdSave.userClick());
    EXPECT_EQ(driver().takeFailures(), std::vector<std::string>{"unscripted message box \"Save Lions?\""});
    const auto reported = takeReportedErrors();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(frmDemo->lblStatus.caption(), "Ready");
}

TEST_F(ScriptedDriverTest, TickFiresDueTimersInOrderAndMovesTheProgramClock) {
    frmDemo->show();
    std::vector<std::string> fired;
    // A second, faster timer on the same window: the two interleave by due time.
    frmDemo->tmrClock.Timer = [&] { fired.push_back("slow " + rt::longTime(rt::Clock::now())); };
    frmDemo->tmrFast.Timer = [&] { fired.push_back("fast " + std::to_string(driver().nowMs())); };
    frmDemo->tmrFast.setEnabled(true);

    driver().tick(999);
    driver().tick(1201);
    // At 2000 both fall due: the timer made first fires first.
    EXPECT_EQ(fired, (std::vector<std::string>{"fast 400", "fast 800", "slow 7:42:11 PM", "fast 1200",
                                               "fast 1600", "slow 7:42:12 PM", "fast 2000"}));
    EXPECT_EQ(driver().nowMs(), 2200);
    EXPECT_EQ(rt::Clock::now(), rt::DateTime(2024, 3, 15, 19, 42, 12));
    EXPECT_FLOAT_EQ(rt::Clock::timer(), 19 * 3600 + 42 * 60 + 12.2f);
}

TEST_F(ScriptedDriverTest, SleepMovesTheClockQuietlyAndDoEventsCatchesUp) {
    frmDemo->show();
    int ticks = 0;
    frmDemo->tmrClock.Timer = [&] { ++ticks; };
    std::vector<int> waits;
    driver().whenWaiting([&] { waits.push_back(1); });
    driver().whenWaiting([&] { waits.push_back(2); });

    driver().sleep(2500);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(rt::Clock::now(), rt::DateTime(2024, 3, 15, 19, 42, 12));
    forms::doEvents();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(waits, std::vector<int>{1});  // one waiting script per DoEvents
    forms::doEvents();
    forms::doEvents();
    EXPECT_EQ(waits, (std::vector<int>{1, 2}));
    EXPECT_EQ(ticks, 2);
}

TEST_F(ScriptedDriverTest, ScreenAndTextMeasurementAreFixed) {
    EXPECT_EQ(forms::screen().width(), 15360);
    EXPECT_EQ(forms::screen().height(), 11520);
    driver().setScreenSize(12000, 9000);
    EXPECT_EQ(forms::screen().width(), 12000);
    EXPECT_EQ(forms::screen().height(), 9000);

    forms::Font font;
    font.size = 10;
    EXPECT_EQ(driver().textWidth(font, "Lions"), 500);
    EXPECT_EQ(driver().textWidth(font, "Löwen"), 500);  // characters, not bytes
    EXPECT_EQ(driver().textHeight(font), 240);
    font.bold = true;
    EXPECT_EQ(driver().textWidth(font, "Lions"), 550);
}

TEST_F(ScriptedDriverTest, ClipboardStaysInMemory) {
    forms::driver().setClipboardText("12-8 run");
    EXPECT_EQ(forms::driver().clipboardText(), "12-8 run");
    forms::driver().clearClipboard();
    EXPECT_EQ(forms::driver().clipboardText(), "");
}

TEST_F(ScriptedDriverTest, BeepsAndSoundsAreRecordedInOrder) {
    forms::driver().beep();
    forms::driver().messageBeep(0x30);
    forms::driver().messageBeep(149);
    EXPECT_TRUE(forms::driver().playSound("horn.wav"));
    EXPECT_EQ(driver().beepKinds(), (std::vector<std::optional<int>>{std::nullopt, 0x30, 149}));
    EXPECT_EQ(driver().beeps(), 3);
    EXPECT_EQ(driver().sounds(), std::vector<std::string>{"horn.wav"});
}

}  // namespace
}  // namespace testkit
