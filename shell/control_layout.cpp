#include "shell/control_layout.h"

#include "platform/forms/line.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"

#include <algorithm>
#include <string_view>

namespace {

// Which of the recorded values a kind of control has: menus have no place, timers and the
// common dialog no size, pictures, shapes, lines and scroll bars no font.
struct Kind {
    bool place = true;
    bool size = true;
    bool font = true;
};

Kind kindOf(const forms::Control& c) {
    const std::string_view type = c.typeName();
    if (type == "Menu") return {false, false, false};
    if (type == "Timer" || type == "CommonDialog") return {true, false, false};
    if (type == "Image" || type == "Shape" || type == "Line" || type == "HScrollBar" || type == "VScrollBar")
        return {true, true, false};
    return {};
}

template <class Setter>
void placeValue(forms::Control& c, Setter set, double twips) {
    try {
        (c.*set)(rt::cint(twips));
    } catch (const rt::Error& e) {
        if (e.number() != rt::ErrOverflow && e.number() != rt::ErrInvalidPropertyValue) throw;
        rt::recordCurrentError();
    }
}

ControlPosition recordOne(const forms::Control& c) {
    ControlPosition p;
    if (c.typeName() == "Line") {
        const auto& line = static_cast<const forms::Line&>(c);
        return {static_cast<float>(line.x1()), static_cast<float>(line.y1()),
                static_cast<float>(line.x2() - line.x1()), static_cast<float>(line.y2() - line.y1()), 0};
    }
    const Kind kind = kindOf(c);
    if (kind.place) {
        p.Left = static_cast<float>(c.left());
        p.Top = static_cast<float>(c.top());
    }
    if (kind.size) {
        p.Width = static_cast<float>(c.width());
        p.Height = static_cast<float>(c.height());
    }
    if (kind.font) p.FontSize = c.font().size;
    return p;
}

bool isEmpty(const ControlPosition& p) {
    return p.Left == 0 && p.Top == 0 && p.Width == 0 && p.Height == 0 && p.FontSize == 0;
}

// A single-precision product in whole twips; beyond the property's range raises 6.
int twips(float value) { return rt::clng(value); }

// The ratio of an inner size to its base; a division that fails leaves it 0.
float ratio(int inner, float base) { return base == 0 ? 0.0f : static_cast<float>(inner) / base; }

void scaleLine(forms::Line& line, const ControlPosition& r, ScaleFactors f, rt::ResumeNext& step) {
    step([&] { line.setX1(twips(f.width * r.Left)); });
    step([&] { line.setY1(twips(f.height * r.Top)); });
    step([&] { line.setX2(twips(static_cast<float>(line.x1()) + f.width * r.Width)); });
    step([&] { line.setY2(twips(static_cast<float>(line.y1()) + f.height * r.Height)); });
}

void scaleOne(forms::Control& c, const ControlPosition& r, ScaleFactors f) {
    rt::ResumeNext step;
    if (c.typeName() == "Line") {
        scaleLine(static_cast<forms::Line&>(c), r, f, step);
        return;
    }
    const Kind kind = kindOf(c);
    if (kind.place) {
        step([&] { c.setLeft(twips(f.width * r.Left)); });
        step([&] { c.setTop(twips(f.height * r.Top)); });
    }
    if (kind.size) {
        step([&] { c.setWidth(twips(f.width * r.Width)); });
        // A combo box's height follows its font.
        if (c.typeName() != "ComboBox") step([&] { c.setHeight(twips(f.height * r.Height)); });
    }
    if (kind.font) step([&] { c.setFontSize(f.height * r.FontSize); });
}

void scaleControls(forms::Form& form, const ControlLayoutTable& layout, ScaleFactors f) {
    const std::vector<forms::Control*> controls = form.controls();
    const std::size_t n = std::min(controls.size(), layout.positions.size());
    for (std::size_t k = 0; k < n; ++k)
        if (!isEmpty(layout.positions[k])) scaleOne(*controls[k], layout.positions[k], f);
}

ScaleFactors innerRatios(const forms::Form& form, const ControlLayoutTable& layout) {
    return {ratio(form.scaleWidth(), layout.LayoutBaseWidth),
            ratio(form.scaleHeight(), layout.LayoutBaseHeight)};
}

// The codes grid shows the event grid's font; the event list is as tall as the live Prefs button
// and takes a large font when it is tall.
void alignGameEventControls(const forms::Form& form) {
    rt::ResumeNext step;
    forms::Control* codes = form.findControl("gridCodes");
    forms::Control* events = form.findControl("GridEvents", 0);
    if (codes && events) {
        step([&] { codes->setFont(events->font()); });
        step([&] { codes->setFontSize(events->font().size); });
    }
    forms::Control* list = form.findControl("lstEvents");
    if (!list) return;
    if (forms::Control* prefs = form.findControl("cmdLive", 3))
        step([&] { list->setHeight(prefs->height()); });
    if (list->height() > 1000 && list->font().size < 36)
        step([&] { list->setFontSize(36); });
    else if (list->height() > 800)
        step([&] { list->setFontSize(34); });
}

}  // namespace

Placement& Placement::left(double value) {
    placeValue(control_, &forms::Control::setLeft, value);
    return *this;
}
Placement& Placement::top(double value) {
    placeValue(control_, &forms::Control::setTop, value);
    return *this;
}
Placement& Placement::width(double value) {
    placeValue(control_, &forms::Control::setWidth, value);
    return *this;
}
Placement& Placement::height(double value) {
    placeValue(control_, &forms::Control::setHeight, value);
    return *this;
}

ScaleFactors scaleFactors(const forms::Form& form, const ControlLayoutTable& layout) {
    const float base = layout.LayoutBaseWidth;
    const float factor = base > 0 ? static_cast<float>(form.scaleWidth()) / base : 1.0f;
    return {factor, factor};
}

void SaveControlLayout(const forms::Form& form, ControlLayoutTable& layout) {
    layout.positions.clear();
    form.forEachControl([&](const forms::Control& c) { layout.positions.push_back(recordOne(c)); });
    layout.LayoutBaseWidth = static_cast<float>(form.scaleWidth());
    layout.LayoutBaseHeight = static_cast<float>(form.scaleHeight());
}

void ScaleFormControls(forms::Form& form, const ControlLayoutTable& layout) {
    if (form.windowState() == forms::vbMinimized) return;
    scaleControls(form, layout, innerRatios(form, layout));
}

void ScaleGameFormControls(forms::Form& form, const ControlLayoutTable& layout) {
    if (form.windowState() == forms::vbMinimized) return;
    ScaleFactors f = innerRatios(form, layout);
    f.height = f.width;
    scaleControls(form, layout, f);
    alignGameEventControls(form);
}
