#include "platform/qtview/mapping.h"

#include "platform/forms/keys.h"
#include "platform/forms/ui_driver.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qtview {

int toPixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }
int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

QString toQ(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string fromQ(const QString& text) { return text.toStdString(); }

QString lineBreaks(const std::string& text) {
    QString out = toQ(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QChar('\r'), QChar('\n'));
    return out;
}

namespace {
struct SystemRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The Windows system colour indexes against the nearest palette role.
SystemRole systemRole(int index) {
    using P = QPalette;
    switch (index) {
        case 0x00: return {P::Active, P::Button};           // scroll bars
        case 0x01: return {P::Active, P::Dark};             // desktop
        case 0x02: return {P::Active, P::Highlight};        // active title bar
        case 0x03: return {P::Active, P::Mid};              // inactive title bar
        case 0x04: return {P::Active, P::Window};           // menu bar
        case 0x05: return {P::Active, P::Base};             // window background
        case 0x06: return {P::Active, P::Shadow};           // window frame
        case 0x07: return {P::Active, P::WindowText};       // menu text
        case 0x08: return {P::Active, P::Text};             // window text
        case 0x09: return {P::Active, P::HighlightedText};  // title bar text
        case 0x0A: return {P::Active, P::Window};           // active border
        case 0x0B: return {P::Active, P::Window};           // inactive border
        case 0x0C: return {P::Active, P::Mid};              // application workspace
        case 0x0D: return {P::Active, P::Highlight};
        case 0x0E: return {P::Active, P::HighlightedText};
        case 0x0F: return {P::Active, P::Button};  // button face
        case 0x10: return {P::Active, P::Dark};    // button shadow
        case 0x11: return {P::Disabled, P::Text};  // gray text
        case 0x12: return {P::Active, P::ButtonText};
        case 0x13: return {P::Disabled, P::WindowText};  // inactive caption text
        case 0x14: return {P::Active, P::Light};         // button highlight
        case 0x15: return {P::Active, P::Shadow};        // 3-D dark shadow
        case 0x16: return {P::Active, P::Midlight};      // 3-D light
        case 0x17: return {P::Active, P::ToolTipText};
        case 0x18: return {P::Active, P::ToolTipBase};
    }
    return {P::Active, P::Window};
}
}  // namespace

QColor toQColor(rt::Color color, const QPalette& palette) {
    if (rt::isSystemColor(color)) {
        SystemRole r = systemRole(rt::systemColorIndex(color));
        return palette.color(r.group, r.role);
    }
    return QColor(rt::redOf(color), rt::greenOf(color), rt::blueOf(color));
}

rt::Color fromQColor(const QColor& color) { return rt::rgb(color.red(), color.green(), color.blue()); }

QString fontFamily(const std::string& name) {
    static const std::pair<const char*, const char*> stand[] = {
        {"MS Sans Serif", "Liberation Sans"}, {"Microsoft Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},         {"Arial Narrow", "Liberation Sans Narrow"},
        {"Courier New", "Liberation Mono"},   {"Times New Roman", "Liberation Serif"},
    };
    QString q = toQ(name).trimmed();
    for (const auto& [from, to] : stand)
        if (q.compare(QLatin1String(from), Qt::CaseInsensitive) == 0) return QString::fromLatin1(to);
    return q;
}

QFont toQFont(const forms::Font& font) {
    QFont f(fontFamily(font.name));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    return f;
}

Qt::CursorShape cursorShape(int pointer) {
    switch (pointer) {
        case forms::vbCrosshair: return Qt::CrossCursor;
        case forms::vbIbeam: return Qt::IBeamCursor;
        case forms::vbSizePointer:
        case forms::vbSizeAll: return Qt::SizeAllCursor;
        case forms::vbSizeNESW: return Qt::SizeBDiagCursor;
        case forms::vbSizeNS: return Qt::SizeVerCursor;
        case forms::vbSizeNWSE: return Qt::SizeFDiagCursor;
        case forms::vbSizeWE: return Qt::SizeHorCursor;
        case forms::vbUpArrow: return Qt::UpArrowCursor;
        case forms::vbHourglass: return Qt::WaitCursor;
        case forms::vbNoDrop: return Qt::ForbiddenCursor;
        case forms::vbArrowHourglass: return Qt::BusyCursor;
        case forms::vbArrowQuestion: return Qt::WhatsThisCursor;
    }
    return Qt::ArrowCursor;
}

int keyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return forms::vbKeyNumpad0 + (qtKey - Qt::Key_0);
        switch (qtKey) {
            case Qt::Key_Asterisk: return forms::vbKeyMultiply;
            case Qt::Key_Plus: return forms::vbKeyAdd;
            case Qt::Key_Minus: return forms::vbKeySubtract;
            case Qt::Key_Period: return forms::vbKeyDecimal;
            case Qt::Key_Slash: return forms::vbKeyDivide;
        }
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return forms::vbKeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return forms::vbKey0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F16) return forms::vbKeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace: return forms::vbKeyBack;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return forms::vbKeyTab;
        case Qt::Key_Clear: return forms::vbKeyClear;
        case Qt::Key_Return:
        case Qt::Key_Enter: return forms::vbKeyReturn;
        case Qt::Key_Shift: return forms::vbKeyShift;
        case Qt::Key_Control: return forms::vbKeyControl;
        case Qt::Key_Alt: return forms::vbKeyMenu;
        case Qt::Key_Pause: return forms::vbKeyPause;
        case Qt::Key_CapsLock: return forms::vbKeyCapital;
        case Qt::Key_Escape: return forms::vbKeyEscape;
        case Qt::Key_Space: return forms::vbKeySpace;
        case Qt::Key_PageUp: return forms::vbKeyPageUp;
        case Qt::Key_PageDown: return forms::vbKeyPageDown;
        case Qt::Key_End: return forms::vbKeyEnd;
        case Qt::Key_Home: return forms::vbKeyHome;
        case Qt::Key_Left: return forms::vbKeyLeft;
        case Qt::Key_Up: return forms::vbKeyUp;
        case Qt::Key_Right: return forms::vbKeyRight;
        case Qt::Key_Down: return forms::vbKeyDown;
        case Qt::Key_Print: return forms::vbKeySnapshot;
        case Qt::Key_Insert: return forms::vbKeyInsert;
        case Qt::Key_Delete: return forms::vbKeyDelete;
        case Qt::Key_Help: return forms::vbKeyHelp;
        case Qt::Key_NumLock: return forms::vbKeyNumlock;
        case Qt::Key_ScrollLock: return forms::vbKeyScrollLock;
        // Punctuation keys of the US layout, shifted or not.
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return 186;
        case Qt::Key_Equal:
        case Qt::Key_Plus: return 187;
        case Qt::Key_Comma:
        case Qt::Key_Less: return 188;
        case Qt::Key_Minus:
        case Qt::Key_Underscore: return 189;
        case Qt::Key_Period:
        case Qt::Key_Greater: return 190;
        case Qt::Key_Slash:
        case Qt::Key_Question: return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return 222;
    }
    return 0;
}

