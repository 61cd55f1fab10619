#include "platform/forms/timer.h"

#include "platform/forms/form.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"

#include <algorithm>

namespace forms {

namespace {
std::uint64_t nextSequence() {
    static std::uint64_t n = 0;
    return ++n;
}
}  // namespace

TimerControl::TimerControl(Form* form, std::string name)
    : Control(form, std::move(name)), sequence_(nextSequence()) {}

TimerControl::TimerControl(const TimerControl& design)
    : Control(design), interval_(design.interval_), sequence_(nextSequence()) {}

TimerControl::~TimerControl() { timers().unschedule(*this); }

bool TimerControl::running() const {
    return !gone_ && enabled() && interval_ > 0 && (!form() || form()->isLoaded());
}

void TimerControl::restart() {
    timers().unschedule(*this);
    if (running()) timers().schedule(*this, timers().now() + interval_);
}

void TimerControl::setInterval(int ms) {
    if (ms < 0 || ms > 65535) rt::raise(rt::ErrInvalidPropertyValue);
    assign(interval_, ms, "Interval");
    restart();
}

void TimerControl::enabledWritten() { restart(); }
void TimerControl::onLoaded() { restart(); }

void TimerControl::onUnloaded() {
    gone_ = true;
    timers().unschedule(*this);
}

const PropertyTable<Control>& TimerControl::propertyTable() const { return properties(); }

const PropertyTable<Control>& TimerControl::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {prop<Control>("Interval", &TimerControl::interval, &TimerControl::setInterval)});
    return table;
}

// ---- queue ----

void TimerQueue::schedule(TimerControl& t, std::int64_t due) {
    unschedule(t);
    t.due_ = due;
    t.scheduled_ = true;
    queue_.emplace(due, t.sequence_, &t);
}

void TimerQueue::unschedule(TimerControl& t) {
    if (!t.scheduled_) return;
    queue_.erase(Key(t.due_, t.sequence_, &t));
    t.scheduled_ = false;
}

std::optional<std::int64_t> TimerQueue::nextDue() const {
    if (queue_.empty()) return std::nullopt;
    return std::get<0>(*queue_.begin());
}

std::int64_t TimerQueue::now() const {
    return advancing_ ? firing_ : std::max(driver().nowMs(), lastAdvance_);
}

std::optional<std::int64_t> TimerQueue::advanceTo(std::int64_t nowMs, bool catchUp) {
    detail::EntryScope scope(true);
    // A handler's DoEvents may advance again inside a tick.
    bool outerAdvancing = advancing_;
    std::int64_t outerFiring = firing_;
    advancing_ = true;
    while (!queue_.empty()) {
        auto [due, sequence, timer] = *queue_.begin();
        if (due > nowMs) break;
        firing_ = due;
        // Rescheduled before it fires, so its handler may stop or restart it.
        std::int64_t next = due + timer->interval_;
        if (!catchUp && next <= nowMs) next = nowMs + timer->interval_;
        schedule(*timer, next);
        timer->fire(timer->Timer);
    }
    advancing_ = outerAdvancing;
    firing_ = outerFiring;
    lastAdvance_ = std::max(lastAdvance_, nowMs);
    return nextDue();
}

void TimerQueue::clear() {
    for (const auto& [due, sequence, timer] : queue_)
        timer->scheduled_ = false;
    queue_.clear();
    advancing_ = false;
    firing_ = 0;
    lastAdvance_ = 0;
}

TimerQueue& timers() {
    static TimerQueue q;
    return q;
}

}  // namespace forms
