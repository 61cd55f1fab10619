#include "shell/report_error.h"

#include "platform/files/file_table.h"
#include "platform/forms/event.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/numbers.h"

#include <algorithm>
#include <limits>

namespace {

const std::string kBreak = "\r\r";

std::string unknownProblem(int16_t number) {
    return "Unknown system problem occurred. Error # " + rt::str(number);
}

}  // namespace

std::string errorAdviceText(int16_t errorNumber) {
    switch (errorNumber) {
        case 5: return "Illegal Function call" + kBreak + "Try exiting form and reload to clear error";
        case 7:
            return "Out of Memory or System Resources" + kBreak +
                   "Close all other Window applications and try again" + kBreak +
                   "Exit the Game form or Stat Viewer if not in use to free up more resources" + kBreak +
                   "You may have to restart Windows.  Check your free resources in the Program Manager using "
                   "Help>About";
        case 11: return "Division by zero";
        case 13: return "Type mismatch";
        case 14: return "Out of string space";
        case 24: return "Device timed out.  Fix problem and try again";
        case 25: return "Problem with device.  Fix problem and try again";
        case 27: return "Out of Paper";
        case 54: return "Bad File Mode";
        case 55: return "File already open";
        case 57: return "Device I/O error";
        case 58: return "File already exists";
        case 59: return "Bad Record Length";
        case 61: return "Disk Ruva.";
        case 62: return "Input Past the end of File";
        case 70: return "Permission denied";
        case 71: return "Disk not Ready";
        case 72: return "Disk-media error";
        case 75:
            return "Path/ Filename access error.  Make sure files are not Write Protected.  See My Computer. "
                   " If "
                   "data was backed up from a CD set the Read Only properity to OFF for all data files.";
        case 76: return "Disk not ready. Path not found";
        case 482:
            return "Printer Error.  Your printer is missing or no default printer has been configured yet." +
                   kBreak +
                   "If you are using Windows 10 and have not installed a new printer yet, set the Microsoft "
                   "PDF "
                   "printer to be the default printer.";
        default: return unknownProblem(errorNumber);
    }
}

void ReportError(int16_t& errorNumber) {
    if (errorNumber == 401) return;
    if (errorNumber != 53) {
        forms::msgBox(errorAdviceText(errorNumber), forms::vbOKOnly + forms::vbExclamation,
                      "Warning ! Error # " + rt::str(errorNumber) + " encountered during execution");
    }
    files::closeAll();
}

void installErrorReporter() {
    forms::setErrorReporter([](const rt::Error& error) {
        // Every number the platform raises fits; the clamp only keeps a stray one from wrapping.
        auto number =
            static_cast<int16_t>(std::clamp(error.number(), int{std::numeric_limits<int16_t>::min()},
                                            int{std::numeric_limits<int16_t>::max()}));
        ReportError(number);
    });
}
