#include "platform/forms/form.h"

#include "platform/forms/command_button.h"
#include "platform/forms/control.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form_internal.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/menu.h"
#include "platform/forms/observer.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"

#include <algorithm>

namespace forms {

namespace {
constexpr int ErrAlreadyDisplayed = 400;

void checkRange(int v, int lo, int hi) {
    if (v < lo || v > hi) rt::raise(rt::ErrInvalidPropertyValue);
}

template <class V, class U>
bool store(V& field, U&& value) {
    if (field == value) return false;
    field = std::forward<U>(value);
    return true;
}

bool hasMenuBar(const Form& form) {
    bool found = false;
    form.forEachControl([&](Control& c) {
        auto* m = dynamic_cast<Menu*>(&c);
        if (m && !m->parentMenu() && m->visible()) found = true;
    });
    return found;
}
}  // namespace

Form::Form(std::string name) : name_(std::move(name)) {}
Form::~Form() = default;

void Form::changed(std::string_view property) {
    if (detail::observed() && isLoaded()) detail::notifyFormProperty(*this, property);
}

void Form::resized() {
    if (isLoaded()) Resize();
}

// ---- controls collection ----

void Form::addControl(Control* c) {
    slots_.push_back({c, nullptr});
    c->tabIndex_ = nextTabIndex();
    c->zOrder_ = nextZOrder();
}

void Form::removeControl(Control* c) {
    // Members die in reverse order, so the slot is nearly always the last one.
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it)
        if (it->control == c) {
            slots_.erase(std::next(it).base());
            return;
        }
}

void Form::addArray(ControlArrayBase* a) { slots_.push_back({nullptr, a}); }

void Form::removeArray(ControlArrayBase* a) {
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it)
        if (it->array == a) {
            slots_.erase(std::next(it).base());
            return;
        }
}

void Form::forEachControlCall(void (*call)(void*, Control&), void* context) const {
    for (const Slot& s : slots_) {
        if (s.control) {
            call(context, *s.control);
        } else {
            for (const auto& [index, element] : s.array->elements_)
                call(context, *element);
        }
    }
}

std::vector<Control*> Form::controls() const {
    std::vector<Control*> out;
    forEachControl([&](Control& c) { out.push_back(&c); });
    return out;
}

Control* Form::findControl(std::string_view name, int index) const {
    for (const Slot& s : slots_) {
        if (s.control && index < 0 && rt::sameText(s.control->name(), name)) return s.control;
        if (s.array && rt::sameText(s.array->name(), name)) return index < 0 ? nullptr : s.array->find(index);
    }
    return nullptr;
}

Control& Form::control(std::string_view name, int index) const {
    if (Control* c = findControl(name, index)) return *c;
    if (findArray(name)) rt::raise(rt::ErrControlArrayElement);
    rt::raise(ErrControlNotFound, "Control '" + std::string(name) + "' not found");
}

ControlArrayBase* Form::findArray(std::string_view name) const {
    for (const Slot& s : slots_)
        if (s.array && rt::sameText(s.array->name(), name)) return s.array;
    return nullptr;
}

// ---- life ----

void Form::beginLife() {
    state_ = State::Loaded;
    forEachControl([](Control& c) { c.onLoaded(); });
    if (detail::observed()) detail::notifyFormLoaded(*this);
}

void Form::endLife() {
    state_ = State::Unloaded;
    visible_ = false;
    activeControl_ = nullptr;
    forEachControl([](Control& c) { c.onUnloaded(); });
    if (detail::observed()) detail::notifyFormUnloaded(*this);
}

// ---- focus ----

void Form::setActiveControl(Control* c) {
    if (c == activeControl_) return;
    Control* old = activeControl_;
    activeControl_ = c;
    changed("ActiveControl");
    if (old) old->fire(old->LostFocus);
    // A LostFocus handler may have put the focus elsewhere.
    if (c && activeControl_ == c) c->fire(c->GotFocus);
}

void Form::forgetControl(Control* c, bool inside) {
    if (!activeControl_) return;
    if (activeControl_ == c || (inside && activeControl_->isInside(*c))) activeControl_ = nullptr;
}

