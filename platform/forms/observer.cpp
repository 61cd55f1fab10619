#include "platform/forms/observer.h"

#include <algorithm>
#include <vector>

namespace forms {

namespace detail {
int observerCount = 0;
}

namespace {
std::vector<ModelObserver*>& observers() {
    static std::vector<ModelObserver*> list;
    return list;
}

// By index, so an observer may unsubscribe while being told.
template <class F>
void each(F&& f) {
    auto& list = observers();
    for (std::size_t i = 0; i < list.size(); ++i)
        f(*list[i]);
}
}  // namespace

void addObserver(ModelObserver* observer) {
    auto& list = observers();
    if (!observer || std::find(list.begin(), list.end(), observer) != list.end()) return;
    list.push_back(observer);
    detail::observerCount = static_cast<int>(list.size());
}

void removeObserver(ModelObserver* observer) {
    auto& list = observers();
    list.erase(std::remove(list.begin(), list.end(), observer), list.end());
    detail::observerCount = static_cast<int>(list.size());
}

namespace detail {
void notifyProperty(Control& c, std::string_view p) {
    each([&](ModelObserver& o) { o.propertyChanged(c, p); });
}
void notifyFormProperty(Form& f, std::string_view p) {
    each([&](ModelObserver& o) { o.formPropertyChanged(f, p); });
}
void notifyCommand(Control& c, std::string_view what) {
    each([&](ModelObserver& o) { o.controlCommand(c, what); });
}
void notifyFormCommand(Form& f, std::string_view what) {
    each([&](ModelObserver& o) { o.formCommand(f, what); });
}
void notifyControlLoaded(Control& c) {
    each([&](ModelObserver& o) { o.controlLoaded(c); });
}
void notifyControlUnloaded(Control& c) {
    each([&](ModelObserver& o) { o.controlUnloaded(c); });
}
void notifyFormLoaded(Form& f) {
    each([&](ModelObserver& o) { o.formLoaded(f); });
}
void notifyFormShown(Form& f) {
    each([&](ModelObserver& o) { o.formShown(f); });
}
void notifyFormHidden(Form& f) {
    each([&](ModelObserver& o) { o.formHidden(f); });
}
void notifyFormUnloaded(Form& f) {
    each([&](ModelObserver& o) { o.formUnloaded(f); });
}
}  // namespace detail

}  // namespace forms
