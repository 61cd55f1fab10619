#pragma once
// Layout helpers every window that lays itself out or scales uses.
//
// place(c): the original's layout code assigned single-precision twips products to a control's
// Left, Top, Width and Height one by one, skipping an assignment the control refused. place(c)
// rounds the value to whole twips, half to even, and skips exactly those refusals (a value
// outside -32768..32767 raises 6, a negative width or height 380; the control keeps its old
// value); any other error goes on. place(lblDef).left(610 * r).top(120 * r);
//
// ControlLayoutTable: the recording of a window's controls (place and font size) and of the
// window's inner size at that moment, which proportional scaling multiplies by the ratio of the
// new inner size to the recorded one. Each window owns one and records it with SaveControlLayout.
#include "platform/forms/control.h"
#include "platform/forms/form.h"

#include <vector>

// Skips the refusals of one control's layout values; see above.
class Placement {
public:
    explicit Placement(forms::Control& control) : control_(control) {}
    Placement& left(double twips);
    Placement& top(double twips);
    Placement& width(double twips);
    Placement& height(double twips);

private:
    forms::Control& control_;
};
inline Placement place(forms::Control& control) { return Placement(control); }

// One control at the moment of recording; a line keeps X1, Y1, X2 - X1 and Y2 - Y1 in Left, Top,
// Width and Height. A value the control does not have stays 0.
struct ControlPosition {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    float FontSize = 0;

    bool operator==(const ControlPosition&) const = default;
};

struct ControlLayoutTable {
    // One entry per control, in the window's controls collection order.
    std::vector<ControlPosition> positions;
    // The window's inner size when recorded; 0 while nothing is recorded.
    float LayoutBaseWidth = 0;
    float LayoutBaseHeight = 0;
};

// The factors by which a window's layout code multiplies its design values: inner width over
// the recorded base width (1 while nothing is recorded), the same factor for heights.
struct ScaleFactors {
    float width = 1;
    float height = 1;
};
ScaleFactors scaleFactors(const forms::Form& form, const ControlLayoutTable& layout);

// Records every control of the window and its inner size, replacing any earlier recording.
void SaveControlLayout(const forms::Form& form, ControlLayoutTable& layout);

// Sets every recorded control from its entry times the ratios of the window's inner size to the
// base size (a combo box keeps its own height); a control without an entry, or with an entry of
// zeros, keeps its place. Nothing changes while the window is minimized. Each refused assignment
// is skipped.
void ScaleFormControls(forms::Form& form, const ControlLayoutTable& layout);

// The game window's scaler: as ScaleFormControls but uniform by the width ratio; then the codes
// grid takes the event grid's font, the event list takes the live Prefs button's height and a
// large font when it is tall. Controls it reaches by name and does not find are skipped.
void ScaleGameFormControls(forms::Form& form, const ControlLayoutTable& layout);
