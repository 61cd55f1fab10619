#include "platform/forms/control.h"

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/rt/error.h"

#include <algorithm>
#include <vector>

namespace forms {

namespace {
void checkPointer(int pointer) {
    if ((pointer < 0 || pointer > 15) && pointer != vbCustom) rt::raise(rt::ErrInvalidPropertyValue);
}
int looseZ = 0;  // stacking stamps for controls that belong to no window
}  // namespace

Control::Control(Form* form, std::string name)
    : name_(std::move(name)), form_(form), pending_(detail::ElementConstruction::active()) {
    if (form_) form_->addControl(this);
}

Control::Control(const Control& design)
    : name_(design.name_),
      form_(design.form_),
      array_(design.array_),
      container_(design.container_),
      tag_(design.tag_),
      visible_(false),
      enabled_(design.enabled_),
      left_(design.left_),
      top_(design.top_),
      width_(design.width_),
      height_(design.height_),
      backColor_(design.backColor_),
      foreColor_(design.foreColor_),
      font_(design.font_),
      toolTipText_(design.toolTipText_),
      tabStop_(design.tabStop_),
      mousePointer_(design.mousePointer_),
      dragMode_(design.dragMode_),
      pending_(true) {}

Control::~Control() {
    if (!form_) return;
    if (!array_) form_->removeControl(this);
    form_->forgetControl(this);
}

bool Control::live() const { return !pending_ && (!form_ || form_->isLoaded()); }

void Control::notifyChanged(std::string_view property) {
    if (live()) detail::notifyProperty(*this, property);
}

void Control::command(std::string_view what) {
    if (detail::observed() && live()) detail::notifyCommand(*this, what);
}

void Control::setContainer(Control* c) {
    if (c && (!c->isContainer() || c->form_ != form_ || c == this || c->isInside(*this)))
        rt::raise(rt::ErrInvalidCall);
    if (c == container_) return;
    container_ = c;
    changed("Container");
}

bool Control::isInside(const Control& c) const {
    for (Control* p = container_; p; p = p->container_)
        if (p == &c) return true;
    return false;
}

void Control::setTag(std::string tag) { assign(tag_, std::move(tag), "Tag"); }

void Control::setVisible(bool visible) {
    if (!assign(visible_, visible, "Visible")) return;
    if (!visible && form_) form_->forgetControl(this, true);
}

void Control::setEnabled(bool enabled) {
    if (assign(enabled_, enabled, "Enabled") && !enabled && form_) form_->forgetControl(this, true);
    enabledWritten();
}

void Control::setLeft(int twips) { assign(left_, twips, "Left"); }
void Control::setTop(int twips) { assign(top_, twips, "Top"); }

void Control::setWidth(int twips) {
    if (twips < 0) rt::raise(rt::ErrInvalidPropertyValue);
    if (assign(width_, twips, "Width")) sizeChanged();
}

void Control::setHeight(int twips) {
    if (twips < 0) rt::raise(rt::ErrInvalidPropertyValue);
    if (assign(height_, twips, "Height")) sizeChanged();
}

void Control::move(int left, int top) {
    setLeft(left);
    setTop(top);
}

void Control::move(int left, int top, int width, int height) {
    if (width < 0 || height < 0) rt::raise(rt::ErrInvalidPropertyValue);
    setLeft(left);
    setTop(top);
    bool sized = assign(width_, width, "Width");
    sized = assign(height_, height, "Height") || sized;
    if (sized) sizeChanged();
}

void Control::setBackColor(rt::Color color) { assign(backColor_, color, "BackColor"); }
void Control::setForeColor(rt::Color color) { assign(foreColor_, color, "ForeColor"); }

void Control::setFont(const Font& font) {
    if (font.size <= 0) rt::raise(rt::ErrInvalidPropertyValue);
    if (assign(font_, font, "Font")) fontChanged();
}

void Control::setFontName(std::string name) { setFont(withFontField(font_, &Font::name, std::move(name))); }
void Control::setFontSize(float size) { setFont(withFontField(font_, &Font::size, size)); }
void Control::setFontBold(bool on) { setFont(withFontField(font_, &Font::bold, on)); }
void Control::setFontItalic(bool on) { setFont(withFontField(font_, &Font::italic, on)); }
void Control::setFontUnderline(bool on) { setFont(withFontField(font_, &Font::underline, on)); }
void Control::setFontStrikethru(bool on) { setFont(withFontField(font_, &Font::strikethrough, on)); }

void Control::setToolTipText(std::string text) { assign(toolTipText_, std::move(text), "ToolTipText"); }

void Control::setTabIndex(int index) {
    if (index < 0) rt::raise(rt::ErrInvalidPropertyValue);
    if (!form_) {
        assign(tabIndex_, index, "TabIndex");
        return;
    }
    // The original keeps TabIndex a permutation: this control moves to the position, the others
    // close up behind it.
    std::vector<Control*> order;
    form_->forEachControl([&](Control& c) {
        if (&c != this) order.push_back(&c);
    });
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex_ < b->tabIndex_; });
    auto at = std::min<std::size_t>(static_cast<std::size_t>(index), order.size());
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), this);
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->tabIndex_ = static_cast<int>(i);
    changed("TabIndex");
}

void Control::setTabStop(bool on) { assign(tabStop_, on, "TabStop"); }

void Control::setMousePointer(int pointer) {
    checkPointer(pointer);
    assign(mousePointer_, pointer, "MousePointer");
}

void Control::setDragMode(int mode) {
    if (mode != 0 && mode != 1) rt::raise(rt::ErrInvalidPropertyValue);
    assign(dragMode_, mode, "DragMode");
}

void Control::zOrder(int position) {
    if (form_)
        zOrder_ = position == 0 ? form_->nextZOrder() : form_->backZOrder();
    else
        zOrder_ = position == 0 ? ++looseZ : -(++looseZ);
    command("ZOrder");
}

bool Control::isShowing() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return !form_ || form_->visible();
}

bool Control::isEnabledInTree() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return !form_ || form_->enabled();
}

bool Control::hasFocus() const { return form_ && form_->activeControl() == this; }

void Control::setFocus() {
    if (!canFocus() || !isShowing() || !isEnabledInTree() || (form_ && !form_->isLoaded()))
        rt::raise(rt::ErrInvalidCall);
    if (form_) form_->setActiveControl(this);
    command("SetFocus");
}

void Control::drag(int action) {
    if (action < vbDragCancel || action > vbEndDrag) rt::raise(rt::ErrInvalidPropertyValue);
    dragging_ = action == vbBeginDrag;
    command("Drag");
}

void Control::refresh() { command("Refresh"); }

}  // namespace forms
