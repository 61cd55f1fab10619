// The registry of loaded windows, the FormRef handles, activation order and the keeping of
// unloaded windows and controls until no handler of theirs can still be running.
#include "platform/forms/control.h"
#include "platform/forms/form_internal.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"

#include <algorithm>

namespace forms {

struct FormAccess {
    static void begin(Form& f) { f.beginLife(); }
    static void end(Form& f) { f.endLife(); }
    static FormRefBase*& ref(Form& f) { return f.ref_; }
    static Form*& form(FormRefBase& r) { return r.form_; }
};

namespace {
struct Registry {
    std::vector<std::unique_ptr<Form>> loaded;  // load order
    std::vector<std::unique_ptr<Form>> retiredForms;
    std::vector<std::unique_ptr<Control>> retiredControls;
    std::vector<FormRefBase*> refs;
    std::vector<Form*> activation;  // last is the most recently active
    Form* active = nullptr;
};

// Never destroyed: FormRefs are program-wide objects whose destructors may run after it.
Registry& reg() {
    static auto* r = new Registry;
    return *r;
}

bool isMdiSwitch(const Form* from, const Form* to) {
    return from && ((from->isMdiForm() && to->mdiChild()) || (from->mdiChild() && to->isMdiForm()));
}

void release(Form& f) {
    if (FormRefBase*& ref = FormAccess::ref(f)) {
        FormAccess::form(*ref) = nullptr;
        ref = nullptr;
    }
    auto& loaded = reg().loaded;
    auto it = std::find_if(loaded.begin(), loaded.end(), [&](const auto& p) { return p.get() == &f; });
    if (it == loaded.end()) return;
    reg().retiredForms.push_back(std::move(*it));
    loaded.erase(it);
}

void freeRetired() {
    // Controls first: an unloaded element still points at its window.
    auto controls = std::move(reg().retiredControls);
    controls.clear();
    auto forms = std::move(reg().retiredForms);
    forms.clear();
}
// Every loaded window leaves at once, without QueryUnload or Unload.
void endEveryWindow() {
    auto& r = reg();
    while (!r.loaded.empty()) {
        Form& f = *r.loaded.back();
        FormAccess::end(f);
        release(f);
    }
    r.activation.clear();
    r.active = nullptr;
}

}  // namespace

// ---- FormRef ----

FormRefBase::FormRefBase(std::string name) : name_(std::move(name)) {
    if (!name_.empty()) reg().refs.push_back(this);
}

FormRefBase::~FormRefBase() {
    auto& refs = reg().refs;
    refs.erase(std::remove(refs.begin(), refs.end(), this), refs.end());
    if (form_) FormAccess::ref(*form_) = nullptr;
}

Form& FormRefBase::form() {
    if (form_) return *form_;
    std::unique_ptr<Form> f = create();
    FormAccess::ref(*f) = this;
    return loadForm(std::move(f));
}

bool FormRefBase::unload(int unloadMode) { return form_ ? form_->unload(unloadMode) : true; }

// ---- registry ----

Form& loadForm(std::unique_ptr<Form> form) {
    Form& f = *form;
    reg().loaded.push_back(std::move(form));
    if (FormRefBase* ref = FormAccess::ref(f)) FormAccess::form(*ref) = &f;
    detail::EntryScope scope(false);
    FormAccess::begin(f);
    f.Load();
    return f;
}

std::vector<Form*> loadedForms() {
    std::vector<Form*> out;
    for (const auto& f : reg().loaded)
        out.push_back(f.get());
    return out;
}

Form* findLoadedForm(std::string_view name) {
    for (const auto& f : reg().loaded)
        if (rt::sameText(f->name(), name)) return f.get();
    return nullptr;
}

FormRefBase* findFormRef(std::string_view name) {
    for (FormRefBase* r : reg().refs)
        if (rt::sameText(r->name(), name)) return r;
    return nullptr;
}

Form* formNamed(std::string_view name) {
    FormRefBase* ref = findFormRef(name);
    return ref ? &ref->form() : nullptr;
}

std::vector<FormRefBase*> namedFormRefs() { return reg().refs; }

bool unloadAll(const std::vector<Form*>& firstOrder) {
    detail::EntryScope scope(false);
    auto stillLoaded = [](Form* f) {
        auto& loaded = reg().loaded;
        return std::any_of(loaded.begin(), loaded.end(), [&](const auto& p) { return p.get() == f; });
    };
    for (Form* f : firstOrder)
        if (stillLoaded(f) && !f->unload(vbAppWindows)) return false;
    while (!reg().loaded.empty())
        if (!reg().loaded.back()->unload(vbAppWindows)) return false;
    return true;
}

void endProgram() {
    endEveryWindow();
    timers().clear();
    collectUnloaded();
}

void resetForms() {
    endEveryWindow();
    freeRetired();
    timers().clear();
    screen().reset();
}

void collectUnloaded() {
    if (detail::nestingDepth() == 0) freeRetired();
}

namespace detail {

void retireControl(std::unique_ptr<Control> control) { reg().retiredControls.push_back(std::move(control)); }

Form* activeForm() { return reg().active; }

void activate(Form& form) {
    auto& r = reg();
    if (r.active == &form) return;
    Form* old = r.active;
    r.active = &form;
    r.activation.erase(std::remove(r.activation.begin(), r.activation.end(), &form), r.activation.end());
    r.activation.push_back(&form);
    // Moving between the MDI frame and its children does not (de)activate the frame.
    bool mdi = isMdiSwitch(old, &form);
    if (old && old->isLoaded() && !(mdi && old->isMdiForm())) old->Deactivate();
    if (r.active == &form && form.isLoaded() && !(mdi && form.isMdiForm())) form.Activate();
}

void leaveActivation(Form& form, bool hidden) {
    auto& r = reg();
    r.activation.erase(std::remove(r.activation.begin(), r.activation.end(), &form), r.activation.end());
    if (r.active != &form) return;
    r.active = nullptr;
    if (hidden && form.isLoaded()) form.Deactivate();
    if (r.active) return;  // the Deactivate handler activated a window itself
    for (auto it = r.activation.rbegin(); it != r.activation.rend(); ++it) {
        Form* back = *it;
        if (back->isLoaded() && back->visible()) {
            if (isMdiSwitch(&form, back) && back->isMdiForm()) {
                r.active = back;  // the frame takes over quietly
                return;
            }
            activate(*back);
            return;
        }
    }
}

void finishUnload(Form& form) {
    FormAccess::end(form);
    leaveActivation(form, false);
    release(form);
}

}  // namespace detail
}  // namespace forms