int shiftMask(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= forms::vbShiftMask;
    if (modifiers & Qt::ControlModifier) shift |= forms::vbCtrlMask;
    if (modifiers & Qt::AltModifier) shift |= forms::vbAltMask;
    return shift;
}

int mouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return forms::vbLeftButton;
        case Qt::RightButton: return forms::vbRightButton;
        case Qt::MiddleButton: return forms::vbMiddleButton;
        default: return 0;
    }
}

int mouseButtons(Qt::MouseButtons buttons) {
    int out = 0;
    if (buttons & Qt::LeftButton) out |= forms::vbLeftButton;
    if (buttons & Qt::RightButton) out |= forms::vbRightButton;
    if (buttons & Qt::MiddleButton) out |= forms::vbMiddleButton;
    return out;
}

MsgBoxLayout msgBoxLayout(int flags) {
    MsgBoxLayout m;
    switch (flags & 7) {
        case forms::vbOKCancel: m.answers = {forms::vbOK, forms::vbCancel}; break;
        case forms::vbAbortRetryIgnore: m.answers = {forms::vbAbort, forms::vbRetry, forms::vbIgnore}; break;
        case forms::vbYesNoCancel: m.answers = {forms::vbYes, forms::vbNo, forms::vbCancel}; break;
        case forms::vbYesNo: m.answers = {forms::vbYes, forms::vbNo}; break;
        case forms::vbRetryCancel: m.answers = {forms::vbRetry, forms::vbCancel}; break;
        default: m.answers = {forms::vbOK}; break;
    }
    // A default past the last button falls back to the first, as the original does.
    auto pick = static_cast<std::size_t>((flags >> 8) & 3);
    m.defaultAnswer = m.answers[pick < m.answers.size() ? pick : 0];
    // Escape closes only a box that has Cancel (or a lone OK); Yes/No and Abort/Retry/Ignore
    // must be answered.
    for (int a : m.answers)
        if (a == forms::vbCancel) m.escapeAnswer = a;
    if (m.answers.size() == 1) m.escapeAnswer = forms::vbOK;
    switch (flags & 0x70) {
        case forms::vbCritical: m.icon = QMessageBox::Critical; break;
        case forms::vbQuestion: m.icon = QMessageBox::Question; break;
        case forms::vbExclamation: m.icon = QMessageBox::Warning; break;
        case forms::vbInformation: m.icon = QMessageBox::Information; break;
    }
    return m;
}

QMessageBox::StandardButton standardButton(int answer) {
    switch (answer) {
        case forms::vbOK: return QMessageBox::Ok;
        case forms::vbCancel: return QMessageBox::Cancel;
        case forms::vbAbort: return QMessageBox::Abort;
        case forms::vbRetry: return QMessageBox::Retry;
        case forms::vbIgnore: return QMessageBox::Ignore;
        case forms::vbYes: return QMessageBox::Yes;
        case forms::vbNo: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

QStringList nameFilters(const std::string& filter) {
    QStringList parts = toQ(filter).split(QChar('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i].trimmed();
        QStringList patterns;
        for (QString p : parts[i + 1].split(QChar(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
        }
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        // Qt reads the patterns from the trailing parentheses, so the label's own go.
        static const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
        label.remove(trailing);
        if (label.isEmpty()) label = patterns.join(QChar(' '));
        out << label + QStringLiteral(" (") + patterns.join(QChar(' ')) + QChar(')');
    }
    return out;
}

}  // namespace qtview
