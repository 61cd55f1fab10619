#pragma once
// Menu item: a caption of "-" is a separator; items hang under their parent item. A shortcut
// is the text shown beside the item ("Ctrl+S", "F2", "Shift+Del") and runs Click when pressed
// in the window. An unknown shortcut text raises 380.
#include "platform/forms/control.h"

#include <vector>

namespace forms {

class Menu : public Control {
public:
    Menu(Form* form, std::string name);
    std::string_view typeName() const override { return "Menu"; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    bool checked() const { return checked_; }
    void setChecked(bool on);
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(std::string text);  // "" for none
    bool windowList() const { return windowList_; }
    void setWindowList(bool on);
    bool isSeparator() const { return caption_ == "-"; }

    // The item this one hangs under; nullptr for the menu bar.
    Menu* parentMenu() const;
    void setParentMenu(Menu* parent);
    std::vector<Menu*> children() const;  // in declaration order
    bool matchesShortcut(int keyCode, int shift) const;

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    void clickAction() override;

private:
    std::string caption_;
    bool checked_ = false;
    std::string shortcut_;
    int shortcutKey_ = 0;
    int shortcutShift_ = 0;
    bool windowList_ = false;
};

}  // namespace forms
