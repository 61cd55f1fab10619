#include "shell/helpers.h"

#include "core/team_files.h"
#include "core/team_state.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/shell_state.h"
#include "web/frmhtml.h"

#include <cmath>
#include <utility>
#include <vector>

void SplitFolderPath(const std::string& path, std::string& fileName) {
    const size_t cut = path.find_last_of("\\/");
    fileName = cut == std::string::npos ? path : path.substr(cut + 1);
}

void SplitRGB(int32_t color, int16_t& red, int16_t& green, int16_t& blue) {
    const auto bits = static_cast<uint32_t>(color);
    red = static_cast<int16_t>(bits & 0xFF);
    green = static_cast<int16_t>((bits >> 8) & 0xFF);
    blue = static_cast<int16_t>((bits >> 16) & 0xFF);
}

void CleanImportLine(std::string& text) {
    if (!text.empty() && text[0] == '\r') text.erase(0, 1);
    if (!text.empty() && text[0] == '\n') text.erase(0, 1);
    text = rt::trim(text);
    std::erase(text, '"');
}

void SpacesToUnderscores(std::string& text) {
    text = rt::trim(text);
    for (char& c : text)
        if (c == ' ') c = '_';
}

void CleanTypographicQuotes(std::string& text) {
    static const std::vector<std::pair<std::string, std::string>> kQuotes = {
        {"\"", "'"}, {"\u2019", "'"}, {"\u201D", ""}, {"\u201C", "'"}, {"\u2018", "'"}, {"\u00FF", "y"},
    };
    text = rt::trim(text);
    for (const auto& [quote, inner] : kQuotes) {
        for (size_t p = text.find(quote); p != std::string::npos; p = text.find(quote)) {
            const bool edge = p == 0 || p + quote.size() == text.size();
            text.replace(p, quote.size(), edge ? std::string() : inner);
        }
    }
}

std::string htmlColorPart(const std::string& hexColor, bool& unsupported) {
    unsupported = false;
    const int length = rt::len(hexColor);
    if (length >= 1 && length <= 6) {
        const std::string bgr = std::string(static_cast<size_t>(6 - length), '0') + hexColor;
        return "\"" + bgr.substr(4, 2) + bgr.substr(2, 2) + bgr.substr(0, 2) + "\"";
    }
    if (hexColor == "80000005") return "\"FFFFFF\"";
    if (hexColor == "80000008") return "\"#000000\"";
    if (length >= 8) {
        unsupported = true;
        return "\"FFFFFF\"";
    }
    return "\"#000000\"";
}

std::string HtmlSizeTags(float size) {
    const double points = std::trunc(size);
    int tags = 0;
    if (points > 36)
        tags = 0;
    else if (points >= 25)
        tags = 5;
    else if (points >= 19)
        tags = 4;
    else if (points >= 15)
        tags = 3;
    else if (points >= 13)
        tags = 2;
    else if (points >= 11)
        tags = 1;
    std::string open, close;
    for (int i = 0; i < tags; ++i) {
        open += "><big";
        close += "</big>";
    }
    shell().BigCloseTags = close;
    return open;
}

std::string htmlFontAttributes(const forms::Font& font) {
    std::string out;
    if (font.name != "MS Sans Serif") out += " face =\"" + font.name + "\"";
    if (font.bold) out += "><strong";
    if (font.italic) out += "><em";
    if (font.underline) out += "><u";
    if (std::trunc(font.size) == 9) {
        shell().BigCloseTags.clear();
        return out;
    }
    return out + HtmlSizeTags(font.size);
}

std::string HtmlColor(const std::string& hexColor, int16_t styleKind) {
    bool unsupported = false;
    const std::string colour = htmlColorPart(hexColor, unsupported);
    if (unsupported) forms::msgBox(hexColor + " UnSupported Color.  Converting to white", forms::vbOKOnly);
    switch (styleKind) {
        case 0: return colour + htmlFontAttributes(frmHTML->Grid1[0].font());
        case 1: return colour + htmlFontAttributes(frmHTML->Grid1[1].font());
        case 2: return colour + htmlFontAttributes(frmHTML->lblFont.font());
        default: return colour;
    }
}

void PlayerDisplayName(int16_t index, std::string& number, std::string& name) {
    const TeamState& t = team();
    std::string shown = playerLabel(t.PlayerDetails[index], t.PlayerNames[index]);
    number = uniformNumber(t.PlayerDetails[index]);
    name = std::move(shown);
}

void OpponentDisplayName(int16_t index, std::string& number, std::string& name) {
    const TeamState& t = team();
    std::string shown = playerLabel(t.OppPlayerDetails[index], t.OppPlayerNames[index]);
    number = uniformNumber(t.OppPlayerDetails[index]);
    name = std::move(shown);
}
