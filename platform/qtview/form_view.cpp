#include "platform/qtview/form_view.h"

#include "platform/forms/control.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/screen.h"
#include "platform/qtview/control_view.h"
#include "platform/qtview/mapping.h"
#include "platform/qtview/view.h"
#include "platform/qtview/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace qtview {

// The form's own window; its gestures go to the FormView while one owns it.
class FormWindow : public QMainWindow {
public:
    explicit FormWindow(FormView* owner) : owner_(owner) {}
    void detach() { owner_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override {
        // The model decides: QueryUnload and Unload may refuse, and an unload removes the window.
        event->ignore();
        if (owner_) owner_->userClosed();
    }
    void resizeEvent(QResizeEvent* event) override {
        QMainWindow::resizeEvent(event);
        if (owner_) owner_->userResized();
    }
    void moveEvent(QMoveEvent* event) override {
        QMainWindow::moveEvent(event);
        if (owner_) owner_->userMoved();
    }
    void changeEvent(QEvent* event) override {
        QMainWindow::changeEvent(event);
        if (!owner_) return;
        if (event->type() == QEvent::WindowStateChange) owner_->userStateChanged();
        if (event->type() == QEvent::ActivationChange) {
            if (isActiveWindow())
                owner_->userActivated();
            else if (owner_->deactivationCounts())
                // Decided once the activation has settled: X11 reports the focus leaving before
                // it says where it went.
                QTimer::singleShot(kSettleMs, this, [this] {
                    if (owner_ && !isActiveWindow()) owner_->userDeactivated();
                });
        }
    }

private:
    static constexpr int kSettleMs = 150;
    FormView* owner_;
};

namespace {
// Mouse and keys on the form itself (not on a control), and an MDI sub-window's moves.
class FormFilter : public QObject {
public:
    explicit FormFilter(FormView& owner) : view_(&owner) {}
    // The window outlives its FormView by a moment (deleted later): no events reach it then.
    void detach() { view_ = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!view_) return false;
        FormView& owner = *view_;
        forms::Form& form = owner.form();
        if (watched == owner.client() && event->type() == QEvent::Resize) owner.relayoutAligned();
        if (watched != owner.client()) {
            if (event->type() == QEvent::Move) owner.userMoved();
            if (event->type() == QEvent::WindowStateChange) owner.userStateChanged();
            return false;
        }
        auto at = [](QEvent* e) { return static_cast<QMouseEvent*>(e)->position().toPoint(); };
        auto button = [](QEvent* e) { return mouseButton(static_cast<QMouseEvent*>(e)->button()); };
        auto shift = [](QEvent* e) { return shiftMask(static_cast<QMouseEvent*>(e)->modifiers()); };
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                SecondPress::Kind kind = presses_.classify(static_cast<QMouseEvent*>(event));
                if (kind == SecondPress::Kind::Repeat) return true;
                if (kind == SecondPress::Kind::Second) {
                    secondPress_ = true;
                    form.userSecondPress();
                    return true;
                }
                secondPress_ = false;
                form.userMouseDown(button(event), shift(event), toTwips(at(event).x()),
                                   toTwips(at(event).y()));
                return true;
            }
            case QEvent::MouseButtonRelease: {
                presses_.released();
                bool click = !secondPress_ && owner.client()->rect().contains(at(event));
                secondPress_ = false;
                form.userMouseUp(button(event), shift(event), toTwips(at(event).x()), toTwips(at(event).y()),
                                 click);
                return true;
            }
            case QEvent::MouseMove: {
                auto* m = static_cast<QMouseEvent*>(event);
                form.userMouseMove(mouseButtons(m->buttons()), shiftMask(m->modifiers()),
                                   toTwips(at(event).x()), toTwips(at(event).y()));
                return true;
            }
            case QEvent::KeyPress: sendKey(nullptr, &form, static_cast<QKeyEvent*>(event)); return true;
            case QEvent::KeyRelease: return true;
            case QEvent::Enter: owner.view().noteEnter(); return false;
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                forms::Control* source = draggedControl(drop->mimeData());
                if (!source) {
                    drop->ignore();
                    return true;
                }
                drop->acceptProposedAction();
                QPoint p = drop->position().toPoint();
                const auto x = static_cast<float>(toTwips(p.x())), y = static_cast<float>(toTwips(p.y()));
                if (event->type() == QEvent::Drop)
                    form.userDrop(*source, x, y);
                else
                    form.userDragOver(*source, x, y,
                                      event->type() == QEvent::DragEnter ? forms::vbEnter : forms::vbOver);
                return true;
            }
            default: return false;
        }
    }

