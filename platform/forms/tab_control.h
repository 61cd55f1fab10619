#pragma once
// The tab control (the original's SSTab): Tabs pages, each with its caption, visibility and
// enabled state; the current page is Tab (0-based), and a change of it runs Click(previousTab).
// A control on a page has the tab control as its container and shows only while its page is
// current. Tabs below 1, or Tab outside 0..Tabs-1, raise 380; a page index outside, 381.
#include "platform/forms/control.h"

#include <map>
#include <string>
#include <vector>

namespace forms {

class TabControl : public Control {
public:
    TabControl(Form* form, std::string name);
    std::string_view typeName() const override { return "SSTab"; }
    bool isContainer() const override { return true; }
    bool canFocus() const override { return true; }

    int tabs() const { return static_cast<int>(pages_.size()); }
    void setTabs(int count);  // new pages are captioned "Tab n"; a lost current page moves Tab
    int tab() const { return tab_; }
    void setTab(int tab);
    const std::string& caption() const { return pages_[static_cast<std::size_t>(tab_)].caption; }
    void setCaption(std::string caption);  // the current page's
    std::string tabCaption(int tab) const;
    void setTabCaption(int tab, std::string caption);
    bool tabVisible(int tab) const;
    void setTabVisible(int tab, bool on);  // hiding the current page moves to the next shown one
    bool tabEnabled(int tab) const;
    void setTabEnabled(int tab, bool on);
    int tabsPerRow() const { return tabsPerRow_; }
    void setTabsPerRow(int count);  // 1 or more
    int style() const { return style_; }
    void setStyle(int style);  // 0 tabbed dialog, 1 property page
    int tabHeight() const { return tabHeight_; }
    void setTabHeight(int twips);
    int tabOrientation() const { return tabOrientation_; }
    void setTabOrientation(int orientation);  // 0 top, 1 bottom, 2 left, 3 right

    // Puts c on a page: its container becomes this control (errors as setContainer).
    void place(Control& c, int tab);
    // The page holding c (directly or inside a container on the page), -1 when c is not inside
    // this control. A control given this container without place() is on the page that was
    // current then, as in the original.
    int tabOf(const Control& c) const;
    bool pageShown(const Control& c) const;

    // The user clicks a page's tab; a hidden or disabled one takes no click.
    bool userSelectTab(int tab);

    Event<int> Click;  // previousTab

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    // A click on the page area changes nothing; Left and Right move to the neighbouring tab.
    void clickAction() override {}
    void keyAction(int keyCode, int shift) override;

private:
    struct Page {
        std::string caption;
        bool visible = true;
        bool enabled = true;
    };
    const Page& page(int tab) const;
    Page& page(int tab);
    // The next page from `from` in direction step that the user could choose, or -1.
    int nextChoosable(int from, int step, bool needEnabled) const;
    // Records which page each child given this container at run time is on, before Tab moves.
    void settleChildren();

    std::vector<Page> pages_;
    int tab_ = 0;
    int tabsPerRow_ = 3;
    int style_ = 0;
    int tabHeight_ = 529;
    int tabOrientation_ = 0;
    std::map<const Control*, int> pageOf_;
};

// False when a tab control around c has another page current: the view hides c then.
bool onShownPage(const Control& c);

}  // namespace forms
