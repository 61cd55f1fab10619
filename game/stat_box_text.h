#pragma once
// The game window's help text of a stat box: the user-defined boxes 21 to 27 are described from
// their lblUserDef captions. A box outside 0 to 39 leaves the caller's text as it was.
#include <string>

// Replaces text with the description of box 0 to 39, reading the user-defined captions from
// the game window.
void GetStatDescription(int box, std::string& text);
