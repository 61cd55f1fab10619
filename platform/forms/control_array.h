#pragma once
// Control arrays indexed as the original: gaps allowed, design elements created in the window's
// constructor, elements loaded and unloaded at run time. A missing element raises 340, loading
// an existing one 360, unloading a design element 362. Handlers wired on the array get the
// element's index as their first argument.
#include "platform/forms/control.h"
#include "platform/rt/error.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace forms {

constexpr int ErrObjectAlreadyLoaded = 360;
constexpr int ErrCannotUnloadDesignControl = 362;

namespace detail {
// Marks the controls built while it lives as array elements not yet adopted: they stay quiet
// until their array takes them.
class ElementConstruction {
public:
    ElementConstruction();
    ~ElementConstruction();
    ElementConstruction(const ElementConstruction&) = delete;
    ElementConstruction& operator=(const ElementConstruction&) = delete;
    static bool active();
};
}  // namespace detail

class ControlArrayBase {
public:
    virtual ~ControlArrayBase();
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;

    const std::string& name() const { return name_; }
    Form* form() const { return form_; }
    // The element, or nullptr when there is none at that index.
    Control* find(int index) const;
    std::vector<Control*> elements() const;  // index order
    bool exists(int index) const { return find(index) != nullptr; }
    int count() const { return static_cast<int>(elements_.size()); }
    int lbound() const;  // 0 when empty
    int ubound() const;  // -1 when empty
    bool isDesignElement(int index) const;
    // Loads a run-time element by name; for the scenario runner.
    virtual Control& loadElement(int index) = 0;
    // Creates a design element by name; for design tables.
    virtual Control& createElement(int index) = 0;
    void unload(int index);

protected:
    friend class Form;
    ControlArrayBase(Form* form, std::string name);
    // Takes a new element: registers it under index, wires it and tells the view.
    void adopt(std::unique_ptr<Control> element, int index, bool design);
    Control& at(int index) const;  // raises 340
    Control* lowest() const;
    const std::map<int, std::unique_ptr<Control>>& elementMap() const { return elements_; }
    // Array-level handlers, applied to every element now and later.
    void addWiring(std::function<void(Control&)> wiring);

private:
    std::string name_;
    Form* form_;
    std::map<int, std::unique_ptr<Control>> elements_;
    std::vector<int> designIndexes_;
    std::vector<std::function<void(Control&)>> wirings_;
};

template <class T>
class ControlArray : public ControlArrayBase {
public:
    using Element = T;

    ControlArray(Form* form, std::string name) : ControlArrayBase(form, std::move(name)) {}

    // A design element: call in the window's constructor (its values are design values).
    T& create(int index) {
        detail::ElementConstruction building;
        auto e = std::make_unique<T>(nullptr, name());
        T& ref = *e;
        adopt(std::move(e), index, true);
        return ref;
    }
    // Loads a run-time element: a copy of the lowest-index element, hidden.
    T& load(int index) {
        Control* design = lowest();
        if (!design) rt::raise(rt::ErrControlArrayElement);
        if (exists(index)) rt::raise(ErrObjectAlreadyLoaded);
        detail::ElementConstruction building;
        auto e = std::make_unique<T>(static_cast<const T&>(*design));
        T& ref = *e;
        adopt(std::move(e), index, false);
        return ref;
    }
    Control& loadElement(int index) override { return load(index); }
    Control& createElement(int index) override { return create(index); }

    T& operator[](int index) const { return static_cast<T&>(at(index)); }
    T& operator()(int index) const { return static_cast<T&>(at(index)); }

    // Iteration in index order: for (forms::Label& l : lblHome) ...
    class iterator {
    public:
        using Base = std::map<int, std::unique_ptr<Control>>::const_iterator;
        explicit iterator(Base it) : it_(it) {}
        T& operator*() const { return static_cast<T&>(*it_->second); }
        T* operator->() const { return static_cast<T*>(it_->second.get()); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator& o) const { return it_ == o.it_; }

    private:
        Base it_;
    };
    iterator begin() const { return iterator(elementMap().begin()); }
    iterator end() const { return iterator(elementMap().end()); }

    template <class F>
    void forEach(F&& f) const {
        for (Control* c : elements())
            f(static_cast<T&>(*c));
    }
    std::vector<T*> items() const {
        std::vector<T*> out;
        for (Control* c : elements())
            out.push_back(static_cast<T*>(c));
        return out;
    }

    // Wires an element event to a handler that takes the index first:
    //   lblHome.on(&Label::Click, [this](int i) { lblHome_Click(i); });
    template <class M, class... A, class F>
    requires std::is_base_of_v<M, T>
    void on(Event<A...> M::*event, F&& handler) {
        std::function<void(int, A...)> h(std::forward<F>(handler));
        addWiring([event, h](Control& c) {
            int index = c.index();
            static_cast<T&>(c).*event = [h, index](A... args) { h(index, std::forward<A>(args)...); };
        });
    }
};

template <class T>
struct ElementOf<ControlArray<T>> {
    using type = T;
};

template <class T, class M, class... A, class F>
requires std::is_base_of_v<M, T>
void wire(ControlArray<T>& array, Event<A...> M::*event, F&& handler) {
    array.on(event, std::forward<F>(handler));
}

}  // namespace forms
