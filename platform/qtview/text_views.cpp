// Views of labels and text boxes. A text box's text, caret and selection live in the model:
// every key goes to the model, and the widget shows what the model holds. Only the mouse's
// caret placing and selecting is Qt's, and it is written back into SelStart and SelLength.
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/qtview/form_view.h"
#include "platform/qtview/mapping.h"
#include "platform/qtview/view.h"
#include "platform/qtview/views.h"
#include "platform/qtview/widgets.h"
#include "platform/rt/utf8.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace qtview {

// ---- positions ----

namespace {
// Walks the text, calling step(modelWidth, qtWidth) per shown character until it returns false.
template <class Step>
void walk(const std::string& text, bool multiLine, Step&& step) {
    std::u32string chars = rt::utf8::decode(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        int model = 1;
        int qt = chars[i] > 0xFFFF ? 2 : 1;
        if (multiLine && chars[i] == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') {
            model = 2;
            ++i;
        }
        if (!step(model, qt)) return;
    }
}
}  // namespace

int qtPosition(const std::string& text, int modelPos, bool multiLine) {
    int model = 0, qt = 0;
    walk(text, multiLine, [&](int m, int q) {
        if (model + m > modelPos) return false;
        model += m;
        qt += q;
        return true;
    });
    return qt;
}

int modelPosition(const std::string& text, int qtPos, bool multiLine) {
    int model = 0, qt = 0;
    walk(text, multiLine, [&](int m, int q) {
        if (qt + q > qtPos) return false;
        model += m;
        qt += q;
        return true;
    });
    return model;
}

QString shownText(const std::string& text, bool multiLine) {
    return multiLine ? lineBreaks(text) : toQ(text);
}

