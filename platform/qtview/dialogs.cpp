// The driver's dialogs: message box, input box and the common dialog's open, save, colour, font
// and printer dialogs, each answering as the original's (Cancel answers "" or false).
#include "platform/forms/screen.h"
#include "platform/qtview/mapping.h"
#include "platform/qtview/qt_driver.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <map>

namespace qtview {

namespace {
// Cdl flags the dialogs honour.
constexpr int cdlOFNOverwritePrompt = 0x2;
constexpr int cdlOFNFileMustExist = 0x1000;
constexpr int cdlPDSelection = 0x1;
constexpr int cdlPDPageNums = 0x2;

// Keeps Escape and the close box away from a box that must be answered with one of its buttons.
class NoEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

QString titleOr(const std::string& title) { return toQ(title.empty() ? forms::app().title : title); }

void splitChosen(forms::CommonDialogData& dialog, const QString& path) {
    dialog.fileName = fromQ(path);
    dialog.fileTitle = fromQ(QFileInfo(path).fileName());
}

bool runFileDialog(QWidget* parent, forms::CommonDialogData& dialog, bool save) {
    QFileDialog box(parent, toQ(dialog.dialogTitle));
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(!save && (dialog.flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile
                                                                  : QFileDialog::AnyFile);
    if (save && !(dialog.flags & cdlOFNOverwritePrompt)) box.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters = nameFilters(dialog.filter);
    if (!filters.isEmpty()) {
        box.setNameFilters(filters);
        int index = std::clamp(dialog.filterIndex, 1, static_cast<int>(filters.size())) - 1;
        box.selectNameFilter(filters[index]);
    }
    if (!dialog.defaultExt.empty()) box.setDefaultSuffix(toQ(dialog.defaultExt));
    QFileInfo proposed(toQ(dialog.fileName));
    if (!dialog.initDir.empty())
        box.setDirectory(toQ(dialog.initDir));
    else if (!dialog.fileName.empty() && proposed.isAbsolute())
        box.setDirectory(proposed.absolutePath());
    if (!dialog.fileName.empty()) box.selectFile(proposed.fileName());
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
    splitChosen(dialog, box.selectedFiles().front());
    if (!filters.isEmpty())
        dialog.filterIndex = static_cast<int>(filters.indexOf(box.selectedNameFilter())) + 1;
    return true;
}
}  // namespace

QWidget* QtDriver::dialogParent() const { return QApplication::activeWindow(); }

int QtDriver::msgBox(const std::string& prompt, int flags, const std::string& title) {
    MsgBoxLayout layout = msgBoxLayout(flags);
    QMessageBox box(layout.icon, titleOr(title), lineBreaks(prompt), QMessageBox::NoButton, dialogParent());
    box.setTextFormat(Qt::PlainText);
    std::map<QAbstractButton*, int> answers;
    for (int answer : layout.answers) {
        QPushButton* button = box.addButton(standardButton(answer));
        answers[button] = answer;
        if (answer == layout.defaultAnswer) box.setDefaultButton(button);
        if (answer == layout.escapeAnswer) box.setEscapeButton(button);
    }
    NoEscape noEscape;
    if (layout.escapeAnswer == 0) box.installEventFilter(&noEscape);
    if (flags & (forms::vbSystemModal | forms::vbMsgBoxSetForeground))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    scheduleTimers();
    box.exec();
    auto it = answers.find(box.clickedButton());
    if (it != answers.end()) return it->second;
    return layout.escapeAnswer ? layout.escapeAnswer : layout.defaultAnswer;
}

std::string QtDriver::inputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) {
    QInputDialog box(dialogParent());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(titleOr(title));
    box.setLabelText(lineBreaks(prompt));
    box.setTextValue(toQ(defaultText));
    scheduleTimers();
    if (box.exec() != QDialog::Accepted) return {};
    return fromQ(box.textValue());
}

bool QtDriver::showOpen(forms::CommonDialogData& dialog) {
    scheduleTimers();
    return runFileDialog(dialogParent(), dialog, false);
}

bool QtDriver::showSave(forms::CommonDialogData& dialog) {
    scheduleTimers();
    return runFileDialog(dialogParent(), dialog, true);
}

std::string QtDriver::browseForFolder(const std::string& title, const std::string& start) {
    scheduleTimers();
    const QString chosen = QFileDialog::getExistingDirectory(dialogParent(), toQ(title), toQ(start));
    if (chosen.isEmpty()) return {};
    return fromQ(chosen.endsWith(QChar('/')) ? chosen : chosen + QChar('/'));
}

bool QtDriver::showColor(forms::CommonDialogData& dialog) {
    scheduleTimers();
    QColorDialog box(toQColor(dialog.color, QApplication::palette()), dialogParent());
    if (!dialog.dialogTitle.empty()) box.setWindowTitle(toQ(dialog.dialogTitle));
    if (box.exec() != QDialog::Accepted) return false;
    dialog.color = fromQColor(box.selectedColor());
    return true;
}

bool QtDriver::showFont(forms::CommonDialogData& dialog) {
    scheduleTimers();
    forms::Font start;
    if (!dialog.fontName.empty()) start.name = dialog.fontName;
    if (dialog.fontSize > 0) start.size = dialog.fontSize;
    start.bold = dialog.fontBold;
    start.italic = dialog.fontItalic;
    start.underline = dialog.fontUnderline;
    start.strikethrough = dialog.fontStrikethru;
    // The dialog speaks points; our fonts are set in pixels at 96 per inch.
    QFont initial = toQFont(start);
    initial.setPointSizeF(start.size);
    QFontDialog box(initial, dialogParent());
    if (!dialog.dialogTitle.empty()) box.setWindowTitle(toQ(dialog.dialogTitle));
    if (box.exec() != QDialog::Accepted) return false;
    QFont chosen = box.selectedFont();
    dialog.fontName = fromQ(chosen.family());
    dialog.fontSize = chosen.pointSizeF() > 0 ? static_cast<float>(chosen.pointSizeF())
                                              : static_cast<float>(chosen.pixelSize() * 72.0 / 96.0);
    dialog.fontBold = chosen.bold();
    dialog.fontItalic = chosen.italic();
    dialog.fontUnderline = chosen.underline();
    dialog.fontStrikethru = chosen.strikeOut();
    return true;
}

bool QtDriver::showPrinter(forms::CommonDialogData& dialog) {
    scheduleTimers();
    QPrinter printer;
    if (!dialog.printerName.empty()) printer.setPrinterName(toQ(dialog.printerName));
    printer.setCopyCount(std::max(1, dialog.copies));
    printer.setPageOrientation(dialog.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog box(&printer, dialogParent());
    if (!dialog.dialogTitle.empty()) box.setWindowTitle(toQ(dialog.dialogTitle));
    if (dialog.max > 0) box.setMinMax(std::max(1, dialog.min), dialog.max);
    if (dialog.flags & cdlPDPageNums) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(dialog.fromPage, dialog.toPage);
    }
    if (dialog.flags & cdlPDSelection) box.setOption(QAbstractPrintDialog::PrintSelection);
    if (box.exec() != QDialog::Accepted) return false;
    dialog.copies = printer.copyCount();
    dialog.fromPage = printer.fromPage();
    dialog.toPage = printer.toPage();
    dialog.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    dialog.printerName = fromQ(printer.printerName());
    return true;
}

}  // namespace qtview