private:
    FormView* view_;
    SecondPress presses_;
    bool secondPress_ = false;
};

Qt::WindowStates qtState(int state) {
    switch (state) {
        case forms::vbMinimized: return Qt::WindowMinimized;
        case forms::vbMaximized: return Qt::WindowMaximized;
    }
    return Qt::WindowNoState;
}

int modelState(Qt::WindowStates state) {
    if (state & Qt::WindowMinimized) return forms::vbMinimized;
    if (state & Qt::WindowMaximized) return forms::vbMaximized;
    return forms::vbNormal;
}
}  // namespace

FormView::FormView(View& view, forms::Form& form, QMdiArea* mdiArea, bool frame) : view_(view), form_(form) {
    window_ = new FormWindow(this);
    window_->setObjectName(toQ(form.name()));
    auto* client = new ClientWidget(window_);
    client->setObjectName(QStringLiteral("client"));
    client->setFocusPolicy(Qt::StrongFocus);
    client->setMouseTracking(true);
    client->setAcceptDrops(true);
    client_ = client;
    window_->setCentralWidget(client);
    if (frame) {
        auto* layout = new QVBoxLayout(client);
        layout->setContentsMargins(0, 0, 0, 0);
        frameArea_ = new QMdiArea(client);
        frameArea_->setBackground(QApplication::palette().brush(QPalette::Mid));
        layout->addWidget(frameArea_);
        QObject::connect(frameArea_, &QMdiArea::subWindowActivated, frameArea_,
                         [&v = view_](QMdiSubWindow* sub) {
                             if (!sub || v.applying()) return;
                             for (forms::Form* f : forms::loadedForms())
                                 if (FormView* fv = v.formView(*f); fv && fv->topLevel() == sub)
                                     fv->userActivated();
                         });
    }
    if (mdiArea && form.mdiChild()) {
        sub_ = mdiArea->addSubWindow(window_);
        sub_->setAttribute(Qt::WA_DeleteOnClose, false);
        sub_->hide();
    }
    auto* filter = new FormFilter(*this);
    filter->setParent(window_);
    filter_ = filter;
    client->installEventFilter(filter);
    if (sub_) sub_->installEventFilter(filter);
    build();
}

FormView::~FormView() {
    closing_ = true;
    views_.clear();
    if (window_) window_->detach();
    if (filter_) static_cast<FormFilter*>(filter_.data())->detach();
    QWidget* top = topLevel();
    if (top) {
        top->hide();
        top->deleteLater();
    }
}

QMainWindow* FormView::mainWindow() const { return window_; }
QWidget* FormView::topLevel() const { return sub_ ? static_cast<QWidget*>(sub_) : window_.data(); }
QWidget* FormView::client() const { return client_; }

QMenuBar* FormView::menuBar() { return window_->menuBar(); }

void FormView::build() {
    View::Applying applying(view_);
    form_.forEachControl([&](forms::Control& c) { ensureView(c); });
    restack(nullptr);
    form_.forEachControl([&](forms::Control& c) {
        if (c.isContainer()) restack(&c);
    });
    applyFlags();
    apply("Caption");
    applyColors();
    apply("Font");
    apply("Picture");
    apply("Enabled");
    apply("MousePointer");
    applyGeometry();
    updateMdiMargins();
}

ControlView* FormView::viewOf(const forms::Control* control) const {
    auto it = views_.find(control);
    return it == views_.end() ? nullptr : it->second.get();
}

ControlView* FormView::ensureView(forms::Control& control) {
    if (ControlView* v = viewOf(&control)) return v;
    if (control.container()) ensureView(*control.container());
    View::Applying applying(view_);
    auto made = makeControlView(*this, control);
    ControlView* v = made.get();
    views_[&control] = std::move(made);
    v->build(areaFor(control.container()));
    return v;
}

void FormView::removeView(forms::Control& control) {
    // Controls inside it go first: their widgets live in its area.
    std::vector<const forms::Control*> inside;
    for (const auto& [c, v] : views_)
        if (c != &control && c->isInside(control)) inside.push_back(c);
    for (const forms::Control* c : inside)
        views_.erase(c);
    views_.erase(&control);
}

