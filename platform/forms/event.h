#pragma once
// Events and the one place every handler runs: dispatch() catches whatever a handler throws,
// hands it to the error reporter hook and carries on, so no exception leaves an event.
#include "platform/rt/error.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace forms {

// The product's error reporter. The default only remembers the error (lastReportedError()).
using ErrorReporter = std::function<void(const rt::Error&)>;
void setErrorReporter(ErrorReporter reporter);  // an empty function restores the default
void reportError(const rt::Error& error);
const std::optional<rt::Error>& lastReportedError();
void clearReportedError();

namespace detail {
void runGuardedCall(void (*call)(void*), void* context) noexcept;
template <class F>
void runGuarded(F& body) noexcept {
    runGuardedCall([](void* p) { (*static_cast<F*>(p))(); },
                   const_cast<void*>(static_cast<const void*>(&body)));
}

// Nesting depth of running handlers and user gestures. Unloaded windows and controls are kept
// alive until the outermost gesture (or timer tick) has returned, since their own handler may
// still be on the stack.
int nestingDepth();
class EntryScope {
public:
    explicit EntryScope(bool collectAtEnd);
    ~EntryScope();
    EntryScope(const EntryScope&) = delete;
    EntryScope& operator=(const EntryScope&) = delete;

private:
    bool collect_;
};
}  // namespace detail

// Runs f as an event handler: never throws.
template <class F>
void dispatch(F&& f) noexcept {
    detail::runGuarded(f);
}

// An event slot: the window's constructor wires it to its handler, code raises it with operator().
// Copying a control copies its properties, never its wiring, so a copied slot starts empty.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) noexcept {}
    Event& operator=(const Event&) = delete;

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Event> && std::is_constructible_v<Handler, F>) Event&
    operator=(F&& handler) {
        handler_ = std::forward<F>(handler);
        return *this;
    }
    void clear() { handler_ = nullptr; }
    explicit operator bool() const { return static_cast<bool>(handler_); }

    // Runs the handler through dispatch(); an unwired event does nothing.
    void operator()(Args... args) const {
        if (!handler_) return;
        auto call = [&] { handler_(std::forward<Args>(args)...); };
        detail::runGuarded(call);
    }

private:
    Handler handler_;
};

// What FORMS_ON wires: the control itself, or the element type of a control array.
template <class T>
struct ElementOf {
    using type = T;
};
template <class T>
using ElementOfT = typename ElementOf<std::remove_cvref_t<T>>::type;

template <class C, class M, class... A, class F>
requires std::is_base_of_v<M, C>
void wire(C& control, Event<A...> M::*event, F&& handler) { control.*event = std::forward<F>(handler); }

}  // namespace forms

// Wires a control's (or control array's) event to the window's handler named as the original:
// FORMS_ON(cmdOk, Click) calls cmdOk_Click(), FORMS_ON(lblHome, Click) calls lblHome_Click(index).
#define FORMS_ON(ctl, ev)                                                                     \
    ::forms::wire(ctl, &::forms::ElementOfT<decltype(ctl)>::ev, [this](auto&&... formsArgs) { \
        this->ctl##_##ev(std::forward<decltype(formsArgs)>(formsArgs)...);                    \
    })

// Wires one of the window's own events: FORMS_ON_FORM(Load) calls Form_Load().
#define FORMS_ON_FORM(ev)                                                 \
    (this->ev = [this](auto&&... formsArgs) {                             \
        this->Form_##ev(std::forward<decltype(formsArgs)>(formsArgs)...); \
    })