namespace {
std::vector<Control*> tabOrder(const Form& form) {
    std::vector<Control*> order;
    form.forEachControl([&](Control& c) {
        if (c.canFocus() && c.tabStop() && c.isShowing() && c.isEnabledInTree()) order.push_back(&c);
    });
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    return order;
}
}  // namespace

void Form::focusFirst() {
    auto order = tabOrder(*this);
    if (!order.empty()) setActiveControl(order.front());
}

bool Form::tabFrom(Control* from, bool backwards) {
    auto order = tabOrder(*this);
    if (order.empty()) return false;
    Control* next = nullptr;
    if (!from) {
        next = backwards ? order.back() : order.front();
    } else if (!backwards) {
        auto it = std::find_if(order.begin(), order.end(),
                               [&](const Control* c) { return c->tabIndex() > from->tabIndex(); });
        next = it == order.end() ? order.front() : *it;
    } else {
        auto it = std::find_if(order.rbegin(), order.rend(),
                               [&](const Control* c) { return c->tabIndex() < from->tabIndex(); });
        next = it == order.rend() ? order.back() : *it;
    }
    setActiveControl(next);
    return true;
}

bool Form::handleDialogKey(Control* focused, int keyCode, int shift) {
    // The Default and Cancel buttons take their keys even when hidden: a hidden Cancel button is
    // how a window lets Escape close it without showing a button.
    auto button = [&](bool (CommandButton::*flag)() const) -> Control* {
        Control* found = nullptr;
        forEachControl([&](Control& c) {
            auto* b = dynamic_cast<CommandButton*>(&c);
            if (!found && b && (b->*flag)() && c.isEnabledInTree() && isLoaded()) found = &c;
        });
        return found;
    };
    if (keyCode == vbKeyReturn && shift == 0) {
        // A focused button takes Enter itself; otherwise the Default button does.
        Control* target = dynamic_cast<CommandButton*>(focused) ? focused : button(&CommandButton::isDefault);
        if (!target) return false;
        target->clickAction();
        return true;
    }
    if (keyCode == vbKeyEscape && shift == 0) {
        Control* target = button(&CommandButton::cancel);
        if (!target) return false;
        target->clickAction();
        return true;
    }
    if (keyCode == vbKeyTab && !(shift & (vbCtrlMask | vbAltMask)))
        return tabFrom(focused, shift & vbShiftMask);
    auto shortcutMenu = [&](const Form& form) {
        Control* found = nullptr;
        form.forEachControl([&](Control& c) {
            auto* m = dynamic_cast<Menu*>(&c);
            if (!found && m && m->matchesShortcut(keyCode, shift) && c.acceptsUser()) found = &c;
        });
        return found;
    };
    Control* menu = shortcutMenu(*this);
    // A child window without a menu bar of its own shows its frame's menus, and their shortcuts.
    if (!menu && mdiChild_ && !hasMenuBar(*this)) {
        const std::vector<Form*> loaded = loadedForms();
        auto frame = std::find_if(loaded.begin(), loaded.end(), [](const Form* f) { return f->isMdiForm(); });
        if (frame != loaded.end()) menu = shortcutMenu(**frame);
    }
    if (!menu) return false;
    menu->clickAction();
    return true;
}

// ---- properties ----

void Form::setCaption(std::string caption) {
    if (store(caption_, std::move(caption))) changed("Caption");
}
void Form::setTag(std::string tag) {
    if (store(tag_, std::move(tag))) changed("Tag");
}
void Form::setVisible(bool visible) { visible ? show() : hide(); }
void Form::setEnabled(bool enabled) {
    if (store(enabled_, enabled)) changed("Enabled");
}
void Form::setLeft(int twips) {
    if (store(left_, twips)) changed("Left");
}
void Form::setTop(int twips) {
    if (store(top_, twips)) changed("Top");
}
void Form::setWidth(int twips) {
    if (twips < 0) rt::raise(rt::ErrInvalidPropertyValue);
    if (!store(width_, twips)) return;
    changed("Width");
    resized();
}
void Form::setHeight(int twips) {
    if (twips < 0) rt::raise(rt::ErrInvalidPropertyValue);
    if (!store(height_, twips)) return;
    changed("Height");
    resized();
}
void Form::move(int left, int top) {
    setLeft(left);
    setTop(top);
}
void Form::move(int left, int top, int width, int height) {
    if (width < 0 || height < 0) rt::raise(rt::ErrInvalidPropertyValue);
    move(left, top);
    bool sized = store(width_, width);
    if (sized) changed("Width");
    if (store(height_, height)) {
        changed("Height");
        sized = true;
    }
    if (sized) resized();
}

