// The Qt driver: real dialogs answering with the original's codes, the modal wait, timers on the
// real clock (also during a modal wait), the pointer, the clipboard and text measurement.
#include "gui_fixture.h"
#include "test_forms.h"

#include "platform/forms/form_ref.h"
#include "platform/forms/screen.h"

#include <QBuffer>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace qtview::testing {
namespace {

using DriverTest = GuiTest;

// Runs what the user does once the next modal dialog is up.
void whenModal(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

TEST_F(DriverTest, MessageBoxAnswersWithTheOriginalsCodes) {
    using namespace forms;
    struct Row {
        const char* name;
        int flags;
        std::function<void(QMessageBox*)> user;
        int answer;
    };
    auto key = [](int k) { return [k](QMessageBox* box) { QTest::keyClick(box, Qt::Key(k)); }; };
    std::vector<Row> rows = {
        {"Enter on a lone OK", vbOKOnly | vbInformation, key(Qt::Key_Return), vbOK},
        {"Enter takes the second default", vbYesNo | vbDefaultButton2, key(Qt::Key_Return), vbNo},
        {"Escape cancels", vbYesNoCancel | vbQuestion, key(Qt::Key_Escape), vbCancel},
        {"Retry pressed", vbAbortRetryIgnore,
         [](QMessageBox* box) { box->button(QMessageBox::Retry)->click(); }, vbRetry},
        {"Yes/No ignores Escape and the close box", vbYesNo,
         [](QMessageBox* box) {
             QTest::keyClick(box, Qt::Key_Escape);
             box->close();
             EXPECT_TRUE(box->isVisible());
             box->button(QMessageBox::Yes)->click();
         },
         vbYes},
    };
    for (const Row& r : rows) {
        QString title, text;
        whenModal([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            r.user(box);
        });
        EXPECT_EQ(forms::msgBox("First line\rSecond line", r.flags), r.answer) << r.name;
        EXPECT_EQ(title, QStringLiteral("Gui Test")) << r.name;
        EXPECT_EQ(text, QStringLiteral("First line\nSecond line")) << r.name;
    }
}

TEST_F(DriverTest, InputBoxGivesTheTextOrNothingOnCancel) {
    whenModal([](QWidget* dialog) {
        auto* box = qobject_cast<QInputDialog*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textValue(), QStringLiteral("Lions"));
        box->findChild<QLineEdit*>()->setText(QStringLiteral("Tigers"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(forms::inputBox("Team name?", "", "Lions"), "Tigers");
    whenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_EQ(forms::inputBox("Team name?", "", "Lions"), "");
}

TEST_F(DriverTest, CommonDialogsFillTheirFieldsOnOkOnly) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    forms::CommonDialogData save;
    save.dialogTitle = "Save Team";
    save.filter = "Teams (*.tm)|*.tm|All (*.*)|*.*";
    save.filterIndex = 2;
    save.initDir = folder.path().toStdString();
    save.fileName = "Lions.tm";
    whenModal([](QWidget* dialog) {
        auto* box = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Save Team"));
        EXPECT_EQ(box->nameFilters(), (QStringList{"Teams (*.tm)", "All (*)"}));
        EXPECT_EQ(box->selectedNameFilter(), QStringLiteral("All (*)"));
        box->selectNameFilter(QStringLiteral("Teams (*.tm)"));
        QMetaObject::invokeMethod(box, "accept");
    });
    ASSERT_TRUE(driver().showSave(save));
    EXPECT_EQ(save.fileName, folder.filePath("Lions.tm").toStdString());
    EXPECT_EQ(save.fileTitle, "Lions.tm");
    EXPECT_EQ(save.filterIndex, 1);

    forms::CommonDialogData open = save;
    whenModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    EXPECT_FALSE(driver().showOpen(open));
    EXPECT_EQ(open.fileName, save.fileName);

    forms::CommonDialogData colour;
    colour.color = rt::rgb(10, 20, 30);
    whenModal([](QWidget* dialog) {
        auto* box = qobject_cast<QColorDialog*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->currentColor(), QColor(10, 20, 30));
        box->setCurrentColor(QColor(200, 100, 50));
        box->accept();
    });
    ASSERT_TRUE(driver().showColor(colour));
    EXPECT_EQ(colour.color, rt::rgb(200, 100, 50));

    forms::CommonDialogData font;
    font.fontName = "Arial";
    font.fontSize = 10;
    whenModal([](QWidget* dialog) {
        auto* box = qobject_cast<QFontDialog*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->currentFont().family(), QStringLiteral("Liberation Sans"));
        QFont bold(QStringLiteral("DejaVu Sans"));
        bold.setPointSize(14);
        bold.setBold(true);
        box->setCurrentFont(bold);
        box->accept();
    });
    ASSERT_TRUE(driver().showFont(font));
    EXPECT_EQ(font.fontName, "DejaVu Sans");
    EXPECT_EQ(font.fontSize, 14.0f);
    EXPECT_TRUE(font.fontBold);
}

// The folder chooser is the system's own: it opens in the start folder and gives the chosen
// folder with its trailing '/', or nothing on Cancel.
TEST_F(DriverTest, FolderChooserOpensAtTheStartAndGivesTheFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    whenModal([&folder](QWidget* dialog) {
        auto* box = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Select a folder to backup to"));
        EXPECT_EQ(box->fileMode(), QFileDialog::Directory);
        EXPECT_EQ(box->directory().absolutePath(), folder.path());
        EXPECT_TRUE(box->grab().save(QString::fromStdString(outputPath("folder_chooser.png"))));
        QMetaObject::invokeMethod(box, "accept");
    });
    EXPECT_EQ(driver().browseForFolder("Select a folder to backup to", folder.path().toStdString()),
              folder.path().toStdString() + "/");
    whenModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    EXPECT_EQ(driver().browseForFolder("Select a folder to backup to", folder.path().toStdString()), "");
}

TEST_F(DriverTest, ModalWindowReturnsOnceHiddenAndKeepsItsAnswer) {
    forms::FormRef<FrmAsk> ask;
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        QWidget* window = view().window(*ask);
        wasModal = window && window->isModal() && window->isVisible();
        QTest::mouseClick(view().widget(ask->cmdYes), Qt::LeftButton);
    });
    ask->showModal();
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(ask.isLoaded());
    EXPECT_EQ(ask->tag(), "ok");
    EXPECT_FALSE(view().window(*ask)->isVisible());
}

