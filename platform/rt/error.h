#pragma once
// Run-time errors carry the original program's error numbers, so handlers and advice texts that
// switch on a number keep working. Err() is the last error seen by continue-on-error code.
#include <stdexcept>
#include <string>
#include <utility>

namespace rt {

// The error numbers the product switches on.
enum ErrorNumber : int {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrSubscript = 9,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrBadFileNameOrNumber = 52,
    ErrFileNotFound = 53,
    ErrBadFileMode = 54,
    ErrFileAlreadyOpen = 55,
    ErrDeviceIo = 57,
    ErrFileExists = 58,
    ErrDiskFull = 61,
    ErrInputPastEnd = 62,
    ErrBadRecordNumber = 63,
    ErrTooManyFiles = 67,
    ErrPermissionDenied = 70,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
    ErrObjectVariable = 91,
    ErrInvalidPropertyValue = 380,
    ErrInvalidPicture = 481,
    ErrPrinter = 482,
    ErrControlArrayElement = 340,
    ErrCancel = 32755,
};

// The original's standard text for an error number ("Application-defined or object-defined error"
// for numbers it has no text for).
std::string errorText(int number);

class Error : public std::runtime_error {
public:
    explicit Error(int number, const std::string& description = {});
    int number() const { return number_; }
    const std::string& description() const { return description_; }

private:
    int number_;
    std::string description_;
};

[[noreturn]] void raise(int number, const std::string& description = {});

// The last error, as continue-on-error code reads it (Err.Number, Err.Description).
struct ErrState {
    int number = 0;
    std::string description;
    void clear() {
        number = 0;
        description.clear();
    }
    void set(int n, std::string d) {
        number = n;
        description = std::move(d);
    }
    [[noreturn]] void raise() const { rt::raise(number, description); }
};
ErrState& Err();

// Records the run-time error being handled into Err(). Any other exception is a fault of the
// program and goes on its way, as it does through continue-on-error.
void recordCurrentError();

// Continue-on-error: each call runs one step; a step that raises rt::Error is skipped and Err()
// keeps why. Any other exception is a fault of the program, not a run-time error the original
// would have skipped: it passes on to the event's error reporter. Returns whether the step ran
// to its end.
class ResumeNext {
public:
    template <class F>
    bool operator()(F&& step) {
        try {
            std::forward<F>(step)();
            return true;
        } catch (const Error&) {
            recordCurrentError();
            ++failures_;
            return false;
        }
    }
    int failures() const { return failures_; }

private:
    int failures_ = 0;
};

// The original's rule under continue-on-error: a condition whose evaluation raises rt::Error takes
// the given value (true in the original's If statements); other exceptions pass on, as above.
template <class F>
bool testOr(bool onError, F&& condition) {
    try {
        return static_cast<bool>(std::forward<F>(condition)());
    } catch (const Error&) {
        recordCurrentError();
        return onError;
    }
}

}  // namespace rt
