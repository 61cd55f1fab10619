#pragma once
// The list part shared by list boxes, combo boxes and the file lists: items with ItemData, the
// current item (ListIndex), selection flags, NewIndex, TopIndex and the sorted order. A bad
// ListIndex or TopIndex raises 380, an item index outside the list 381, AddItem/RemoveItem 5.
#include "platform/forms/control.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

constexpr int ErrInvalidArrayIndex = 381;

// The one order of sorted lists, the same on every machine: entries starting with "<" (command
// entries) first, then letters compared without regard to case, then by code point.
bool listItemLess(std::string_view a, std::string_view b);

class ListControl : public Control {
public:
    bool canFocus() const override { return true; }

    int listCount() const { return static_cast<int>(items_.size()); }
    std::string list(int index) const;  // "" outside the list
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);  // -1 to ListCount - 1; Click on a change
    int newIndex() const { return newIndex_; }
    int topIndex() const { return topIndex_; }
    void setTopIndex(int index);
    // The first item equal to text without regard to case, or -1.
    int findExact(std::string_view text) const;

    // The user picks an item with the mouse: focus, the selection, Click (even for the current
    // item). In an extended multi-select list Ctrl toggles and Shift selects a range. Click
    // comes only from choices: a mouse click elsewhere on the list runs none.
    bool userSelect(int index, int shift = 0);

protected:
    ListControl(Form* form, std::string name);
    ListControl(const ListControl& design) = default;

    // The item operations each list exposes as far as the original does.
    void addItem(std::string text);
    void addItem(std::string text, int index);  // index 0 to ListCount, else 5; sorted lists ignore it
    void removeItem(int index);                 // 5 outside the list
    void clear();
    void setList(int index, std::string text);  // 381 outside the list; no re-sort
    std::int32_t itemData(int index) const;
    void setItemData(int index, std::int32_t data);
    bool sorted() const { return sorted_; }
    void setSorted(bool on);
    // Replaces every item at once (the file lists' listing); nothing is selected after it.
    void setItems(std::vector<std::string> texts);
    // A loaded array element starts with an empty list, as items added at run time stay with
    // the element they were added to.
    void forgetItems();

    // Selection: MultiSelect 0 none, 1 simple, 2 extended; check-box lists keep their checks in
    // the same flags. Selected(i) raises 381 outside the list.
    int multiSelect() const { return multiSelect_; }
    void setMultiSelect(int mode);
    bool selected(int index) const;
    void setSelected(int index, bool on);
    int selCount() const;
    bool checkBoxes() const { return checkBoxes_; }
    void setCheckBoxes(bool on);
    // Flips a check box's (or simple multi-select item's) flag and runs its event.
    void toggleFlag(int index);

    // ListIndex moved by code or the user (not by item edits): combo boxes copy the item's text.
    virtual void listIndexMoved() {}
    // Items were added, removed, cleared or renamed.
    virtual void itemsEdited() {}
    // The event a change of the current item runs; the drive list runs Change.
    virtual void fireListEvent() { fire(Click); }
    // A check box flag changed.
    virtual void fireItemCheck(int /*index*/) {}
    // Whether the user may pick items now (a locked combo box refuses).
    virtual bool userMayChoose() const { return true; }
    void clickAction() override {}
    // Moves ListIndex without events or hooks (a combo box's typed text found its item).
    void setListIndexQuietly(int index);
    // The user's keys move the current item: Up, Down, Home, End, PageUp, PageDown, and a
    // letter jumps to the next item starting with it. Click only when ListIndex moved.
    void keyAction(int keyCode, int shift) override;
    void charAction(int keyAscii) override;
    // Items a page shows, from the height and the font.
    int visibleRows() const;

    static const PropertyTable<Control>& listProperties();

private:
    struct Item {
        std::string text;
        std::int32_t data = 0;
        bool selected = false;
    };

    bool usesFlags() const { return multiSelect_ != 0 || checkBoxes_; }
    void checkItem(int index) const;
    // Moves the current item for the user and runs the event (always when byMouse).
    void choose(int index, int shift, bool byMouse);
    void moveCurrent(int index);
    void keepVisible();
    void clampTop();
    bool setFlag(int index, bool on);

    std::vector<Item> items_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    int topIndex_ = 0;
    int anchor_ = -1;
    int multiSelect_ = 0;
    bool checkBoxes_ = false;
    bool sorted_ = false;
};

}  // namespace forms
