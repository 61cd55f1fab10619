#include "platform/forms/scroll_bar.h"

#include "platform/forms/validate.h"

#include <algorithm>

namespace forms {

ScrollBar::ScrollBar(Form* form, std::string name) : Control(form, std::move(name)) {}

int ScrollBar::clamp(int v) const { return std::clamp(v, std::min(min_, max_), std::max(min_, max_)); }

void ScrollBar::setValue(int value) {
    if (value != clamp(value)) rt::raise(rt::ErrInvalidPropertyValue);
    if (assign(value_, value, "Value")) fire(Change);
}

void ScrollBar::setMin(int value) {
    detail::checkRange(value, -32768, 32767);
    if (assign(min_, value, "Min")) setValue(clamp(value_));
}

void ScrollBar::setMax(int value) {
    detail::checkRange(value, -32768, 32767);
    if (assign(max_, value, "Max")) setValue(clamp(value_));
}

void ScrollBar::setSmallChange(int step) {
    detail::checkRange(step, 0, 32767);
    assign(smallChange_, step, "SmallChange");
}

void ScrollBar::setLargeChange(int step) {
    detail::checkRange(step, 0, 32767);
    assign(largeChange_, step, "LargeChange");
}

bool ScrollBar::userScroll(int value, bool thumbTracking) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    value = clamp(value);
    if (thumbTracking) {
        if (assign(value_, value, "Value")) {
            tracked_ = true;
            fire(Scroll);
        }
        return true;
    }
    // Releasing the thumb runs Change even when the drag already moved Value there.
    bool moved = assign(value_, value, "Value");
    if (moved || tracked_) fire(Change);
    tracked_ = false;
    return true;
}

bool ScrollBar::userArrow(bool towardsMax) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    stepBy(towardsMax ? smallChange_ : -smallChange_);
    return true;
}

// Steps go from Min towards Max, whichever way the range runs.
void ScrollBar::stepBy(int delta) {
    int direction = max_ >= min_ ? 1 : -1;
    setValue(clamp(value_ + direction * delta));
}

void ScrollBar::keyAction(int keyCode, int) {
    switch (keyCode) {
        case vbKeyLeft:
        case vbKeyUp: stepBy(-smallChange_); return;
        case vbKeyRight:
        case vbKeyDown: stepBy(smallChange_); return;
        case vbKeyPageUp: stepBy(-largeChange_); return;
        case vbKeyPageDown: stepBy(largeChange_); return;
        case vbKeyHome: setValue(min_); return;
        case vbKeyEnd: setValue(max_); return;
    }
}

const PropertyTable<Control>& ScrollBar::propertyTable() const { return properties(); }

const PropertyTable<Control>& ScrollBar::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Min", &ScrollBar::min, &ScrollBar::setMin),
            prop<Control>("Max", &ScrollBar::max, &ScrollBar::setMax),
            prop<Control>("Value", &ScrollBar::value, &ScrollBar::setValue),
            prop<Control>("SmallChange", &ScrollBar::smallChange, &ScrollBar::setSmallChange),
            prop<Control>("LargeChange", &ScrollBar::largeChange, &ScrollBar::setLargeChange),
        });
    return table;
}

}  // namespace forms
