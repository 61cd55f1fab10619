#pragma once
// The makers of the control views, one per family of controls; each answers nullptr for a
// control that is not of its family. makeControlView (control_view.h) asks them in turn.
#include "platform/qtview/control_view.h"

#include <memory>
#include <string>

namespace qtview {

std::unique_ptr<ControlView> makeButtonView(FormView& owner, forms::Control& control);
std::unique_ptr<ControlView> makeTextView(FormView& owner, forms::Control& control);
std::unique_ptr<ControlView> makeBoxView(FormView& owner, forms::Control& control);
std::unique_ptr<ControlView> makeListView(FormView& owner, forms::Control& control);
std::unique_ptr<ControlView> makeTabView(FormView& owner, forms::Control& control);
std::unique_ptr<ControlView> makeGridView(FormView& owner, forms::Control& control);
std::unique_ptr<ControlView> makeMenuView(FormView& owner, forms::Control& control);
// Timers, the common dialog and controls of kinds the view does not draw: no widget.
std::unique_ptr<ControlView> makeHiddenView(FormView& owner, forms::Control& control);

// Shown text positions against the model's: the model counts characters with CR LF as two;
// Qt counts UTF-16 units, and a multi-line box shows each line break as one "\n".
int qtPosition(const std::string& text, int modelPosition, bool multiLine);
int modelPosition(const std::string& text, int qtPosition, bool multiLine);
// The model's text as a multi-line box shows it, and back.
QString shownText(const std::string& text, bool multiLine);

}  // namespace qtview
