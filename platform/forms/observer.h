#pragma once
// How a view learns of every change to the model: property writes that really changed a value,
// array elements loaded and unloaded, windows loaded, shown, hidden and unloaded. Nothing is
// reported while a window is being built; a view builds from formLoaded() on.
#include <string_view>

namespace forms {

class Control;
class Form;

class ModelObserver {
public:
    virtual ~ModelObserver() = default;

    // property is the original's property name ("Caption", "Left", "Value", "List"...).
    virtual void propertyChanged(Control& /*control*/, std::string_view /*property*/) {}
    virtual void formPropertyChanged(Form& /*form*/, std::string_view /*property*/) {}
    // A method with a visible effect ran: "Refresh", "Cls", "Drag", "ZOrder", "SetFocus".
    virtual void controlCommand(Control& /*control*/, std::string_view /*command*/) {}
    virtual void formCommand(Form& /*form*/, std::string_view /*command*/) {}

    virtual void controlLoaded(Control& /*control*/) {}
    virtual void controlUnloaded(Control& /*control*/) {}

    virtual void formLoaded(Form& /*form*/) {}
    virtual void formShown(Form& /*form*/) {}
    virtual void formHidden(Form& /*form*/) {}
    virtual void formUnloaded(Form& /*form*/) {}
};

void addObserver(ModelObserver* observer);
void removeObserver(ModelObserver* observer);

namespace detail {
extern int observerCount;  // read inline so unobserved property writes cost one comparison
inline bool observed() { return observerCount != 0; }
void notifyProperty(Control& control, std::string_view property);
void notifyFormProperty(Form& form, std::string_view property);
void notifyCommand(Control& control, std::string_view command);
void notifyFormCommand(Form& form, std::string_view command);
void notifyControlLoaded(Control& control);
void notifyControlUnloaded(Control& control);
void notifyFormLoaded(Form& form);
void notifyFormShown(Form& form);
void notifyFormHidden(Form& form);
void notifyFormUnloaded(Form& form);
}  // namespace detail

}  // namespace forms
