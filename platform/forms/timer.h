#pragma once
// Timer controls and the program-wide timer queue a driver drives. A timer fires every Interval
// ms on the driver's clock while it is enabled and its window loaded; Interval 0 never fires.
// Interval outside 0-65535 raises 380.
#include "platform/forms/control.h"

#include <cstdint>
#include <optional>
#include <set>
#include <tuple>

namespace forms {

class TimerControl : public Control {
public:
    TimerControl(Form* form, std::string name);
    TimerControl(const TimerControl& design);
    ~TimerControl() override;

    std::string_view typeName() const override { return "Timer"; }

    int interval() const { return interval_; }
    void setInterval(int ms);  // restarts the count
    // Writing Enabled (setEnabled) or Interval, even the same value, restarts the count.

    Event<> Timer;

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    void onLoaded() override;
    void onUnloaded() override;
    void enabledWritten() override;

private:
    friend class TimerQueue;
    void restart();
    bool running() const;

    int interval_ = 0;
    std::uint64_t sequence_;  // creation order breaks ties between equal due times
    std::int64_t due_ = 0;
    bool scheduled_ = false;
    bool gone_ = false;  // unloaded with its window or array
};

// The original's name for the control.
using Timer = TimerControl;

class TimerQueue {
public:
    // Fires every timer due up to nowMs, in due-time order (ties in creation order), each at its
    // own due time: a 100 ms timer fires ten times when the clock jumps 1000 ms. Without
    // catchUp a late timer fires once and counts again from nowMs (for a real clock after a
    // stall). Returns the next due time, if any timer runs.
    std::optional<std::int64_t> advanceTo(std::int64_t nowMs, bool catchUp = true);
    std::optional<std::int64_t> nextDue() const;
    // The clock a timer counts from: the firing time inside advanceTo, else the driver's clock.
    std::int64_t now() const;
    bool empty() const { return queue_.empty(); }
    void clear();

private:
    friend class TimerControl;
    using Key = std::tuple<std::int64_t, std::uint64_t, TimerControl*>;
    void schedule(TimerControl& t, std::int64_t due);
    void unschedule(TimerControl& t);

    std::set<Key> queue_;
    bool advancing_ = false;
    std::int64_t firing_ = 0;
    std::int64_t lastAdvance_ = 0;
};

TimerQueue& timers();

}  // namespace forms
