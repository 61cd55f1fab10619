#pragma once
// ListBox: the original's list box. Style 1 shows check boxes: Selected(i) is then the check and
// ItemCheck runs when it changes. Style, MultiSelect or Columns out of range raise 380; other
// errors as ListControl (list_items.h).
#include "platform/forms/list_items.h"

namespace forms {

class ListBox : public ListControl {
public:
    ListBox(Form* form, std::string name);
    ListBox(const ListBox& design);
    std::string_view typeName() const override { return "ListBox"; }

    using ListControl::addItem;
    using ListControl::clear;
    using ListControl::itemData;
    using ListControl::multiSelect;
    using ListControl::removeItem;
    using ListControl::selCount;
    using ListControl::selected;
    using ListControl::setItemData;
    using ListControl::setList;
    using ListControl::setMultiSelect;
    using ListControl::setSelected;
    using ListControl::setSorted;
    using ListControl::sorted;

    // The current item's text ("" when none).
    std::string text() const { return list(listIndex()); }
    // Selects the first item equal to text without regard to case (Click on a change); when
    // there is none, nothing stays selected.
    void setText(const std::string& text);
    int style() const { return checkBoxes() ? 1 : 0; }
    void setStyle(int style);  // 0 standard, 1 check boxes
    int columns() const { return columns_; }
    void setColumns(int columns);  // 0 one scrolling column, n columns side by side

    // The user clicks item index's check box: ItemCheck, then Click as for userSelect.
    bool userCheck(int index);

    Event<int> ItemCheck;  // the item whose check changed

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    void fireItemCheck(int index) override { fire(ItemCheck, index); }

private:
    int columns_ = 0;
};

}  // namespace forms
