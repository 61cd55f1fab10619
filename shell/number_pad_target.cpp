#include "shell/number_pad_target.h"

#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/rt/program_state.h"

#include <string>

namespace {

struct TargetName {
    std::string form;
    std::string control;
    int index = -1;
};

TargetName& target() { return rt::programState<TargetName>(); }

}  // namespace

void setNumberPadTarget(const forms::Control& box) {
    target() = {box.form() ? box.form()->name() : std::string(), box.name(), box.index()};
}

void clearNumberPadTarget() { target() = {}; }

forms::TextBox* numberPadTarget() {
    const TargetName& t = target();
    if (t.control.empty()) return nullptr;
    forms::Form* form = forms::findLoadedForm(t.form);
    if (!form) return nullptr;
    return dynamic_cast<forms::TextBox*>(form->findControl(t.control, t.index));
}