QWidget* FormView::areaFor(const forms::Control* container) {
    if (container)
        if (ControlView* v = viewOf(container); v && v->area()) return v->area();
    return client_;
}

void FormView::restack(const forms::Control* container) {
    std::vector<ControlView*> kids;
    for (const auto& [c, v] : views_)
        if (c->container() == container && v->widget()) kids.push_back(v.get());
    // Lightweight controls lie beneath the windowed ones whatever their order.
    std::stable_sort(kids.begin(), kids.end(), [](const ControlView* a, const ControlView* b) {
        if (a->graphical() != b->graphical()) return a->graphical();
        return a->control().zOrderPosition() < b->control().zOrderPosition();
    });
    for (ControlView* v : kids)
        v->widget()->raise();
    if (ControlView* holder = viewOf(container)) holder->stacked();
    if (frameArea_ && !container) frameArea_->lower();
}

void FormView::refreshPages(const forms::Control& holder) {
    for (const auto& [c, v] : views_)
        if (c->isInside(holder)) v->showAsModel();
}

void FormView::relayoutAligned() {
    for (const auto& [c, v] : views_) {
        auto* box = dynamic_cast<const forms::PictureBox*>(c);
        if (box && box->align() != 0) v->changed("Align");
    }
    updateMdiMargins();
}

void FormView::updateMdiMargins() {
    if (!frameArea_ || !client_ || !client_->layout()) return;
    int top = 0, bottom = 0, left = 0, right = 0;
    form_.forEachControl([&](forms::Control& c) {
        auto* box = dynamic_cast<forms::PictureBox*>(&c);
        if (!box || box->container() || !box->visible()) return;
        switch (box->align()) {
            case 1: top += toPixels(box->height()); break;
            case 2: bottom += toPixels(box->height()); break;
            case 3: left += toPixels(box->width()); break;
            case 4: right += toPixels(box->width()); break;
        }
    });
    const QMargins margins(left, top, right, bottom);
    if (client_->layout()->contentsMargins() != margins) client_->layout()->setContentsMargins(margins);
}

void FormView::arrangeChildren(int arrangement) {
    std::vector<QMdiSubWindow*> open, icons;
    for (QMdiSubWindow* sub : frameArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isVisible()) continue;
        (sub->isMinimized() ? icons : open).push_back(sub);
    }
    {
        // Placed quietly; the model then learns each open child's whole new place at once.
        View::Applying applying(view_);
        placeChildren(arrangement, open, icons);
    }
    std::vector<std::pair<QMdiSubWindow*, QRect>> places;
    for (QMdiSubWindow* sub : open)
        places.emplace_back(sub, sub->geometry());
    for (const auto& [sub, place] : places)
        for (forms::Form* f : forms::loadedForms())
            if (FormView* child = view_.formView(*f); child && child->topLevel() == sub)
                child->reportPlace(place);
}

void FormView::reportPlace(const QRect& place) {
    form_.userMove(toTwips(place.x()), toTwips(place.y()));
    if (form_.isLoaded() && form_.windowState() != forms::vbMinimized)
        form_.userResize(toTwips(place.width()), toTwips(place.height()));
}