// A window whose timer counts its ticks and, from the third on, hides the modal question.
class FrmClock : public forms::Form {
public:
    FrmClock() : Form("frmClock") {
        tmrTick.setInterval(15);
        tmrTick.Timer = [this] {
            ++ticks;
            if (ticks >= 3 && question) question->hide();
        };
    }
    forms::Timer tmrTick{this, "tmrTick"};
    int ticks = 0;
    forms::Form* question = nullptr;
};

TEST_F(DriverTest, TimersRunOnTheRealClockAndDuringModalWaits) {
    forms::FormRef<FrmClock> clock;
    clock->show();
    QTRY_VERIFY_WITH_TIMEOUT(clock->ticks >= 3, 10000);
    // The modal wait's own loop keeps the timers running: the third tick from now ends it.
    forms::FormRef<FrmAsk> ask;
    clock->ticks = 0;
    clock->question = &ask.get();
    ask->showModal();
    EXPECT_GE(clock->ticks, 3);
    clock->tmrTick.setEnabled(false);
    int stopped = clock->ticks;
    QTest::qWait(100);
    EXPECT_EQ(clock->ticks, stopped);
}

TEST_F(DriverTest, ScreenPointerAndClipboard) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(forms::screen().width(), screen->geometry().width() * 15);
    EXPECT_EQ(forms::screen().height(), screen->geometry().height() * 15);

    forms::screen().setMousePointer(forms::vbHourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    forms::screen().setMousePointer(forms::vbNoDrop);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    forms::screen().setMousePointer(forms::vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    driver().setClipboardText("Lions 72, Tigers 68");
    EXPECT_EQ(driver().clipboardText(), "Lions 72, Tigers 68");
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    driver().setClipboardPicture(png.toStdString());
    QImage back = QImage::fromData(QByteArray::fromStdString(driver().clipboardPicture()));
    EXPECT_EQ(back.size(), QSize(3, 2));
    EXPECT_EQ(back.pixelColor(1, 1), QColor(Qt::red));
    driver().clearClipboard();
    EXPECT_EQ(driver().clipboardText(), "");
}

TEST_F(DriverTest, TextIsMeasuredWithTheShownFont) {
    forms::Font font;
    EXPECT_EQ(driver().textWidth(font, ""), 0);
    EXPECT_EQ(driver().textWidth(font, "Short\r\nthe longest line\rmid"),
              driver().textWidth(font, "the longest line"));
    forms::Font big = font;
    big.size = 16;
    EXPECT_GT(driver().textWidth(big, "Tigers"), driver().textWidth(font, "Tigers"));
    EXPECT_GT(driver().textHeight(big), driver().textHeight(font));
    // An AutoSize label sized by the driver shows its whole caption on one line.
    forms::FormRef<FrmAll> all;
    all->lblName.setCaption("A caption that is rather long");
    all->lblName.setAutoSize(true);
    all->show();
    QWidget* label = view().widget(all->lblName);
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->width(),
              label->fontMetrics().horizontalAdvance(QStringLiteral("A caption that is rather long")));
    EXPECT_GE(label->height(), label->fontMetrics().height());
}

}  // namespace
}  // namespace qtview::testing
