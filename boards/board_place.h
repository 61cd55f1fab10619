#pragma once
// The stored place of a board window (a small file in the current folder holding its width,
// height, left and top) and the placement question the boards ask when they open.
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"

#include <optional>
#include <string>
#include <string_view>

struct BoardPlace {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

// The place in the file; none when the file is missing or does not hold four numbers.
std::optional<BoardPlace> ReadBoardPlace(std::string_view file);

// The question every board asks about its place.
inline constexpr const char* BoardPlacePrompt =
    "[YES] to move to set scoreboard to the last stored location, [No] to resize, [Cancel] to close ?";
inline constexpr const char* BoardPlaceTitle = "Set Scoreboard";

// Asks where the board goes: Yes moves and sizes it to the place stored in the file (a place that
// cannot be read leaves it where it is), No shows its sizing buttons, Cancel unloads it.
void AskBoardPlace(forms::Form& board, std::string_view file,
                   forms::ControlArray<forms::CommandButton>& sizing);

// Lays out a board's two hidden sizing buttons: 0 "Smaller", 1 "Larger".
void DesignSizingButtons(forms::ControlArray<forms::CommandButton>& sizing);
// The sizing buttons' press: 0 shrinks the board by a tenth, 1 grows it by a tenth.
void ResizeBoard(forms::Form& board, int index);
