#include "platform/qtview/control_view.h"

#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/tab_control.h"
#include "platform/qtview/form_view.h"
#include "platform/qtview/mapping.h"
#include "platform/qtview/view.h"
#include "platform/qtview/views.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace qtview {

namespace {
const QString kControlMime = QStringLiteral("application/x-tavrix-control");

// A dragged control travels by name, so a drop never meets a control that is gone.
QByteArray dragPayload(const forms::Control& c) {
    return toQ(c.form()->name() + "\n" + c.name() + "\n" + std::to_string(c.index())).toUtf8();
}

forms::Control* controlOf(const QByteArray& payload) {
    QStringList parts = QString::fromUtf8(payload).split(QChar('\n'));
    if (parts.size() != 3) return nullptr;
    forms::Form* form = forms::findLoadedForm(fromQ(parts[0]));
    return form ? form->findControl(fromQ(parts[1]), parts[2].toInt()) : nullptr;
}

}  // namespace

QMimeData* dragData(const forms::Control& control) {
    auto* mime = new QMimeData;
    mime->setData(kControlMime, dragPayload(control));
    return mime;
}

forms::Control* draggedControl(const QMimeData* mime) {
    return mime && mime->hasFormat(kControlMime) ? controlOf(mime->data(kControlMime)) : nullptr;
}

// Hands a watched widget's events to its view. It may be the one whose event unloads the
// control, so the view detaches it and it goes later, never in the middle of its own call.
class ControlView::Filter : public QObject {
public:
    explicit Filter(ControlView& view) : view_(&view) {}
    void detach() { view_ = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(watched);
        return w && view_ && view_->handle(w, event);
    }

private:
    ControlView* view_;
};

ControlView::ControlView(FormView& owner, forms::Control& control)
    : owner_(owner), control_(control), filter_(new Filter(*this)) {}

ControlView::~ControlView() {
    filter_->detach();
    for (const QPointer<QWidget>& w : watched_)
        if (w) w->removeEventFilter(filter_);
    filter_->deleteLater();
    if (widget_) {
        widget_->hide();
        widget_->deleteLater();
    }
}

void ControlView::build(QWidget* parent) {
    widget_ = create(parent);
    if (!widget_) return;
    widget_->setObjectName(toQ(control_.index() >= 0
                                   ? control_.name() + "(" + std::to_string(control_.index()) + ")"
                                   : control_.name()));
    widget_->setFocusPolicy(control_.canFocus() ? Qt::StrongFocus : Qt::NoFocus);
    widget_->setMouseTracking(true);
    watch(widget_);
    QSignalBlocker blocker(widget_);
    place();
    applyColors();
    applyFont();
    widget_->setToolTip(toQ(control_.toolTipText()));
    changed("MousePointer");
    widget_->setEnabled(control_.enabled());
    applyAll();
    showAsModel();
}

void ControlView::showAsModel() {
    // A control on a tab page that is not current stays hidden.
    if (widget_) widget_->setVisible(control_.visible() && forms::onShownPage(control_));
}

void ControlView::watch(QWidget* w) {
    w->installEventFilter(filter_);
    w->setAcceptDrops(true);
    watched_.emplace_back(w);
}

void ControlView::reparent(QWidget* parent) {
    if (!widget_ || widget_->parentWidget() == parent) return;
    widget_->setParent(parent);
    place();
    showAsModel();
}

QPoint ControlView::containerOrigin() const {
    ControlView* holder = owner_.viewOf(control_.container());
    return holder ? holder->areaOrigin() : QPoint();
}

QRect ControlView::placement() const {
    return QRect(toPixels(control_.left()), toPixels(control_.top()), toPixels(control_.width()),
                 toPixels(control_.height()))
        .translated(containerOrigin());
}

void ControlView::rebuild() {
    QWidget* parent = widget_ ? widget_->parentWidget() : owner_.areaFor(control_.container());
    bool focused = widget_ && widget_->hasFocus();
    for (const QPointer<QWidget>& w : watched_)
        if (w) w->removeEventFilter(filter_);
    watched_.clear();
    if (widget_) {
        widget_->hide();
        widget_->deleteLater();
    }
    build(parent);
    owner_.restack(control_.container());
    if (focused) takeFocus();
}

void ControlView::place() {
    if (widget_) widget_->setGeometry(placement());
}

void ControlView::applyColors() {
    if (!widget_) return;
    QPalette p = widget_->palette();
    const QPalette& base = QApplication::palette();
    QColor back = toQColor(control_.backColor(), base);
    QColor fore = toQColor(control_.foreColor(), base);
    // Disabled colours stay the style's, so a disabled control looks disabled.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(g, r, back);
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(g, r, fore);
    }
    widget_->setPalette(p);
}

void ControlView::applyFont() {
    if (widget_) widget_->setFont(toQFont(control_.font()));
}