namespace {

// ---- label ----

class LabelView : public ControlView {
public:
    LabelView(FormView& owner, forms::Label& label) : ControlView(owner, label), label_(label) {}
    bool graphical() const override { return true; }

protected:
    QWidget* create(QWidget* parent) override { return widget = new LabelWidget(parent); }
    bool apply(std::string_view property) override {
        if (property == "Caption")
            widget->setCaption(lineBreaks(label_.caption()));
        else if (property == "Alignment")
            widget->setAlignment(label_.alignment());
        else if (property == "BorderStyle")
            widget->setBorder(label_.borderStyle() == 1);
        else if (property == "BackStyle")
            widget->setOpaque(label_.backStyle() == 1);
        else if (property == "UseMnemonic")
            widget->setMnemonic(label_.useMnemonic());
        else
            return false;
        return true;
    }
    void applyAll() override {
        for (std::string_view p : {"Caption", "Alignment", "BorderStyle", "BackStyle", "UseMnemonic"})
            apply(p);
    }

private:
    forms::Label& label_;
    LabelWidget* widget = nullptr;
};

// ---- text box ----

class TextBoxView : public ControlView {
public:
    TextBoxView(FormView& owner, forms::TextBox& box) : ControlView(owner, box), box_(box) {}

protected:
    QWidget* create(QWidget* parent) override {
        multi_ = box_.multiLine();
        line_ = nullptr;
        edit_ = nullptr;
        QWidget* w;
        if (multi_) {
            edit_ = new QPlainTextEdit(parent);
            edit_->setContextMenuPolicy(Qt::NoContextMenu);
            edit_->setUndoRedoEnabled(false);
            watch(edit_->viewport());
            QObject::connect(edit_, &QPlainTextEdit::selectionChanged, edit_, [this] { pushSelection(); });
            QObject::connect(edit_, &QPlainTextEdit::cursorPositionChanged, edit_,
                             [this] { pushSelection(); });
            w = edit_;
        } else {
            line_ = new QLineEdit(parent);
            line_->setContextMenuPolicy(Qt::NoContextMenu);
            QObject::connect(line_, &QLineEdit::selectionChanged, line_, [this] { pushSelection(); });
            QObject::connect(line_, &QLineEdit::cursorPositionChanged, line_, [this] { pushSelection(); });
            w = line_;
        }
        return w;
    }
    bool apply(std::string_view property) override {
        if (property == "MultiLine") {
            if (box_.multiLine() != multi_) rebuild();
        } else if (property == "Text") {
            if (line_) line_->setText(toQ(box_.text()));
            if (edit_) edit_->setPlainText(shownText(box_.text(), true));
            applySelection();
        } else if (property == "SelStart" || property == "SelLength") {
            applySelection();
        } else if (property == "Locked") {
            if (line_) line_->setReadOnly(box_.locked());
            if (edit_) edit_->setReadOnly(box_.locked());
        } else if (property == "PasswordChar") {
            if (!line_) return true;
            QString ch = toQ(box_.passwordChar());
            line_->setEchoMode(ch.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
            line_->setStyleSheet(ch.isEmpty()
                                     ? QString()
                                     : QStringLiteral("QLineEdit { lineedit-password-character: %1 }")
                                           .arg(ch.toUcs4().value(0)));
        } else if (property == "Alignment") {
            static const Qt::Alignment align[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
            if (line_) line_->setAlignment(align[box_.alignment()] | Qt::AlignVCenter);
        } else if (property == "BorderStyle") {
            if (line_) line_->setFrame(box_.borderStyle() == 1);
            if (edit_) edit_->setFrameShape(box_.borderStyle() == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
        } else if (property == "ScrollBars") {
            if (!edit_) return true;
            int bars = box_.scrollBars();
            edit_->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            edit_->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            // Without a horizontal bar the original wraps long lines.
            edit_->setLineWrapMode(bars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        } else {
            return false;
        }
        return true;
    }
    void applyAll() override {
        for (std::string_view p :
             {"Text", "Locked", "PasswordChar", "Alignment", "BorderStyle", "ScrollBars"})
            apply(p);
    }
    // The caret and the selection follow the mouse in Qt; every other press is the model's.
    bool qtSeesMouse(QWidget*) const override { return true; }

private:
    // The widget's selection as model positions: {start, length}.
    std::pair<int, int> shownSelection() const {
        int anchor = 0, caret = 0;
        if (line_) {
            caret = line_->cursorPosition();
            anchor = line_->hasSelectedText() ? (line_->selectionStart() == caret ? line_->selectionEnd()
                                                                                  : line_->selectionStart())
                                              : caret;
        } else if (edit_) {
            caret = edit_->textCursor().position();
            anchor = edit_->textCursor().anchor();
        }
        int from = modelPosition(box_.text(), std::min(anchor, caret), multi_);
        int to = modelPosition(box_.text(), std::max(anchor, caret), multi_);
        return {from, to - from};
    }
    void applySelection() {
        if (pushing_ || shownSelection() == std::make_pair(box_.selStart(), box_.selLength())) return;
        int from = qtPosition(box_.text(), box_.selStart(), multi_);
        int to = qtPosition(box_.text(), box_.selStart() + box_.selLength(), multi_);
        if (line_) {
            if (to > from)
                line_->setSelection(from, to - from);
            else
                line_->setCursorPosition(from);
        } else if (edit_) {
            QTextCursor c = edit_->textCursor();
            c.setPosition(from);
            c.setPosition(to, QTextCursor::KeepAnchor);
            edit_->setTextCursor(c);
        }
    }
    // The user placed the caret or selected with the mouse: the model keeps the selection.
    void pushSelection() {
        if (owner().view().applying()) return;
        auto [start, length] = shownSelection();
        if (start == box_.selStart() && length == box_.selLength()) return;
        // SelStart alone collapses the selection: the widget keeps its own until both are in.
        pushing_ = true;
        forms::dispatch([&] {
            box_.setSelStart(start);
            box_.setSelLength(length);
        });
        pushing_ = false;
    }

    forms::TextBox& box_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* edit_ = nullptr;
    bool multi_ = false;
    bool pushing_ = false;
};

}  // namespace

std::unique_ptr<ControlView> makeTextView(FormView& owner, forms::Control& control) {
    if (auto* c = dynamic_cast<forms::Label*>(&control)) return std::make_unique<LabelView>(owner, *c);
    if (auto* c = dynamic_cast<forms::TextBox*>(&control)) return std::make_unique<TextBoxView>(owner, *c);
    return nullptr;
}

}  // namespace qtview
