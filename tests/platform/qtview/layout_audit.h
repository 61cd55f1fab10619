#pragma once
// Looks at a window as the Qt view shows it and lists what a user would see as broken: a
// control reaching outside the area that holds it, two controls covering each other, a caption
// cut off. Each problem is one line naming the controls, for a test's failure message.
#include "platform/qtview/view.h"

#include <functional>
#include <string>
#include <vector>

namespace forms {
class Control;
class Form;
}  // namespace forms

namespace qtview::testing {

struct LayoutAuditRules {
    // Pairs of showing siblings that are meant to lie on one another (a caption over a picture).
    std::function<bool(const forms::Control&, const forms::Control&)> mayOverlap;
    // Controls to look at (all when empty); an overlap counts when both controls are looked at.
    std::function<bool(const forms::Control&)> audited;
    // Controls whose caption may be cut (a long status line that the program rewrites).
    std::function<bool(const forms::Control&)> mayClipCaption;
};

// The control's name with its index, "lblHome(3)".
std::string controlLabel(const forms::Control& control);

std::vector<std::string> auditLayout(const View& view, const forms::Form& form,
                                     const LayoutAuditRules& rules = {});

}  // namespace qtview::testing
