#include "platform/qtview/view.h"

#include "platform/forms/control.h"
#include "platform/forms/form_ref.h"
#include "platform/qtview/control_view.h"
#include "platform/qtview/form_view.h"
#include "platform/rt/text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>

namespace qtview {

namespace {
std::string& frameName() {
    static std::string name;
    return name;
}
}  // namespace

// Notes the user's presses anywhere in the program.
class InputWatch : public QObject {
public:
    bool acted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->spontaneous() &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress ||
             event->type() == QEvent::NonClientAreaMouseButtonPress))
            acted = true;
        return QObject::eventFilter(watched, event);
    }
};

void setMdiFrame(std::string formName) { frameName() = std::move(formName); }

View::View() : inputWatch_(std::make_unique<InputWatch>()) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(inputWatch_.get());
    forms::addObserver(this);
    for (forms::Form* f : forms::loadedForms()) {
        formLoaded(*f);
        if (f->visible()) formShown(*f);
    }
}

View::~View() {
    forms::removeObserver(this);
    forms_.clear();
}

FormView* View::find(const forms::Form* form) const {
    auto it = forms_.find(form);
    return it == forms_.end() ? nullptr : it->second.get();
}

FormView* View::formView(const forms::Form& form) const { return find(&form); }
FormView* View::mdiFrame() const { return frame_; }

void View::noteShown(const forms::Form& form) {
    lastShown_ = &form;
    inputWatch_->acted = false;
}

bool View::userActedSinceShow() const { return inputWatch_->acted; }

QWidget* View::window(const forms::Form& form) const {
    FormView* v = find(&form);
    return v ? v->topLevel() : nullptr;
}

QWidget* View::client(const forms::Form& form) const {
    FormView* v = find(&form);
    return v ? v->client() : nullptr;
}

QWidget* View::widget(const forms::Control& control) const {
    FormView* v = find(control.form());
    ControlView* c = v ? v->viewOf(&control) : nullptr;
    return c ? c->widget() : nullptr;
}

bool View::isFrame(const forms::Form& form) const {
    return form.isMdiForm() || (!frameName().empty() && rt::sameText(form.name(), frameName()));
}

// ---- model notifications ----

void View::formLoaded(forms::Form& form) {
    if (find(&form)) return;
    Applying applying(*this);
    bool frame = !frame_ && isFrame(form);
    auto view = std::make_unique<FormView>(*this, form, frame_ ? frame_->mdiArea() : nullptr, frame);
    if (frame) frame_ = view.get();
    forms_[&form] = std::move(view);
}

void View::formShown(forms::Form& form) {
    if (FormView* v = find(&form)) v->show();
}

void View::formHidden(forms::Form& form) {
    if (FormView* v = find(&form)) v->hide();
}

void View::formUnloaded(forms::Form& form) {
    if (lastShown_ == &form) lastShown_ = nullptr;
    auto it = forms_.find(&form);
    if (it == forms_.end()) return;
    Applying applying(*this);
    if (frame_ == it->second.get()) frame_ = nullptr;
    forms_.erase(it);
}

void View::formPropertyChanged(forms::Form& form, std::string_view property) {
    if (FormView* v = find(&form)) v->apply(property);
}

void View::formCommand(forms::Form& form, std::string_view command) {
    if (FormView* v = find(&form)) v->command(command);
}

void View::propertyChanged(forms::Control& control, std::string_view property) {
    FormView* f = find(control.form());
    ControlView* v = f ? f->viewOf(&control) : nullptr;
    if (!v) return;
    Applying applying(*this);
    v->changed(property);
    if (f->mdiArea() && !control.container() &&
        (property == "Align" || property == "Height" || property == "Width" || property == "Visible"))
        f->updateMdiMargins();
}

void View::controlCommand(forms::Control& control, std::string_view command) {
    FormView* f = find(control.form());
    ControlView* v = f ? f->viewOf(&control) : nullptr;
    if (!v) return;
    if (command == "SetFocus") {
        f->syncFocus();
        return;
    }
    Applying applying(*this);
    v->command(command);
}

void View::controlLoaded(forms::Control& control) {
    FormView* f = find(control.form());
    if (!f) return;
    f->ensureView(control);
    f->restack(control.container());
}

void View::controlUnloaded(forms::Control& control) {
    if (FormView* f = find(control.form())) f->removeView(control);
}

}  // namespace qtview
