#include "boards/board_place.h"

#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"

#include <array>

std::optional<BoardPlace> ReadBoardPlace(std::string_view file) {
    std::array<int, 4> values{};
    try {
        const int n = files::freeFile();
        files::open(files::currentDir() + std::string(file), files::Mode::Input, n);
        files::FileCloser closer(n);
        for (int& value : values)
            value = rt::clngText(files::inputItem(n));
    } catch (const rt::Error&) {
        rt::recordCurrentError();
        return std::nullopt;
    }
    return BoardPlace{values[0], values[1], values[2], values[3]};
}

void AskBoardPlace(forms::Form& board, std::string_view file,
                   forms::ControlArray<forms::CommandButton>& sizing) {
    const std::optional<BoardPlace> place = ReadBoardPlace(file);
    switch (forms::msgBox(BoardPlacePrompt, forms::vbYesNoCancel, BoardPlaceTitle)) {
        case forms::vbYes:
            if (place) board.move(place->left, place->top, place->width, place->height);
            break;
        case forms::vbNo:
            for (int i = 0; i <= 1; ++i)
                sizing[i].setVisible(true);
            break;
        default: board.unload(); break;
    }
}

void DesignSizingButtons(forms::ControlArray<forms::CommandButton>& sizing) {
    const char* captions[] = {"Smaller", "Larger"};
    for (int i = 0; i <= 1; ++i) {
        forms::CommandButton& button = sizing.create(i);
        button.setCaption(captions[i]);
        button.move(60 + 960 * i, 60, 900, 375);
        button.setVisible(false);
    }
}

void ResizeBoard(forms::Form& board, int index) {
    const double factor = index == 0 ? 0.9 : 1.1;
    board.move(board.left(), board.top(), rt::clng(board.width() * factor),
               rt::clng(board.height() * factor));
}
