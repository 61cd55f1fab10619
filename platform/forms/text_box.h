#pragma once
// TextBox: Text writes run Change (only on a real change); SelStart/SelLength count characters.
// Typing respects Locked; MaxLength cuts what is typed, pasted or written from code (Text, SelText),
// as the original's edit control does.
#include "platform/forms/control.h"
#include "platform/forms/text_edit.h"

namespace forms {

class TextBox : public Control {
public:
    TextBox(Form* form, std::string name);
    std::string_view typeName() const override { return "TextBox"; }
    bool canFocus() const override { return true; }

    const std::string& text() const { return edit_.text; }
    void setText(std::string text);  // the caret goes to the start
    int selStart() const { return edit_.selStart; }
    void setSelStart(int start);  // negative raises 380; past the end goes to the end
    int selLength() const { return edit_.selLength; }
    void setSelLength(int length);  // negative raises 380
    std::string selText() const { return edit_.selText(); }
    void setSelText(const std::string& text);  // replaces the selection, caret after it
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    int scrollBars() const { return scrollBars_; }
    void setScrollBars(int bars);  // 0 none, 1 horizontal, 2 vertical, 3 both
    bool locked() const { return locked_; }
    void setLocked(bool on);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);  // 0 for no limit
    const std::string& passwordChar() const { return passwordChar_; }
    void setPasswordChar(std::string ch);  // "" or one character
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);  // 0 left, 1 right, 2 center
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    Event<> Change;

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    void charAction(int keyAscii) override;
    void keyAction(int keyCode, int shift) override;

private:
    // An edit of the text (typing or SelText): the caret goes after the insertion.
    void replace(int from, int count, const std::string& insert);
    // insert cut to the room MaxLength leaves beside `kept` characters.
    std::string fitted(std::string insert, int kept) const;
    void textEdited();
    void copySelection();

    detail::TextEdit edit_;
    bool multiLine_ = false;
    int scrollBars_ = 0;
    bool locked_ = false;
    int maxLength_ = 0;
    std::string passwordChar_;
    int alignment_ = 0;
    int borderStyle_ = 1;
};

}  // namespace forms
