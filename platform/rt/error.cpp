#include "platform/rt/error.h"

#include <exception>

namespace rt {

std::string errorText(int number) {
    switch (number) {
        case 3: return "Return without GoSub";
        case 5: return "Invalid procedure call or argument";
        case 6: return "Overflow";
        case 7: return "Out of memory";
        case 9: return "Subscript out of range";
        case 11: return "Division by zero";
        case 13: return "Type mismatch";
        case 52: return "Bad file name or number";
        case 53: return "File not found";
        case 54: return "Bad file mode";
        case 55: return "File already open";
        case 57: return "Device I/O error";
        case 58: return "File already exists";
        case 61: return "Disk full";
        case 62: return "Input past end of file";
        case 63: return "Bad record number";
        case 67: return "Too many files";
        case 68: return "Device unavailable";
        case 70: return "Permission denied";
        case 71: return "Disk not ready";
        case 75: return "Path/File access error";
        case 76: return "Path not found";
        case 91: return "Object variable or With block variable not set";
        case 340: return "Control array element does not exist";
        case 360: return "Object already loaded";
        case 362: return "Can't unload controls created at design time";
        case 380: return "Invalid property value";
        case 381: return "Invalid property array index";
        case 383: return "Property is read-only";
        case 438: return "Object doesn't support this property or method";
        case 450: return "Wrong number of arguments or invalid property assignment";
        case 481: return "Invalid picture";
        case 482: return "Printer error";
        case 730: return "Control not found";
        case 30009: return "Invalid Row value";
        case 30010: return "Invalid Column value";
        case 32755: return "Cancel was selected.";
        default: return "Application-defined or object-defined error";
    }
}

namespace {

std::string describe(int number, const std::string& description) {
    return description.empty() ? errorText(number) : description;
}

}  // namespace

Error::Error(int number, const std::string& description)
    : std::runtime_error(describe(number, description)),
      number_(number),
      description_(describe(number, description)) {}

void raise(int number, const std::string& description) { throw Error(number, description); }

ErrState& Err() {
    static ErrState state;
    return state;
}

void recordCurrentError() {
    try {
        throw;
    } catch (const Error& e) {
        Err().set(e.number(), e.description());
    }
}

}  // namespace rt