void ControlView::changed(std::string_view property) {
    if (!widget_) {
        apply(property);
        return;
    }
    QSignalBlocker blocker(widget_);
    if (apply(property)) return;
    if (property == "Left" || property == "Top" || property == "Width" || property == "Height") {
        place();
    } else if (property == "Visible") {
        showAsModel();
    } else if (property == "Enabled") {
        widget_->setEnabled(control_.enabled());
    } else if (property == "BackColor" || property == "ForeColor") {
        applyColors();
    } else if (property == "Font") {
        applyFont();
    } else if (property == "ToolTipText") {
        widget_->setToolTip(toQ(control_.toolTipText()));
    } else if (property == "MousePointer") {
        if (control_.mousePointer() == forms::vbDefault)
            widget_->unsetCursor();
        else
            widget_->setCursor(cursorShape(control_.mousePointer()));
    } else if (property == "Container") {
        reparent(owner_.areaFor(control_.container()));
        owner_.restack(control_.container());
    }
}

void ControlView::command(std::string_view what) {
    if (!widget_) return;
    if (what == "ZOrder") {
        owner_.restack(control_.container());
    } else if (what == "Drag") {
        if (!control_.dragging()) return;
        // After the handler that began it has returned, as the original's drag runs on.
        QTimer::singleShot(0, widget_, [this, life = lifeToken()] {
            if (!life.expired()) startDrag();
        });
    } else {
        widget_->update();
    }
}

void ControlView::takeFocus() {
    if (widget_ && widget_->focusPolicy() != Qt::NoFocus) widget_->setFocus(Qt::OtherFocusReason);
}

float ControlView::twipsX(QPoint at) const { return static_cast<float>(toTwips(at.x())); }
float ControlView::twipsY(QPoint at) const { return static_cast<float>(toTwips(at.y())); }

// ---- gestures ----

bool ControlView::handle(QWidget* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return mouse(watched, static_cast<QMouseEvent*>(event));
        case QEvent::KeyPress: return key(static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: return true;
        case QEvent::InputMethod: {
            // Composed characters arrive here: typed into the model like any other.
            auto* im = static_cast<QInputMethodEvent*>(event);
            if (!im->commitString().isEmpty()) control_.userType(fromQ(im->commitString()));
            return true;
        }
        case QEvent::FocusIn:
            if (!owner_.view().applying()) {
                std::weak_ptr<int> life = lifeToken();
                FormView& owner = owner_;
                if (!control_.userFocus() && !life.expired()) owner.syncFocus();
            }
            return false;
        case QEvent::ContextMenu: return true;
        case QEvent::Enter: owner_.view().noteEnter(); return false;
        case QEvent::Leave: mouseLeft(); return false;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop: return drop(watched, event);
        default: return false;
    }
}

void ControlView::mouseLeft() {
    View& view = owner_.view();
    if (view.applying() || forms::detail::nestingDepth() > 0) return;
    // Where the mouse went shows once Qt has sent the Enter that follows this Leave.
    QTimer::singleShot(0, widget_, [this, &view, life = lifeToken(), entered = view.enterCount()] {
        if (life.expired() || view.enterCount() != entered || forms::detail::nestingDepth() > 0) return;
        // The mouse went where no control of its window is (the menu bar, the frame's area, another
        // window). It crossed the container on its way, so the container hears that move, which is
        // where the original's hover highlights go off.
        const float x = static_cast<float>(control_.left());
        const float y = static_cast<float>(control_.top());
        if (forms::Control* container = control_.container())
            container->userMouseMove(0, 0, x, y);
        else if (forms::Form* form = control_.form())
            form->userMouseMove(0, 0, x, y);
    });
}

bool ControlView::mouse(QWidget* watched, QMouseEvent* event) {
    QPoint at = watched == widget_ ? event->position().toPoint()
                                   : watched->mapTo(widget_, event->position().toPoint());
    int button = mouseButton(event->button());
    int shift = shiftMask(event->modifiers());
    // The view may be gone once the model returns (a handler unloaded the control).
    std::weak_ptr<int> life = lifeToken();
    if (customMouse(watched, event)) return true;
    bool letQt =
        qtSeesMouse(watched) && (event->button() == Qt::LeftButton || event->type() == QEvent::MouseMove);
    auto* button3d = qobject_cast<QAbstractButton*>(widget_);
    switch (event->type()) {
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonPress: {
            SecondPress::Kind kind = presses_.classify(event);
            if (kind == SecondPress::Kind::Repeat) return !letQt;
            if (kind == SecondPress::Kind::Second && !doubleClickIsPress()) {
                secondPress_ = true;
                doubleClicked(at);
                return !letQt;
            }
            secondPress_ = false;
            // The model begins an automatic drag itself; the Qt drag follows its "Drag" command.
            if (control_.dragMode() == 1 && button == forms::vbLeftButton) {
                control_.userMouseDown(button, shift, twipsX(at), twipsY(at));
                return true;
            }
            if (button3d && !letQt && button == forms::vbLeftButton && control_.isEnabledInTree())
                button3d->setDown(true);
            control_.userMouseDown(button, shift, twipsX(at), twipsY(at));
            if (!life.expired()) pressed(event, at);
            return !letQt;
        }
        case QEvent::MouseButtonRelease: {
            presses_.released();
            if (button3d && !letQt) button3d->setDown(false);
            bool click = !secondPress_ && releaseClicks() && widget_->rect().contains(at);
            secondPress_ = false;
            control_.userMouseUp(button, shift, twipsX(at), twipsY(at), click);
            return !letQt;
        }
        default:
            control_.userMouseMove(mouseButtons(event->buttons()), shift, twipsX(at), twipsY(at));
            return !letQt;
    }
}