// Frame metrics by BorderStyle until the view reports the real ones: border on each side,
// then the caption bar (small on tool windows) and the menu bar.
int Form::scaleWidth() const {
    int frame = nonClientWidth_ >= 0                       ? nonClientWidth_
                : borderStyle_ == 0                        ? 0
                : (borderStyle_ == 2 || borderStyle_ == 5) ? 120
                                                           : 90;
    return std::max(0, width_ - frame);
}

int Form::scaleHeight() const {
    int frame = nonClientHeight_;
    if (frame < 0) {
        frame = borderStyle_ == 0 ? 0 : (borderStyle_ == 2 || borderStyle_ == 5) ? 120 : 90;
        if (borderStyle_ != 0) frame += (borderStyle_ >= 4) ? 240 : 300;
        bool menuBar = false;
        forEachControl([&](Control& c) {
            if (!menuBar && !c.container() && c.visible() && dynamic_cast<Menu*>(&c)) menuBar = true;
        });
        if (menuBar) frame += 300;
    }
    return std::max(0, height_ - frame);
}

void Form::setNonClientSize(int width, int height) {
    nonClientWidth_ = width;
    nonClientHeight_ = height;
}

void Form::setWindowState(int state) {
    checkRange(state, vbNormal, vbMaximized);
    if (!store(windowState_, state)) return;
    changed("WindowState");
    resized();
}

void Form::setBackColor(rt::Color color) {
    if (store(backColor_, color)) changed("BackColor");
}
void Form::setForeColor(rt::Color color) {
    if (store(foreColor_, color)) changed("ForeColor");
}
void Form::setFont(const Font& font) {
    if (font.size <= 0) rt::raise(rt::ErrInvalidPropertyValue);
    if (store(font_, font)) changed("Font");
}
void Form::setFontName(std::string name) { setFont(withFontField(font_, &Font::name, std::move(name))); }
void Form::setFontSize(float size) { setFont(withFontField(font_, &Font::size, size)); }
void Form::setFontBold(bool on) { setFont(withFontField(font_, &Font::bold, on)); }
void Form::setKeyPreview(bool on) {
    if (store(keyPreview_, on)) changed("KeyPreview");
}
void Form::setMousePointer(int pointer) {
    if ((pointer < 0 || pointer > 15) && pointer != vbCustom) rt::raise(rt::ErrInvalidPropertyValue);
    if (store(mousePointer_, pointer)) changed("MousePointer");
}
void Form::setControlBox(bool on) {
    if (store(controlBox_, on)) changed("ControlBox");
}
void Form::setMinButton(bool on) {
    if (store(minButton_, on)) changed("MinButton");
}
void Form::setMaxButton(bool on) {
    if (store(maxButton_, on)) changed("MaxButton");
}
void Form::setBorderStyle(int style) {
    checkRange(style, 0, 5);
    if (store(borderStyle_, style)) changed("BorderStyle");
}
void Form::setStartUpPosition(int position) {
    checkRange(position, 0, 3);
    if (store(startUpPosition_, position)) changed("StartUpPosition");
}
void Form::setPicture(std::string path) {
    if (store(picture_, std::move(path))) changed("Picture");
}
void Form::setAutoRedraw(bool on) {
    if (store(autoRedraw_, on)) changed("AutoRedraw");
}

// ---- methods ----

void Form::show(int style) {
    if (style == vbModal) {
        showModal();
        return;
    }
    if (!isLoaded()) return;
    detail::EntryScope scope(false);
    if (!visible_) {
        visible_ = true;
        if (detail::observed()) detail::notifyFormShown(*this);
        if (!shownOnce_) {
            shownOnce_ = true;
            Resize();
        }
    }
    // Handlers above may have hidden or unloaded the window.
    if (!isLoaded() || !visible_) return;
    detail::activate(*this);
    if (!activeControl_ && isLoaded() && visible_) focusFirst();
}

