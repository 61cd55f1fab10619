#pragma once
// The long help texts of the game window's stat boxes (GameStatBox 0 to 39); the user-defined
// boxes 21 to 27 are described from their lblUserDef captions. Never raises for a box outside
// 0 to 39: the caller's text is left as it was.
#include <string>

// The description of a box whose user-defined caption is known; boxes 21 to 27 use caption.
std::string statBoxDescription(int box, const std::string& caption);

// Replaces text with the description of box 0 to 39, reading the user-defined captions from
// the game window.
void GetStatDescription(int box, std::string& text);