void ControlView::doubleClicked(QPoint) { control_.userSecondPress(); }

bool ControlView::key(QKeyEvent* event) {
    sendKey(&control_, control_.form(), event);
    return true;
}

bool ControlView::drop(QWidget* watched, QEvent* event) {
    auto* move = dynamic_cast<QDropEvent*>(event);
    forms::Control* source = move ? draggedControl(move->mimeData()) : nullptr;
    if (event->type() == QEvent::DragLeave) {
        forms::Control* left = dragOver_.isEmpty() ? nullptr : controlOf(dragOver_);
        dragOver_.clear();
        if (left) control_.userDragOver(*left, 0, 0, forms::vbLeave);
        return true;
    }
    if (!source) {
        event->ignore();
        return true;
    }
    QPoint at = watched->mapTo(widget_, move->position().toPoint());
    move->acceptProposedAction();
    if (event->type() == QEvent::Drop) {
        dragOver_.clear();
        control_.userDrop(*source, twipsX(at), twipsY(at));
    } else {
        int state = event->type() == QEvent::DragEnter ? forms::vbEnter : forms::vbOver;
        dragOver_ = move->mimeData()->data(kControlMime);
        control_.userDragOver(*source, twipsX(at), twipsY(at), state);
    }
    return true;
}

void ControlView::startDrag() {
    if (!widget_ || !control_.form() || QGuiApplication::mouseButtons() == Qt::NoButton) return;
    auto* drag = new QDrag(widget_);
    drag->setMimeData(dragData(control_));
    drag->setPixmap(widget_->grab());
    drag->setHotSpot(widget_->mapFromGlobal(QCursor::pos()));
    std::weak_ptr<int> life = lifeToken();
    Qt::DropAction done = drag->exec(Qt::MoveAction);
    if (done == Qt::IgnoreAction && !life.expired() && control_.dragging())
        control_.drag(forms::vbDragCancel);
}

SecondPress::Kind SecondPress::classify(const QMouseEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (eventPending_) {
            eventPending_ = false;
            return Kind::Repeat;
        }
        armed_ = false;
        inSecond_ = true;
        return Kind::Second;
    }
    QPoint at = event->globalPosition().toPoint();
    bool second = armed_ && event->button() == button_ &&
                  sinceRelease_.elapsed() <= QApplication::doubleClickInterval() &&
                  (at - where_).manhattanLength() <= QApplication::startDragDistance();
    armed_ = false;
    button_ = event->button();
    where_ = at;
    inSecond_ = second;
    eventPending_ = second;
    return second ? Kind::Second : Kind::First;
}

void SecondPress::released() {
    // After the second click a third press starts afresh, as the original counts.
    armed_ = !inSecond_;
    inSecond_ = false;
    eventPending_ = false;
    sinceRelease_.start();
}

// ---- the maker ----

std::unique_ptr<ControlView> makeControlView(FormView& owner, forms::Control& control) {
    for (auto make :
         {makeTextView, makeButtonView, makeBoxView, makeListView, makeTabView, makeGridView, makeMenuView})
        if (auto view = make(owner, control)) return view;
    return makeHiddenView(owner, control);
}

// ---- keys ----

void sendKey(forms::Control* control, forms::Form* form, QKeyEvent* event) {
    QString text = event->text();
    int code = keyCode(event->key(), event->modifiers());
    int shift = shiftMask(event->modifiers());
    bool printable = !text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    for (QChar ch : text)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) printable = false;
    // The keypad's characters keep the keypad's key codes (96-111), so they are pressed as keys.
    if ((event->modifiers() & Qt::KeypadModifier) && forms::keyAsciiFor(code, shift) != 0) printable = false;
    if (printable) {
        if (control)
            control->userType(fromQ(text));
        else if (form)
            form->userType(fromQ(text));
        return;
    }
    if (code == 0) return;
    if (control)
        control->userKey(code, shift);
    else if (form)
        form->userKey(code, shift);
}

}  // namespace qtview
