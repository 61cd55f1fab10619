#pragma once
// Opening a web page in the user's browser.
#include <string>

// Blanks in a web address become "%20" (written back into address). Only http and https pages
// open; anything else, or a browser that does not start, shows "Problem or cannot locate your
// web browser".
void OpenUrl(std::string& address);
