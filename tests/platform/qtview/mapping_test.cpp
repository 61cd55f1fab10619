// The translations between model values and Qt's that need no window: colours, fonts,
// message box layouts, file filters, keys and text positions.
#include "platform/qtview/mapping.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui_driver.h"
#include "platform/qtview/views.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

using namespace qtview;

TEST(Mapping, TwipsRoundToTheNearestPixel) {
    struct Row {
        int twips;
        int pixels;
    };
    for (Row r : std::vector<Row>{{0, 0}, {7, 0}, {8, 1}, {15, 1}, {1215, 81}, {-20000, -1333}, {-8, -1}})
        EXPECT_EQ(toPixels(r.twips), r.pixels) << r.twips;
}

TEST(Mapping, RawColoursAreBlueGreenRed) {
    QPalette palette;
    EXPECT_EQ(toQColor(rt::rgb(255, 0, 0), palette), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0x00FF8000u, palette), QColor(0, 0x80, 0xFF));
    EXPECT_EQ(fromQColor(QColor(1, 2, 3)), rt::rgb(1, 2, 3));
}

TEST(Mapping, SystemColoursFollowThePalette) {
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::Base, QColor(40, 50, 60));
    palette.setColor(QPalette::Highlight, QColor(70, 80, 90));
    palette.setColor(QPalette::ToolTipBase, QColor(1, 1, 1));
    EXPECT_EQ(toQColor(rt::syscolor::ButtonFace, palette), QColor(10, 20, 30));
    EXPECT_EQ(toQColor(rt::syscolor::WindowBackground, palette), QColor(40, 50, 60));
    EXPECT_EQ(toQColor(rt::syscolor::Highlight, palette), QColor(70, 80, 90));
    EXPECT_EQ(toQColor(rt::syscolor::InfoBackground, palette), QColor(1, 1, 1));
}

TEST(Mapping, FontsMapToTheirInstalledStandIns) {
    struct Row {
        const char* name;
        const char* family;
    };
    for (Row r : std::vector<Row>{{"MS Sans Serif", "Liberation Sans"},
                                  {"microsoft sans serif", "Liberation Sans"},
                                  {"Arial", "Liberation Sans"},
                                  {"Arial Narrow", "Liberation Sans Narrow"},
                                  {"Courier New", "Liberation Mono"},
                                  {"Times New Roman", "Liberation Serif"},
                                  {"DejaVu Sans", "DejaVu Sans"}})
        EXPECT_EQ(fontFamily(r.name), QString::fromLatin1(r.family)) << r.name;
}

TEST(Mapping, FontPointsBecomePixelsAt96PerInch) {
    forms::Font font;
    font.size = 8.25f;
    font.bold = true;
    font.underline = true;
    QFont q = toQFont(font);
    EXPECT_EQ(q.pixelSize(), 11);
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.underline());
    font.size = 12;
    EXPECT_EQ(toQFont(font).pixelSize(), 16);
}

TEST(Mapping, MessageBoxLayouts) {
    using namespace forms;
    struct Row {
        const char* name;
        int flags;
        std::vector<int> answers;
        int defaultAnswer;
        int escapeAnswer;
        QMessageBox::Icon icon;
    };
    std::vector<Row> rows = {
        {"ok", vbOKOnly, {vbOK}, vbOK, vbOK, QMessageBox::NoIcon},
        {"ok cancel, second",
         vbOKCancel | vbDefaultButton2,
         {vbOK, vbCancel},
         vbCancel,
         vbCancel,
         QMessageBox::NoIcon},
        {"yes no must be answered", vbYesNo | vbQuestion, {vbYes, vbNo}, vbYes, 0, QMessageBox::Question},
        {"yes no cancel, third",
         vbYesNoCancel | vbExclamation | vbDefaultButton3,
         {vbYes, vbNo, vbCancel},
         vbCancel,
         vbCancel,
         QMessageBox::Warning},
        {"abort retry ignore",
         vbAbortRetryIgnore | vbCritical,
         {vbAbort, vbRetry, vbIgnore},
         vbAbort,
         0,
         QMessageBox::Critical},
        {"retry cancel",
         vbRetryCancel | vbInformation,
         {vbRetry, vbCancel},
         vbRetry,
         vbCancel,
         QMessageBox::Information},
        {"default past the last button",
         vbYesNo | vbDefaultButton3,
         {vbYes, vbNo},
         vbYes,
         0,
         QMessageBox::NoIcon},
    };
    for (const Row& r : rows) {
        MsgBoxLayout m = msgBoxLayout(r.flags);
        EXPECT_EQ(m.answers, r.answers) << r.name;
        EXPECT_EQ(m.defaultAnswer, r.defaultAnswer) << r.name;
        EXPECT_EQ(m.escapeAnswer, r.escapeAnswer) << r.name;
        EXPECT_EQ(m.icon, r.icon) << r.name;
    }
}

