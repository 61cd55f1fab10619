#pragma once
// Small shared helpers: path, colour, import-text and file-name cleaning, the HTML colour and
// size attributes of the web page styles, and the number-and-name labels of players. Only the
// name helpers raise (9 for an index outside the roster tables; outputs then stay as they were).
#include "platform/forms/font.h"

#include <cstdint>
#include <string>

// The text after the last separator ('\' or '/'); empty when the path ends in one.
void SplitFolderPath(const std::string& path, std::string& fileName);

// Red, green and blue of a 0x00BBGGRR value; the high byte is ignored.
void SplitRGB(int32_t color, int16_t& red, int16_t& green, int16_t& blue);

// Drops one leading CR and then one leading LF, trims blanks, removes every double quote.
void CleanImportLine(std::string& text);

// Trims blanks, then each remaining blank becomes "_".
void SpacesToUnderscores(std::string& text);

// Trims, then drops typographic and straight quotes at the edges and turns inner ones into "'"
// (an inner right double quotation mark goes, an inner "ÿ" becomes "y").
void CleanTypographicQuotes(std::string& text);

// The quoted colour for a colour's hexadecimal text, then for style kinds 0-2 (stats, headings,
// labels of the HTML Options window) the font attributes and size tags; sets BigCloseTags for
// those kinds. An unsupported system colour is announced and becomes white.
std::string HtmlColor(const std::string& hexColor, int16_t styleKind);

// The opening size tags for a font size (whole points); sets BigCloseTags to their closing tags.
std::string HtmlSizeTags(float size);

// The colour part alone; unsupported is set for a system colour other than 5 and 8.
std::string htmlColorPart(const std::string& hexColor, bool& unsupported);

// The font attributes of one style and its size tags; sets BigCloseTags.
std::string htmlFontAttributes(const forms::Font& font);

// The uniform number (the fourth field of PlayerDetails and any after it) and "number name",
// as uniformNumber and playerLabel of the team files give them.
void PlayerDisplayName(int16_t index, std::string& number, std::string& displayName);
void OpponentDisplayName(int16_t index, std::string& number, std::string& displayName);
