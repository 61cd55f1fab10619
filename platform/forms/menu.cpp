#include "platform/forms/menu.h"

#include "platform/forms/form.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"

#include <cctype>

namespace forms {

namespace {
struct NamedKey {
    std::string_view name;
    int code;
};
constexpr NamedKey namedKeys[] = {
    {"Del", vbKeyDelete},  {"Delete", vbKeyDelete},  {"Ins", vbKeyInsert},   {"Insert", vbKeyInsert},
    {"Bksp", vbKeyBack},   {"Backspace", vbKeyBack}, {"Enter", vbKeyReturn}, {"Esc", vbKeyEscape},
    {"Tab", vbKeyTab},     {"Space", vbKeySpace},    {"Home", vbKeyHome},    {"End", vbKeyEnd},
    {"PgUp", vbKeyPageUp}, {"PgDn", vbKeyPageDown},  {"Up", vbKeyUp},        {"Down", vbKeyDown},
    {"Left", vbKeyLeft},   {"Right", vbKeyRight},
};

int keyNamed(std::string_view name) {
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<int>(rt::ucaseChar(static_cast<unsigned char>(name[0])));
    if (name.size() >= 2 && rt::sameText(name.substr(0, 1), "F")) {
        int n = 0;
        for (char c : name.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
            n = n * 10 + (c - '0');
        }
        return n >= 1 && n <= 16 ? vbKeyF1 + n - 1 : 0;
    }
    for (const NamedKey& k : namedKeys)
        if (rt::sameText(k.name, name)) return k.code;
    return 0;
}
}  // namespace

Menu::Menu(Form* form, std::string name) : Control(form, std::move(name)) { setTabStop(false); }

void Menu::setCaption(std::string caption) { assign(caption_, std::move(caption), "Caption"); }
void Menu::setChecked(bool on) { assign(checked_, on, "Checked"); }
void Menu::setWindowList(bool on) { assign(windowList_, on, "WindowList"); }

void Menu::setShortcut(std::string text) {
    int key = 0, shift = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
        auto plus = rest.find('+', 1);  // "Ctrl++" names the plus key
        std::string_view part = rest.substr(0, plus);
        rest = plus == std::string_view::npos ? std::string_view() : rest.substr(plus + 1);
        if (rt::sameText(part, "Ctrl"))
            shift |= vbCtrlMask;
        else if (rt::sameText(part, "Shift"))
            shift |= vbShiftMask;
        else if (rt::sameText(part, "Alt"))
            shift |= vbAltMask;
        else if (!rest.empty() || (key = keyNamed(part)) == 0)
            rt::raise(rt::ErrInvalidPropertyValue);
    }
    if (!text.empty() && key == 0) rt::raise(rt::ErrInvalidPropertyValue);
    shortcutKey_ = key;
    shortcutShift_ = shift;
    assign(shortcut_, std::move(text), "Shortcut");
}

bool Menu::matchesShortcut(int keyCode, int shift) const {
    return shortcutKey_ != 0 && keyCode == shortcutKey_ && shift == shortcutShift_;
}

Menu* Menu::parentMenu() const { return static_cast<Menu*>(container()); }

void Menu::setParentMenu(Menu* parent) {
    if (parent == this || (parent && parent->form() != form())) rt::raise(rt::ErrInvalidCall);
    adoptContainer(parent);
}

std::vector<Menu*> Menu::children() const {
    std::vector<Menu*> out;
    if (!form()) return out;
    form()->forEachControl([&](Control& c) {
        if (c.container() == this)
            if (auto* m = dynamic_cast<Menu*>(&c)) out.push_back(m);
    });
    return out;
}

void Menu::clickAction() {
    if (!isSeparator()) fire(Click);
}

const PropertyTable<Control>& Menu::propertyTable() const { return properties(); }

const PropertyTable<Control>& Menu::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(), {
                                        prop<Control>("Caption", &Menu::caption, &Menu::setCaption),
                                        prop<Control>("Checked", &Menu::checked, &Menu::setChecked),
                                        prop<Control>("Shortcut", &Menu::shortcut, &Menu::setShortcut),
                                        prop<Control>("WindowList", &Menu::windowList, &Menu::setWindowList),
                                    });
    return table;
}

}  // namespace forms
