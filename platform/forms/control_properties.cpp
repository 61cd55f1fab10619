#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/rt/error.h"

namespace forms {

namespace {
using Row = PropertyTable<Control>::Row;

// A font field as a property row.
template <class V>
Row fontRow(std::string_view name, V Font::*field, void (Control::*setter)(V)) {
    return {name, [field](const Control& c) { return toPropertyText(c.font().*field); },
            [setter](Control& c, std::string_view t) { (c.*setter)(fromPropertyText<V>(t)); }};
}
}  // namespace

const PropertyTable<Control>& Control::baseProperties() {
    static const PropertyTable<Control> table(
        nullptr,
        {
            prop<Control>("Name", &Control::name, nullptr),
            prop<Control>("Index", &Control::index, nullptr),
            prop<Control>("Tag", &Control::tag, &Control::setTag),
            prop<Control>("Visible", &Control::visible, &Control::setVisible),
            prop<Control>("Enabled", &Control::enabled, &Control::setEnabled),
            prop<Control>("Left", &Control::left, &Control::setLeft),
            prop<Control>("Top", &Control::top, &Control::setTop),
            prop<Control>("Width", &Control::width, &Control::setWidth),
            prop<Control>("Height", &Control::height, &Control::setHeight),
            prop<Control>("BackColor", &Control::backColor, &Control::setBackColor),
            prop<Control>("ForeColor", &Control::foreColor, &Control::setForeColor),
            Row{"FontName", [](const Control& c) { return c.font().name; },
                [](Control& c, std::string_view t) { c.setFontName(std::string(t)); }},
            fontRow("FontSize", &Font::size, &Control::setFontSize),
            fontRow("FontBold", &Font::bold, &Control::setFontBold),
            fontRow("FontItalic", &Font::italic, &Control::setFontItalic),
            fontRow("FontUnderline", &Font::underline, &Control::setFontUnderline),
            fontRow("FontStrikethru", &Font::strikethrough, &Control::setFontStrikethru),
            prop<Control>("ToolTipText", &Control::toolTipText, &Control::setToolTipText),
            prop<Control>("TabIndex", &Control::tabIndex, &Control::setTabIndex),
            prop<Control>("TabStop", &Control::tabStop, &Control::setTabStop),
            prop<Control>("MousePointer", &Control::mousePointer, &Control::setMousePointer),
            prop<Control>("DragMode", &Control::dragMode, &Control::setDragMode),
            Row{"Container",
                [](const Control& c) { return c.container() ? c.container()->name() : std::string(); },
                {}},
        });
    return table;
}

const PropertyTable<Control>& Control::propertyTable() const { return baseProperties(); }

std::string Control::defaultValue() const {
    // Each kind's default property, as the original reads a control used as a value.
    static constexpr std::pair<std::string_view, std::string_view> defaults[] = {
        {"Label", "Caption"},        {"TextBox", "Text"},
        {"ListBox", "Text"},         {"ComboBox", "Text"},
        {"Image", "Picture"},        {"PictureBox", "Picture"},
        {"CommandButton", "Value"},  {"CheckBox", "Value"},
        {"OptionButton", "Value"},   {"Frame", "Caption"},
        {"HScrollBar", "Value"},     {"VScrollBar", "Value"},
        {"Timer", "Enabled"},        {"Shape", "Shape"},
        {"Line", "Visible"},         {"Grid", "Text"},
        {"DriveListBox", "Drive"},   {"DirListBox", "Path"},
        {"FileListBox", "FileName"}, {"SSPanel", "Caption"},
        {"SSFrame", "Caption"},      {"SSRibbon", "Value"},
        {"SSCheck", "Value"},        {"SSOption", "Value"},
    };
    for (const auto& [type, name] : defaults)
        if (type == typeName()) return property(name);
    return {};
}

std::string Control::property(std::string_view name) const {
    PropertyName p = parsePropertyName(name);
    const auto* row = propertyTable().find(p.name);
    if (!row) rt::raise(ErrNoSuchProperty);
    if (p.index2 >= 0) {
        if (!row->getAt2) rt::raise(ErrNoSuchProperty);
        return row->getAt2(*this, p.index, p.index2);
    }
    if (p.index >= 0) {
        if (!row->getAt) rt::raise(ErrNoSuchProperty);
        return row->getAt(*this, p.index);
    }
    if (!row->get) rt::raise(ErrNoSuchProperty);
    return row->get(*this);
}

void Control::setProperty(std::string_view name, std::string_view value) {
    PropertyName p = parsePropertyName(name);
    const auto* row = propertyTable().find(p.name);
    if (!row) rt::raise(ErrNoSuchProperty);
    if (p.index2 >= 0) {
        if (!row->setAt2) rt::raise(ErrReadOnlyProperty);
        row->setAt2(*this, p.index, p.index2, value);
        return;
    }
    if (p.index >= 0) {
        if (!row->setAt) rt::raise(ErrReadOnlyProperty);
        row->setAt(*this, p.index, value);
        return;
    }
    if (!row->set) rt::raise(ErrReadOnlyProperty);
    row->set(*this, value);
}

}  // namespace forms
