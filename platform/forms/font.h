#pragma once
// A control's or form's font as the original describes it; the view maps the name to a real font.
#include <string>
#include <utility>

namespace forms {

struct Font {
    std::string name = "MS Sans Serif";
    float size = 8.25f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const Font&) const = default;
};

// The font with one of its fields changed, for the FontBold-style property setters.
template <class T, class V>
Font withFontField(Font font, T Font::*field, V&& value) {
    font.*field = std::forward<V>(value);
    return font;
}

// The fixed approximation of text extents used when no real font is at hand (the default driver
// and the scripted driver): in twips, average character width half the em, line height 1.2 em.
int approxTextWidth(const Font& font, const std::string& text);
int approxTextHeight(const Font& font);

}  // namespace forms