TEST(Mapping, FileFiltersBecomeQtNameFilters) {
    struct Row {
        const char* filter;
        QStringList expected;
    };
    std::vector<Row> rows = {
        {"Text (*.txt)|*.txt|All (*.*)|*.*", {"Text (*.txt)", "All (*)"}},
        {"Teams|*.tm;*.ar", {"Teams (*.tm *.ar)"}},
        {"", {}},
        {"Odd entry without pattern", {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(nameFilters(r.filter), r.expected) << r.filter;
}

// Handlers compare KeyCode with the Windows virtual-key numbers, written out here by hand.
TEST(Mapping, KeysBecomeTheOriginalsCodes) {
    struct Row {
        int key;
        Qt::KeyboardModifiers mods;
        int code;
    };
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    std::vector<Row> rows = {
        {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_5, Qt::NoModifier, 53},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F2, Qt::NoModifier, 113},
        {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_Colon, Qt::ShiftModifier, 186},
        {Qt::Key_VolumeUp, Qt::NoModifier, 0},
        // The keypad with Num Lock on: its digits and operators have codes of their own.
        {Qt::Key_0, pad, 96},
        {Qt::Key_5, pad, 101},
        {Qt::Key_9, pad, 105},
        {Qt::Key_Asterisk, pad, 106},
        {Qt::Key_Plus, pad, 107},
        {Qt::Key_Minus, pad, 109},
        {Qt::Key_Period, pad, 110},
        {Qt::Key_Slash, pad, 111},
        {Qt::Key_Enter, pad, 13},
        // With Num Lock off the same keys navigate, and the middle key is Clear.
        {Qt::Key_Home, pad, 36},
        {Qt::Key_End, pad, 35},
        {Qt::Key_PageUp, pad, 33},
        {Qt::Key_PageDown, pad, 34},
        {Qt::Key_Left, pad, 37},
        {Qt::Key_Up, pad, 38},
        {Qt::Key_Right, pad, 39},
        {Qt::Key_Down, pad, 40},
        {Qt::Key_Insert, pad, 45},
        {Qt::Key_Delete, pad, 46},
        {Qt::Key_Clear, pad, 12},
    };
    for (const Row& r : rows)
        EXPECT_EQ(keyCode(r.key, r.mods), r.code) << std::hex << r.key;
    EXPECT_EQ(shiftMask(Qt::ShiftModifier | Qt::ControlModifier), forms::vbShiftMask | forms::vbCtrlMask);
    EXPECT_EQ(shiftMask(Qt::KeypadModifier), 0);
}

TEST(Mapping, TextPositionsCountLineBreaksAsTheModelDoes) {
    // "é" is one character; CR LF is two for the model and one "\n" in a multi-line box.
    std::string text = "a\xC3\xA9\r\nb\xF0\x9F\x98\x80z";
    struct Row {
        int model;
        int multi;
        int single;
    };
    for (Row r : std::vector<Row>{{0, 0, 0}, {2, 2, 2}, {4, 3, 4}, {5, 4, 5}, {6, 6, 7}, {7, 7, 8}}) {
        EXPECT_EQ(qtPosition(text, r.model, true), r.multi) << r.model;
        EXPECT_EQ(qtPosition(text, r.model, false), r.single) << r.model;
        EXPECT_EQ(modelPosition(text, r.multi, true), r.model) << r.model;
    }
    EXPECT_EQ(shownText(text, true), QString::fromUtf8("a\xC3\xA9\nb\xF0\x9F\x98\x80z"));
    EXPECT_EQ(lineBreaks("one\rtwo\r\nthree\nfour"), QStringLiteral("one\ntwo\nthree\nfour"));
}

}  // namespace