void FormView::placeChildren(int arrangement, const std::vector<QMdiSubWindow*>& open,
                             const std::vector<QMdiSubWindow*>& icons) {
    const QRect area = frameArea_->viewport()->rect();
    const int n = static_cast<int>(open.size());
    if (arrangement == forms::vbCascade) {
        frameArea_->cascadeSubWindows();
    } else if ((arrangement == forms::vbTileHorizontal || arrangement == forms::vbTileVertical) && n > 0) {
        // The original's tiles are strips: one above another (horizontal) or side by side.
        for (int i = 0; i < n; ++i) {
            open[i]->showNormal();
            if (arrangement == forms::vbTileHorizontal)
                open[i]->setGeometry(0, area.height() * i / n, area.width(),
                                     area.height() * (i + 1) / n - area.height() * i / n);
            else
                open[i]->setGeometry(area.width() * i / n, 0,
                                     area.width() * (i + 1) / n - area.width() * i / n, area.height());
        }
    }
    // Every arrangement lines the icons up along the bottom, left to right, rows upwards.
    int x = 0, bottom = area.height(), rowHeight = 0;
    for (QMdiSubWindow* icon : icons) {
        const QSize size = icon->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        icon->move(x, bottom - size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
}

void FormView::updateMenuBar() {
    if (closing_) return;
    bool any = false;
    form_.forEachControl([&](forms::Control& c) {
        auto* m = dynamic_cast<forms::Menu*>(&c);
        if (m && !m->parentMenu() && m->visible()) any = true;
    });
    if (!any && !window_->menuWidget()) return;
    window_->menuBar()->setVisible(any);
    applyGeometry();
    reportFrame();
}

void FormView::syncFocus() {
    View::Applying applying(view_);
    if (forms::Control* c = form_.activeControl())
        if (ControlView* v = viewOf(c)) {
            v->takeFocus();
            return;
        }
    if (client_ && !(QApplication::focusWidget() && client_->isAncestorOf(QApplication::focusWidget())))
        client_->setFocus(Qt::OtherFocusReason);
}

// ---- window ----

QSize FormView::outerPixels() const {
    if (sub_) return sub_->size();
    return window_->frameGeometry().size();
}

void FormView::applyGeometry() {
    View::Applying applying(view_);
    int menuHeight = window_->menuWidget() && !window_->menuWidget()->isHidden()
                         ? window_->menuWidget()->sizeHint().height()
                         : 0;
    if (sub_) {
        sub_->setGeometry(toPixels(form_.left()), toPixels(form_.top()), toPixels(form_.width()),
                          toPixels(form_.height()));
    } else {
        QSize size(toPixels(form_.scaleWidth()), toPixels(form_.scaleHeight()) + menuHeight);
        if (fixed_) {
            window_->setFixedSize(size);
        } else {
            window_->setMinimumSize(0, 0);
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            window_->resize(size);
        }
        placeFrame();
    }
}

void FormView::placeFrame() {
    // Left and Top are the outer frame's place. QWidget::move() places the client area until
    // the window manager has told the frame's size, which would put a title bar above the screen;
    // a frame position is left to the window manager to honour.
    (void)window_->winId();
    window_->windowHandle()->setFramePosition(QPoint(toPixels(form_.left()), toPixels(form_.top())));
}

void FormView::reportFrame() {
    if (!topLevel()->isVisible()) return;
    QSize outer = outerPixels();
    QSize inner = client_->size();
    int ncWidth = toTwips(outer.width() - inner.width());
    int ncHeight = toTwips(outer.height() - inner.height());
    if (form_.width() - form_.scaleWidth() == ncWidth && form_.height() - form_.scaleHeight() == ncHeight)
        return;
    form_.setNonClientSize(ncWidth, ncHeight);
    applyGeometry();
}

void FormView::applyFlags() {
    if (sub_) return;
    Qt::WindowFlags flags = Qt::Window;
    switch (form_.borderStyle()) {
        case 0: flags |= Qt::FramelessWindowHint; break;
        case 3: flags = Qt::Dialog; break;
        case 4:
        case 5: flags = Qt::Tool; break;
    }
    if (form_.borderStyle() != 0) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form_.controlBox()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form_.controlBox() && form_.minButton()) flags |= Qt::WindowMinimizeButtonHint;
        if (form_.controlBox() && form_.maxButton()) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (form_.topmost()) flags |= Qt::WindowStaysOnTopHint;
    bool visible = window_->isVisible();
    if (window_->windowFlags() != flags) window_->setWindowFlags(flags);
    // Fixed borders: the user cannot resize the window.
    fixed_ = form_.borderStyle() == 1 || form_.borderStyle() == 3 || form_.borderStyle() == 4;
    applyGeometry();
    if (visible && !window_->isVisible()) window_->show();
}

void FormView::applyColors() {
    QPalette p = client_->palette();
    QColor back = toQColor(form_.backColor(), QApplication::palette());
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, toQColor(form_.foreColor(), QApplication::palette()));
    client_->setPalette(p);
    client_->setAutoFillBackground(true);
}

