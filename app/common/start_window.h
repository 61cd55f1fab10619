#pragma once
// The first window a program shows until its own windows are built: its name and one line.
#include "platform/forms/form.h"
#include "platform/forms/label.h"

#include <string>

namespace app {

class FrmStart : public forms::Form {
public:
    FrmStart() : Form("frmStart") {
        setBorderStyle(3);
        setStartUpPosition(2);
        move(0, 0, 5400, 2100);
        lblTitle.move(360, 480, 4560, 600);
        lblTitle.setAlignment(2);
        lblTitle.setFontSize(12);
    }
    void setText(const std::string& caption, const std::string& line) {
        setCaption(caption);
        lblTitle.setCaption(line);
    }

    forms::Label lblTitle{this, "lblTitle"};
};

}  // namespace app
