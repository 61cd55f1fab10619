#include "platform/forms/control_array.h"

#include "platform/forms/form.h"
#include "platform/forms/form_internal.h"

#include <algorithm>

namespace forms {

namespace detail {
namespace {
int elementsUnderConstruction = 0;
}
ElementConstruction::ElementConstruction() { ++elementsUnderConstruction; }
ElementConstruction::~ElementConstruction() { --elementsUnderConstruction; }
bool ElementConstruction::active() { return elementsUnderConstruction > 0; }
}  // namespace detail

ControlArrayBase::ControlArrayBase(Form* form, std::string name) : name_(std::move(name)), form_(form) {
    if (form_) form_->addArray(this);
}

ControlArrayBase::~ControlArrayBase() {
    if (form_) form_->removeArray(this);
}

Control* ControlArrayBase::find(int index) const {
    auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second.get();
}

std::vector<Control*> ControlArrayBase::elements() const {
    std::vector<Control*> out;
    out.reserve(elements_.size());
    for (const auto& [index, element] : elements_)
        out.push_back(element.get());
    return out;
}

int ControlArrayBase::lbound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
int ControlArrayBase::ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

bool ControlArrayBase::isDesignElement(int index) const {
    return std::find(designIndexes_.begin(), designIndexes_.end(), index) != designIndexes_.end();
}

Control& ControlArrayBase::at(int index) const {
    Control* c = find(index);
    if (!c) rt::raise(rt::ErrControlArrayElement);
    return *c;
}

Control* ControlArrayBase::lowest() const {
    return elements_.empty() ? nullptr : elements_.begin()->second.get();
}

void ControlArrayBase::adopt(std::unique_ptr<Control> element, int index, bool design) {
    if (index < 0 || index > 32767) rt::raise(rt::ErrInvalidPropertyValue);
    if (elements_.count(index)) rt::raise(ErrObjectAlreadyLoaded);
    Control& c = *element;
    c.form_ = form_;
    c.array_ = this;
    c.index_ = index;
    c.pending_ = false;
    if (form_) {
        c.tabIndex_ = form_->nextTabIndex();
        c.zOrder_ = form_->nextZOrder();
    }
    elements_.emplace(index, std::move(element));
    if (design) designIndexes_.push_back(index);
    for (const auto& wiring : wirings_)
        wiring(c);
    if (!form_ || form_->isLoaded()) {
        c.onLoaded();
        if (detail::observed()) detail::notifyControlLoaded(c);
    }
}

void ControlArrayBase::unload(int index) {
    auto it = elements_.find(index);
    if (it == elements_.end()) rt::raise(rt::ErrControlArrayElement);
    if (isDesignElement(index)) rt::raise(ErrCannotUnloadDesignControl);
    std::unique_ptr<Control> element = std::move(it->second);
    elements_.erase(it);
    if (form_) form_->forgetControl(element.get(), true);
    element->onUnloaded();
    if (detail::observed() && (!form_ || form_->isLoaded())) detail::notifyControlUnloaded(*element);
    // Its own handler may be the one unloading it.
    detail::retireControl(std::move(element));
}

void ControlArrayBase::addWiring(std::function<void(Control&)> wiring) {
    for (const auto& [index, element] : elements_)
        wiring(*element);
    wirings_.push_back(std::move(wiring));
}

}  // namespace forms
