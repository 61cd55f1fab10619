#include "platform/forms/label.h"

#include "platform/forms/ui_driver.h"
#include "platform/forms/validate.h"

#include <algorithm>
#include <vector>

namespace forms {

namespace {
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

// Greedy word wrap: how many lines the text takes in the given width.
int wrappedLines(const Font& font, const std::string& line, int width) {
    int lines = 1;
    std::string current;
    std::size_t pos = 0;
    while (pos <= line.size()) {
        std::size_t space = line.find(' ', pos);
        std::string word = line.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
        std::string candidate = current.empty() ? word : current + " " + word;
        if (!current.empty() && driver().textWidth(font, candidate) > width) {
            ++lines;
            current = word;
        } else {
            current = candidate;
        }
        if (space == std::string::npos) break;
        pos = space + 1;
    }
    return lines;
}
}  // namespace

Label::Label(Form* form, std::string name) : Control(form, std::move(name)) { setTabStop(false); }

void Label::setCaption(std::string caption) {
    if (!assign(caption_, std::move(caption), "Caption")) return;
    fit();
    fire(Change);
}

void Label::setAlignment(int alignment) {
    detail::checkRange(alignment, 0, 2);
    assign(alignment_, alignment, "Alignment");
}

void Label::setAutoSize(bool on) {
    if (assign(autoSize_, on, "AutoSize")) fit();
}

void Label::setWordWrap(bool on) {
    if (assign(wordWrap_, on, "WordWrap")) fit();
}

void Label::setBorderStyle(int style) {
    detail::checkRange(style, 0, 1);
    assign(borderStyle_, style, "BorderStyle");
}

void Label::setBackStyle(int style) {
    detail::checkRange(style, 0, 1);
    assign(backStyle_, style, "BackStyle");
}

void Label::setUseMnemonic(bool on) { assign(useMnemonic_, on, "UseMnemonic"); }

void Label::fontChanged() { fit(); }

void Label::fit() {
    if (!autoSize_) return;
    std::vector<std::string> lines = splitLines(caption_);
    int lineHeight = driver().textHeight(font());
    int border = borderStyle_ ? 60 : 0;
    if (wordWrap_) {
        // A wrapping label keeps its width and grows downwards.
        int count = 0;
        for (const auto& l : lines)
            count += wrappedLines(font(), l, std::max(0, width() - border));
        setHeight(count * lineHeight + border);
        return;
    }
    int widest = 0;
    for (const auto& l : lines)
        widest = std::max(widest, driver().textWidth(font(), l));
    setWidth(widest + border);
    setHeight(static_cast<int>(lines.size()) * lineHeight + border);
}

const PropertyTable<Control>& Label::propertyTable() const { return properties(); }

const PropertyTable<Control>& Label::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Caption", &Label::caption, &Label::setCaption),
            prop<Control>("Alignment", &Label::alignment, &Label::setAlignment),
            prop<Control>("AutoSize", &Label::autoSize, &Label::setAutoSize),
            prop<Control>("WordWrap", &Label::wordWrap, &Label::setWordWrap),
            prop<Control>("BorderStyle", &Label::borderStyle, &Label::setBorderStyle),
            prop<Control>("BackStyle", &Label::backStyle, &Label::setBackStyle),
            prop<Control>("UseMnemonic", &Label::useMnemonic, &Label::setUseMnemonic),
        });
    return table;
}

}  // namespace forms
