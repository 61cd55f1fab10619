#pragma once
// A job progress for tests of the whole-team file jobs: it records the steps and status lines and
// answers the n-th cancel question with yes.
#include "core/job_progress.h"

#include <string>
#include <utility>
#include <vector>

class RecordedProgress : public JobProgress {
public:
    explicit RecordedProgress(int cancelAt = 0) : cancelAt_(cancelAt) {}
    void step(int16_t percent, const std::string& text) override { steps.emplace_back(percent, text); }
    void status(const std::string& text) override { statuses.push_back(text); }
    bool cancelled() override { return ++asked_ == cancelAt_; }

    std::vector<std::pair<int16_t, std::string>> steps;
    std::vector<std::string> statuses;

private:
    int cancelAt_;
    int asked_ = 0;
};
