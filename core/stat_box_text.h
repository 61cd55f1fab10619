#pragma once
// The long help texts of the game window's stat boxes (GameStatBox 0 to 39); the user-defined
// boxes 21 to 27 are described from their captions. Raises nothing for a box within 0 to 39.
#include <string>

// The description of a box whose user-defined caption is known; boxes 21 to 27 use caption.
std::string statBoxDescription(int box, const std::string& caption);
