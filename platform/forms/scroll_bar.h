#pragma once
// Horizontal and vertical scroll bars. Min may exceed Max (an inverted range); Value always lies
// between them, and a Value outside raises 380. A Value change runs Change; dragging the thumb
// runs Scroll on every step and Change when released.
#include "platform/forms/control.h"

namespace forms {

class ScrollBar : public Control {
public:
    bool canFocus() const override { return true; }

    int min() const { return min_; }
    void setMin(int value);  // -32768..32767; Value follows into the new range
    int max() const { return max_; }
    void setMax(int value);
    int value() const { return value_; }
    void setValue(int value);
    int smallChange() const { return smallChange_; }
    void setSmallChange(int step);  // 0..32767
    int largeChange() const { return largeChange_; }
    void setLargeChange(int step);

    // The user moved the bar to value (clamped into the range). thumbTracking: the thumb is
    // being dragged (Scroll); the final call without it runs Change.
    bool userScroll(int value, bool thumbTracking = false);
    // The user clicked an arrow: Value moves by SmallChange towards Max (down, right) or Min.
    bool userArrow(bool towardsMax);

    Event<> Change;
    Event<> Scroll;

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    ScrollBar(Form* form, std::string name);
    void keyAction(int keyCode, int shift) override;

private:
    int clamp(int v) const;
    void stepBy(int delta);

    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
    bool tracked_ = false;
};

class HScrollBar : public ScrollBar {
public:
    HScrollBar(Form* form, std::string name) : ScrollBar(form, std::move(name)) {}
    std::string_view typeName() const override { return "HScrollBar"; }
};

class VScrollBar : public ScrollBar {
public:
    VScrollBar(Form* form, std::string name) : ScrollBar(form, std::move(name)) {}
    std::string_view typeName() const override { return "VScrollBar"; }
};

}  // namespace forms
