#pragma once
// The editable text a TextBox and a ComboBox share: the text, its selection counted in characters,
// and what the user's editing keys do to them. The owning control raises Change and the property
// notices. Forms-internal; a negative SelStart or SelLength raises 380.
#include <string>

namespace forms::detail {

struct TextEdit {
    std::string text;
    int selStart = 0;
    int selLength = 0;

    int length() const;
    std::string selText() const;
    // Past the end goes to the end; a new SelStart drops the selection.
    void setSelStart(int start);
    void setSelLength(int length);
    // Replaces characters [from, from + count) and puts the caret after the insertion; true when
    // the text changed.
    bool replace(int from, int count, const std::string& insert);
    // Backspace and Delete: the selection, else the character before (after) the caret; true when
    // the text changed.
    bool eraseBack();
    bool eraseForward();
    // The SelStart that Left, Right, Home or End moves to; -1 for any other key.
    int caretAfterKey(int keyCode) const;
};

}  // namespace forms::detail
