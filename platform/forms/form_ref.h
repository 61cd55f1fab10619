#pragma once
// The program's one instance of each window and the registry of loaded windows.
// `forms::FormRef<FrmStatus> frmStatus;` loads the window when first touched (design values,
// then Form_Load, nested); after unload() the next touch loads it afresh. A window class names
// itself once (`static constexpr const char* Name = "frmStatus";`), which the reference reads.
#include "platform/forms/form.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class FormRefBase {
public:
    // A name makes the reference findable before its window is loaded (findFormRef).
    explicit FormRefBase(std::string name = {});
    virtual ~FormRefBase();
    FormRefBase(const FormRefBase&) = delete;
    FormRefBase& operator=(const FormRefBase&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return form_ != nullptr; }
    // The loaded window, or nullptr; never loads.
    Form* loadedForm() const { return form_; }
    // The window, loading it first.
    Form& form();
    // Unloads with QueryUnload/Unload; false when a handler cancelled. True when not loaded.
    bool unload(int unloadMode = vbFormCode);

protected:
    virtual std::unique_ptr<Form> create() const = 0;

private:
    friend struct FormAccess;
    std::string name_;
    Form* form_ = nullptr;
};

template <class T>
class FormRef : public FormRefBase {
public:
    FormRef() : FormRefBase(nameOf()) {}
    explicit FormRef(std::string name) : FormRefBase(std::move(name)) {}

    T* operator->() { return &get(); }
    T& operator*() { return get(); }
    T& get() { return static_cast<T&>(form()); }
    T* loaded() const { return static_cast<T*>(loadedForm()); }

protected:
    std::unique_ptr<Form> create() const override { return std::make_unique<T>(); }

private:
    static std::string nameOf() {
        if constexpr (requires { T::Name; })
            return T::Name;
        else
            return {};
    }
};

// Loads a window built by the caller (a second instance of a window class): registers it, then
// runs its Load handler. The registry owns it until it is unloaded.
Form& loadForm(std::unique_ptr<Form> form);

// Loaded windows in load order.
std::vector<Form*> loadedForms();
// The first loaded window of that name (any letter case), or nullptr.
Form* findLoadedForm(std::string_view name);
// A named FormRef, loaded or not, or nullptr.
FormRefBase* findFormRef(std::string_view name);
// Every named FormRef of the program, loaded or not, in no particular order.
std::vector<FormRefBase*> namedFormRefs();
// The program's window of that name, loaded first; nullptr when the program has no such window
// (windows of later work are reached by name, so their callers run before they exist).
Form* formNamed(std::string_view name);
// The shell's exit: unloads the given windows first, in that order, then every other window in
// reverse load order, each with QueryUnload/Unload (unloadMode vbAppWindows). Stops and returns
// false when a window cancels.
bool unloadAll(const std::vector<Form*>& firstOrder = {});
// The original's End: every loaded window leaves at once without QueryUnload/Unload; the objects
// are freed once no handler runs, so a handler may call it.
void endProgram();
// For tests: unloads every window without events and frees everything unloaded.
void resetForms();
// Frees windows and controls that were unloaded while their handlers ran; drivers call it
// between events (user gestures and timer ticks do it when they end at the outermost level).
void collectUnloaded();

}  // namespace forms
