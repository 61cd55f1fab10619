#pragma once
// Translations between the forms model's values and Qt's: twips and pixels, colours, fonts,
// mouse pointers, keys, message box layouts and dialog filters. Pure functions, no errors.
#include "platform/forms/font.h"
#include "platform/rt/color.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QMessageBox>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace qtview {

constexpr int kTwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel (halves away from zero).
int toPixels(int twips);
int toTwips(int pixels);

QString toQ(const std::string& text);
std::string fromQ(const QString& text);

// Message and caption text: CR LF and a lone CR or LF each end a line.
QString lineBreaks(const std::string& text);

// Raw 0x00BBGGRR colours; system colours 0x800000nn resolve against the palette.
QColor toQColor(rt::Color color, const QPalette& palette);
rt::Color fromQColor(const QColor& color);

// The installed stand-in for a font name (MS Sans Serif -> Liberation Sans...).
QString fontFamily(const std::string& name);
// Sizes in points become pixels at 96 per inch, so text keeps its size against twips geometry.
QFont toQFont(const forms::Font& font);

// The original's MousePointer numbers.
Qt::CursorShape cursorShape(int pointer);

// Key events: the original's KeyCode for a Qt key (0 when it has none), shift mask, button.
int keyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int shiftMask(Qt::KeyboardModifiers modifiers);
int mouseButton(Qt::MouseButton button);
int mouseButtons(Qt::MouseButtons buttons);

// A message box's buttons from its flags: the answers in screen order, the default and the
// answer Escape gives (0 when Escape does nothing, as with Yes/No).
struct MsgBoxLayout {
    std::vector<int> answers;
    int defaultAnswer = 0;
    int escapeAnswer = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};
MsgBoxLayout msgBoxLayout(int flags);
QMessageBox::StandardButton standardButton(int answer);

// "Text (*.txt)|*.txt|All (*.*)|*.*" as Qt name filters; "*.*" also matches names without a dot.
QStringList nameFilters(const std::string& filter);

}  // namespace qtview
