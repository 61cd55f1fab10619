#pragma once
// ComboBox: Style 0 drop-down combo and 1 simple combo (editable text over the list), 2 drop-down
// list (the text is always the current item's: writing any other text raises 383). Text writes
// and typing run Change; choosing an item runs Click, never Change. SelStart/SelLength count
// characters; bad Style, SelStart or SelLength raise 380. List errors as ListControl.
#include "platform/forms/list_items.h"
#include "platform/forms/text_edit.h"

namespace forms {

class ComboBox : public ListControl {
public:
    ComboBox(Form* form, std::string name);
    ComboBox(const ComboBox& design);
    std::string_view typeName() const override { return "ComboBox"; }

    using ListControl::addItem;
    using ListControl::itemData;
    using ListControl::removeItem;
    using ListControl::setItemData;
    using ListControl::setList;
    using ListControl::setSorted;
    using ListControl::sorted;
    // Empties the list and, for styles 0 and 1, the text (no Change).
    void clear();

    int style() const { return style_; }
    void setStyle(int style);
    const std::string& text() const { return edit_.text; }
    // Styles 0/1: ListIndex follows the item equal to the text (without Click). Style 2: selects
    // the item equal to text without regard to case, or raises 383.
    void setText(std::string text);
    int selStart() const { return edit_.selStart; }
    void setSelStart(int start);  // past the end goes to the end
    int selLength() const { return edit_.selLength; }
    void setSelLength(int length);
    std::string selText() const { return edit_.selText(); }
    void setSelText(const std::string& text);  // 383 for style 2
    bool locked() const { return locked_; }
    void setLocked(bool on);  // the user can neither type nor choose

    // The user opens the list (styles 0 and 2, not locked): DropDown, and then the view shows the
    // list. A click on the combo box (its arrow), F4 and Alt+Down open it the same way.
    bool userDropDown();

    Event<> Change;
    Event<> DropDown;

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    void listIndexMoved() override;
    void itemsEdited() override;
    bool userMayChoose() const override { return !locked_; }
    void charAction(int keyAscii) override;
    void keyAction(int keyCode, int shift) override;
    void clickAction() override;

private:
    bool canOpen() const { return style_ != 1 && !locked_; }
    // DropDown runs before the list shows, so its handler can fill the list.
    void openList();
    bool editable() const { return style_ != 2; }
    // An edit of the text (typing or SelText): the caret goes after the insertion.
    void replace(int from, int count, const std::string& insert);
    void textEdited();

    int style_ = 0;
    detail::TextEdit edit_;
    bool locked_ = false;
};

}  // namespace forms