void Form::showModal() {
    if (!isLoaded()) return;
    if (visible_ && !modal_) rt::raise(ErrAlreadyDisplayed, "Form already displayed; can't show modally");
    detail::EntryScope scope(false);
    // Restores the flag even when the driver fails (the default driver throws).
    struct ModalFlag {
        bool& flag;
        bool outer;
        ~ModalFlag() { flag = outer; }
    } restore{modal_, modal_};
    modal_ = true;
    show();
    if (isLoaded() && visible_) driver().runModal(*this);
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    if (detail::observed() && isLoaded()) detail::notifyFormHidden(*this);
    detail::leaveActivation(*this, true);
}

bool Form::unload(int unloadMode) {
    if (!isLoaded() || unloading_) return true;
    detail::EntryScope scope(false);
    unloading_ = true;
    // The frame asks itself first, then each child, before anything unloads: a refusal anywhere
    // leaves every window as it was. Then the children unload, the frame last.
    std::vector<Form*> children;
    if (mdiForm_)
        for (Form* f : loadedForms())
            if (f->mdiChild()) children.insert(children.begin(), f);  // reverse load order
    bool agreed = askQueryUnload(unloadMode);
    for (auto it = children.begin(); agreed && it != children.end(); ++it)
        agreed = (*it)->askQueryUnload(vbFormMDIForm);
    for (auto it = children.begin(); agreed && it != children.end(); ++it)
        agreed = (*it)->runUnload();
    agreed = agreed && runUnload();
    unloading_ = false;
    return agreed;
}

bool Form::askQueryUnload(int unloadMode) {
    if (!isLoaded()) return true;
    const bool outer = unloading_;
    unloading_ = true;
    int cancel = 0;
    QueryUnload(cancel, unloadMode);
    unloading_ = outer;
    return cancel == 0;
}

bool Form::runUnload() {
    if (!isLoaded()) return true;
    unloading_ = true;
    int cancel = 0;
    Unload(cancel);
    unloading_ = false;
    if (cancel) return false;
    detail::finishUnload(*this);
    return true;
}

void Form::refresh() {
    if (detail::observed() && isLoaded()) detail::notifyFormCommand(*this, "Refresh");
}

void Form::zOrder(int position) {
    zOrder_ = position;
    if (detail::observed() && isLoaded()) detail::notifyFormCommand(*this, "ZOrder");
}

void Form::setTopmost(bool on) {
    if (store(topmost_, on)) changed("Topmost");
}

void Form::setFocus() {
    if (!isLoaded() || !visible_ || !enabled_) rt::raise(rt::ErrInvalidCall);
    detail::activate(*this);
}

void Form::arrange(int arrangement) {
    if (!mdiForm_) rt::raise(ErrNoSuchProperty);
    if (arrangement < vbCascade || arrangement > vbArrangeIcons) rt::raise(rt::ErrInvalidCall);
    arrangement_ = arrangement;
    if (detail::observed() && isLoaded()) detail::notifyFormCommand(*this, "Arrange");
}

void Form::popupMenu(Menu& menu, int flags) { showPopup(menu, flags, true, 0, 0); }

void Form::popupMenu(Menu& menu, int flags, float x, float y) { showPopup(menu, flags, false, x, y); }

void Form::showPopup(Menu& menu, int flags, bool atMouse, float x, float y) {
    if (!isLoaded()) return;
    const auto items = menu.children();
    if (std::none_of(items.begin(), items.end(), [](const Menu* m) { return m->visible(); })) return;
    detail::EntryScope scope(false);
    Menu* chosen = driver().popupMenu(*this, menu, PopupPlace{flags, atMouse, x, y});
    // The choice is the user's: the item's Click runs only when it can still be chosen.
    if (chosen && popupChoosable(*chosen, menu)) static_cast<Control*>(chosen)->clickAction();
}

void Form::cls() {
    currentX_ = 0;
    currentY_ = 0;
    if (detail::observed() && isLoaded()) detail::notifyFormCommand(*this, "Cls");
}

}  // namespace forms
