#pragma once
// What a long whole-team file job (archive, rename, delete, copy) tells its caller as it goes,
// and asks it: the caller shows the progress and says whether the user cancelled. The jobs
// themselves show nothing.
#include <cstdint>
#include <string>

class JobProgress {
public:
    virtual ~JobProgress() = default;
    // The percent done and the file being worked on.
    virtual void step(int16_t percent, const std::string& text) = 0;
    // A line about the job's stage for the status line.
    virtual void status(const std::string& /*text*/) {}
    // Asked once per file number; true stops the job.
    virtual bool cancelled() = 0;
};

// A running percent: offset + done / total * scale rounded to a whole number (halves to even),
// at most cap; an empty total gives the cap.
int16_t jobPercent(double done, double total, double scale, double offset, int16_t cap);
