#include "platform/forms/tab_control.h"

#include "platform/forms/form.h"
#include "platform/forms/validate.h"
#include "platform/rt/error.h"

#include <utility>

namespace forms {

namespace {
std::string defaultCaption(int tab) { return "Tab " + std::to_string(tab); }
}  // namespace

TabControl::TabControl(Form* form, std::string name) : Control(form, std::move(name)) {
    for (int i = 0; i < 3; ++i)
        pages_.push_back(Page{defaultCaption(i)});
}

const TabControl::Page& TabControl::page(int tab) const {
    if (tab < 0 || tab >= tabs()) rt::raise(381, "Invalid property array index");
    return pages_[static_cast<std::size_t>(tab)];
}

TabControl::Page& TabControl::page(int tab) { return const_cast<Page&>(std::as_const(*this).page(tab)); }

void TabControl::setTabs(int count) {
    if (count < 1) rt::raise(rt::ErrInvalidPropertyValue);
    if (count == tabs()) return;
    if (tab_ >= count) setTab(count - 1);
    while (tabs() < count)
        pages_.push_back(Page{defaultCaption(tabs())});
    pages_.resize(static_cast<std::size_t>(count));
    changed("Tabs");
}

void TabControl::settleChildren() {
    if (!form()) return;
    std::map<const Control*, int> settled;
    form()->forEachControl([&](Control& c) {
        if (c.container() != this) return;
        auto it = pageOf_.find(&c);
        settled[&c] = it != pageOf_.end() ? it->second : tab_;
    });
    pageOf_ = std::move(settled);
}

void TabControl::setTab(int tab) {
    detail::checkRange(tab, 0, tabs() - 1);
    if (tab == tab_) return;
    settleChildren();
    int previous = tab_;
    tab_ = tab;
    changed("Tab");
    fire(Click, previous);
}

void TabControl::setCaption(std::string caption) { setTabCaption(tab_, std::move(caption)); }

std::string TabControl::tabCaption(int tab) const { return page(tab).caption; }

void TabControl::setTabCaption(int tab, std::string caption) {
    assign(page(tab).caption, std::move(caption), "TabCaption");
}

bool TabControl::tabVisible(int tab) const { return page(tab).visible; }

void TabControl::setTabVisible(int tab, bool on) {
    if (!assign(page(tab).visible, on, "TabVisible") || on || tab != tab_) return;
    int next = nextChoosable(tab_, 1, false);
    if (next >= 0) setTab(next);
}

bool TabControl::tabEnabled(int tab) const { return page(tab).enabled; }

void TabControl::setTabEnabled(int tab, bool on) { assign(page(tab).enabled, on, "TabEnabled"); }

void TabControl::setTabsPerRow(int count) {
    if (count < 1) rt::raise(rt::ErrInvalidPropertyValue);
    assign(tabsPerRow_, count, "TabsPerRow");
}

void TabControl::setStyle(int style) {
    detail::checkRange(style, 0, 1);
    assign(style_, style, "Style");
}

void TabControl::setTabHeight(int twips) {
    if (twips < 0) rt::raise(rt::ErrInvalidPropertyValue);
    assign(tabHeight_, twips, "TabHeight");
}

void TabControl::setTabOrientation(int orientation) {
    detail::checkRange(orientation, 0, 3);
    assign(tabOrientation_, orientation, "TabOrientation");
}

void TabControl::place(Control& c, int tab) {
    page(tab);
    c.setContainer(this);
    if (auto it = pageOf_.find(&c); it != pageOf_.end() && it->second == tab) return;
    pageOf_[&c] = tab;
    changed("Pages");
}

int TabControl::tabOf(const Control& c) const {
    const Control* child = &c;
    while (child && child->container() != this)
        child = child->container();
    if (!child) return -1;
    auto it = pageOf_.find(child);
    return it != pageOf_.end() ? it->second : tab_;
}

bool TabControl::pageShown(const Control& c) const {
    int t = tabOf(c);
    return t < 0 || t == tab_;
}

int TabControl::nextChoosable(int from, int step, bool needEnabled) const {
    int n = tabs();
    for (int k = 1; k < n; ++k) {
        int t = ((from + step * k) % n + n) % n;
        const Page& p = pages_[static_cast<std::size_t>(t)];
        if (p.visible && (p.enabled || !needEnabled)) return t;
    }
    return -1;
}

bool TabControl::userSelectTab(int tab) {
    if (!acceptsUser() || tab < 0 || tab >= tabs()) return false;
    const Page& p = pages_[static_cast<std::size_t>(tab)];
    if (!p.visible || !p.enabled) return false;
    detail::EntryScope scope(true);
    userFocus();
    setTab(tab);
    return true;
}

void TabControl::keyAction(int keyCode, int) {
    if (keyCode != vbKeyLeft && keyCode != vbKeyRight) return;
    int next = nextChoosable(tab_, keyCode == vbKeyLeft ? -1 : 1, true);
    if (next >= 0) setTab(next);
}

const PropertyTable<Control>& TabControl::propertyTable() const { return properties(); }

const PropertyTable<Control>& TabControl::properties() {
    using Row = PropertyTable<Control>::Row;
    auto self = [](const Control& c) -> const TabControl& { return static_cast<const TabControl&>(c); };
    auto mut = [](Control& c) -> TabControl& { return static_cast<TabControl&>(c); };
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Tabs", &TabControl::tabs, &TabControl::setTabs),
            prop<Control>("Tab", &TabControl::tab, &TabControl::setTab),
            prop<Control>("Caption", &TabControl::caption, &TabControl::setCaption),
            prop<Control>("TabsPerRow", &TabControl::tabsPerRow, &TabControl::setTabsPerRow),
            prop<Control>("Style", &TabControl::style, &TabControl::setStyle),
            prop<Control>("TabHeight", &TabControl::tabHeight, &TabControl::setTabHeight),
            prop<Control>("TabOrientation", &TabControl::tabOrientation, &TabControl::setTabOrientation),
            Row{"TabCaption",
                {},
                {},
                [self](const Control& c, int i) { return self(c).tabCaption(i); },
                [mut](Control& c, int i, std::string_view t) { mut(c).setTabCaption(i, std::string(t)); }},
            Row{"TabVisible",
                {},
                {},
                [self](const Control& c, int i) { return toPropertyText(self(c).tabVisible(i)); },
                [mut](Control& c, int i, std::string_view t) {
                    mut(c).setTabVisible(i, fromPropertyText<bool>(t));
                }},
            Row{"TabEnabled",
                {},
                {},
                [self](const Control& c, int i) { return toPropertyText(self(c).tabEnabled(i)); },
                [mut](Control& c, int i, std::string_view t) {
                    mut(c).setTabEnabled(i, fromPropertyText<bool>(t));
                }},
        });
    return table;
}

bool onShownPage(const Control& c) {
    for (const Control* p = c.container(); p; p = p->container())
        if (auto* t = dynamic_cast<const TabControl*>(p); t && !t->pageShown(c)) return false;
    return true;
}

}  // namespace forms
