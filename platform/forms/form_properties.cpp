#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/rt/error.h"

namespace forms {

const PropertyTable<Form>& Form::baseProperties() {
    using Row = PropertyTable<Form>::Row;
    static const PropertyTable<Form> table(
        nullptr,
        {
            prop<Form>("Name", &Form::name, nullptr),
            prop<Form>("Caption", &Form::caption, &Form::setCaption),
            prop<Form>("Tag", &Form::tag, &Form::setTag),
            prop<Form>("Visible", &Form::visible, &Form::setVisible),
            prop<Form>("Enabled", &Form::enabled, &Form::setEnabled),
            prop<Form>("Left", &Form::left, &Form::setLeft),
            prop<Form>("Top", &Form::top, &Form::setTop),
            prop<Form>("Width", &Form::width, &Form::setWidth),
            prop<Form>("Height", &Form::height, &Form::setHeight),
            prop<Form>("ScaleWidth", &Form::scaleWidth, nullptr),
            prop<Form>("ScaleHeight", &Form::scaleHeight, nullptr),
            prop<Form>("WindowState", &Form::windowState, &Form::setWindowState),
            prop<Form>("BackColor", &Form::backColor, &Form::setBackColor),
            prop<Form>("ForeColor", &Form::foreColor, &Form::setForeColor),
            Row{"FontName", [](const Form& f) { return f.font().name; },
                [](Form& f, std::string_view t) { f.setFontName(std::string(t)); }},
            Row{"FontSize", [](const Form& f) { return toPropertyText(f.font().size); },
                [](Form& f, std::string_view t) { f.setFontSize(fromPropertyText<float>(t)); }},
            Row{"FontBold", [](const Form& f) { return toPropertyText(f.font().bold); },
                [](Form& f, std::string_view t) { f.setFontBold(fromPropertyText<bool>(t)); }},
            prop<Form>("KeyPreview", &Form::keyPreview, &Form::setKeyPreview),
            prop<Form>("MousePointer", &Form::mousePointer, &Form::setMousePointer),
            prop<Form>("ControlBox", &Form::controlBox, &Form::setControlBox),
            prop<Form>("MinButton", &Form::minButton, &Form::setMinButton),
            prop<Form>("MaxButton", &Form::maxButton, &Form::setMaxButton),
            prop<Form>("BorderStyle", &Form::borderStyle, &Form::setBorderStyle),
            prop<Form>("StartUpPosition", &Form::startUpPosition, &Form::setStartUpPosition),
            prop<Form>("Picture", &Form::picture, &Form::setPicture),
            prop<Form>("MDIChild", &Form::mdiChild, nullptr),
            prop<Form>("AutoRedraw", &Form::autoRedraw, &Form::setAutoRedraw),
            prop<Form>("CurrentX", &Form::currentX, &Form::setCurrentX),
            prop<Form>("CurrentY", &Form::currentY, &Form::setCurrentY),
            Row{"ActiveControl",
                [](const Form& f) { return f.activeControl() ? f.activeControl()->name() : std::string(); },
                {}},
        });
    return table;
}

const PropertyTable<Form>& Form::propertyTable() const { return baseProperties(); }

std::string Form::property(std::string_view name) const {
    const auto* row = propertyTable().find(parsePropertyName(name).name);
    if (!row || !row->get) rt::raise(ErrNoSuchProperty);
    return row->get(*this);
}

void Form::setProperty(std::string_view name, std::string_view value) {
    const auto* row = propertyTable().find(parsePropertyName(name).name);
    if (!row) rt::raise(ErrNoSuchProperty);
    if (!row->set) rt::raise(ErrReadOnlyProperty);
    row->set(*this, value);
}

}  // namespace forms
