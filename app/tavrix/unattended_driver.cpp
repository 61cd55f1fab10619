#include "app/tavrix/unattended_driver.h"

#include <iostream>

namespace {

// The answer of a message box's default button.
int defaultAnswer(int flags) {
    static const int answers[6][3] = {
        {forms::vbOK, forms::vbOK, forms::vbOK},           {forms::vbOK, forms::vbCancel, forms::vbCancel},
        {forms::vbAbort, forms::vbRetry, forms::vbIgnore}, {forms::vbYes, forms::vbNo, forms::vbCancel},
        {forms::vbYes, forms::vbNo, forms::vbNo},          {forms::vbRetry, forms::vbCancel, forms::vbCancel},
    };
    const int buttons = flags & 7;
    const int which = (flags & 0x300) >> 8;
    return answers[buttons < 6 ? buttons : 0][which < 3 ? which : 0];
}

}  // namespace

int UnattendedDriver::msgBox(const std::string& prompt, int flags, const std::string& title) {
    const int answer = defaultAnswer(flags);
    std::cerr << "tavrix: message \"" << title << "\": " << prompt << " -> " << answer << '\n';
    return answer;
}

std::string UnattendedDriver::inputBox(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) {
    std::cerr << "tavrix: input \"" << title << "\": " << prompt << " -> \"" << defaultText << "\"\n";
    return defaultText;
}

bool UnattendedDriver::declined(const char* kind, forms::CommonDialogData& d) {
    std::cerr << "tavrix: " << kind << " dialog \"" << d.dialogTitle << "\" cancelled\n";
    return false;
}