void FormView::apply(std::string_view property) {
    View::Applying applying(view_);
    auto* client = static_cast<ClientWidget*>(client_.data());
    if (property == "Caption") {
        window_->setWindowTitle(toQ(form_.caption()));
        if (sub_) sub_->setWindowTitle(toQ(form_.caption()));
    } else if (property == "Left" || property == "Top" || property == "Width" || property == "Height") {
        applyGeometry();
    } else if (property == "WindowState") {
        topLevel()->setWindowState(qtState(form_.windowState()));
    } else if (property == "BackColor" || property == "ForeColor") {
        applyColors();
    } else if (property == "Font") {
        client->setFont(toQFont(form_.font()));
    } else if (property == "Enabled") {
        topLevel()->setEnabled(form_.enabled());
    } else if (property == "MousePointer") {
        if (form_.mousePointer() == forms::vbDefault)
            client->unsetCursor();
        else
            client->setCursor(cursorShape(form_.mousePointer()));
    } else if (property == "Picture") {
        client->setPicture(toQ(form_.picture()));
    } else if (property == "BorderStyle" || property == "ControlBox" || property == "MinButton" ||
               property == "MaxButton" || property == "Topmost") {
        applyFlags();
    } else if (property == "ActiveControl") {
        syncFocus();
    }
}

void FormView::command(std::string_view what) {
    if (what == "ZOrder") {
        topLevel()->raise();
    } else if (what == "Arrange") {
        // Not applying: the children's new places reach the model as the user's moves.
        if (frameArea_) arrangeChildren(form_.lastArrangement());
    } else {
        client_->update();
    }
}

void FormView::show() {
    if (!shownOnce_ && !sub_) {
        shownOnce_ = true;
        int position = form_.startUpPosition();
        QWidget* owner = QApplication::activeWindow();
        QRect area = position == 1 && owner ? owner->frameGeometry()
                     : QGuiApplication::primaryScreen()
                         ? QGuiApplication::primaryScreen()->availableGeometry()
                         : QRect();
        if ((position == 1 || position == 2) && area.isValid()) {
            // The original places a centred window itself, so Left and Top read the real place.
            int left = toTwips(area.x()) + (toTwips(area.width()) - form_.width()) / 2;
            int top = toTwips(area.y()) + (toTwips(area.height()) - form_.height()) / 2;
            form_.userMove(std::max(0, left), std::max(0, top));
        }
    }
    View::Applying applying(view_);
    QWidget* top = topLevel();
    if (!sub_) window_->setWindowModality(form_.isModal() ? Qt::ApplicationModal : Qt::NonModal);
    if (sub_) window_->show();
    top->setWindowState(qtState(form_.windowState()));
    top->show();
    top->raise();
    if (!sub_) {
        window_->activateWindow();
        view_.noteShown(form_);
    }
    reportFrame();
    syncFocus();
}

void FormView::hide() {
    View::Applying applying(view_);
    topLevel()->hide();
}

// ---- the user's gestures on the window ----

void FormView::userClosed() {
    if (view_.applying()) return;
    form_.userClose();
}

void FormView::userResized() {
    if (view_.applying() || !topLevel()->isVisible()) return;
    reportFrame();
    if (form_.windowState() == forms::vbMinimized) return;
    QSize outer = outerPixels();
    if (outer.width() == toPixels(form_.width()) && outer.height() == toPixels(form_.height())) return;
    form_.userResize(toTwips(outer.width()), toTwips(outer.height()));
}

void FormView::userMoved() {
    if (view_.applying() || !topLevel()->isVisible()) return;
    // A window manager puts its frame round the window after it is shown, and moves it to do so:
    // the frame's size is known from here on, and the outer size must stay the model's.
    reportFrame();
    QPoint at = sub_ ? sub_->pos() : window_->frameGeometry().topLeft();
    if (at.x() == toPixels(form_.left()) && at.y() == toPixels(form_.top())) return;
    form_.userMove(toTwips(at.x()), toTwips(at.y()));
}

void FormView::userStateChanged() {
    if (view_.applying()) return;
    int state = modelState(topLevel()->windowState());
    if (state != form_.windowState()) form_.userWindowState(state);
}

bool FormView::deactivationCounts() const {
    // A dialog or window that a handler brings up takes the activation while that handler runs,
    // and a window the model hides goes by the program's doing, not the user's.
    return !sub_ && !view_.applying() && forms::detail::nestingDepth() == 0 && topLevel()->isVisible();
}

void FormView::userDeactivated() {
    if (!deactivationCounts()) return;
    // The window shown last loses the activation to an earlier one before the user did anything:
    // the window manager activated them out of order, and the last one shown takes it back.
    if (QApplication::activeWindow() && view_.shownLast(form_) && !view_.userActedSinceShow()) {
        window_->activateWindow();
        return;
    }
    form_.userLostFocus();
}

void FormView::userActivated() {
    if (view_.applying() || forms::screen().activeForm() == &form_) return;
    form_.userActivate();
}

}  // namespace qtview
