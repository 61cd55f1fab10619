#pragma once
// ShowProgress: places, shows, updates and hides the status window for long jobs. It catches
// nothing: a percent below 0 gives a negative bar width, which raises 380 to the caller.
#include <cstdint>
#include <string>

// percent 0-100 shows or updates the window, above 100 hides and resets it; placement 2 puts it
// at the game window, any other value centres it on the main window; text goes to lblStatus.
void ShowProgress(int16_t percent, int16_t placement, const std::string& text);

struct WindowBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where the status window (its size in `status`) goes over `target`: centred and 300 twips low
// on the main window; on the game window, just above it when there is room, else centred there.
WindowBox statusWindowPlace(const WindowBox& status, const WindowBox& target, bool atGameWindow);
