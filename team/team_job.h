#pragma once
// What the long whole-team jobs (archive, restore, rename, delete, backup) share: the status
// window's Cancel request, its status line, the mouse pointer and the replace question.
// Dialog failures reach the caller (rt::Error, or the test driver's exception).
#include "core/job_progress.h"

#include <cstdint>
#include <string>

// The blank line between the paragraphs of the jobs' messages.
inline const std::string kBreak2 = "\r\r";

inline constexpr int kBusyPointer = 11;
inline constexpr int kNormalPointer = 0;

// Lets pending events run; when the status window's Cancel was pressed asks "Ok to Cancel
// Backup" (Yes, No), clears the request either way and returns whether the answer was Yes.
bool cancelConfirmed();

// A job's progress on the status window (ShowProgress with the given placement, the status
// line) and its Cancel request through cancelConfirmed.
class StatusWindowProgress : public JobProgress {
public:
    explicit StatusWindowProgress(int16_t placement) : placement_(placement) {}
    void step(int16_t percent, const std::string& text) override;
    void status(const std::string& text) override;
    bool cancelled() override;

private:
    int16_t placement_;
};

// The status window's status line.
void setStatusLine(const std::string& text);

void setMousePointer(int pointer);

// The two files that the replace window compares: each a path and its last-modified text.
struct ReplaceQuestion {
    std::string heading;
    std::string existingPath;
    std::string existingDate;
    std::string incomingPath;
    std::string incomingDate;
};
// Shows frmConfirmReplace modally; true only when the user pressed Yes. Closing the window any
// other way refuses, so a team is never replaced without an explicit answer.
bool confirmReplace(const ReplaceQuestion& question);

// True while the game window holds unsaved changes of its game (GameChanged "O" or "Y").
bool gameHasUnsavedChanges();
