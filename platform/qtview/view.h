#pragma once
// The Qt view of the forms model: a window per loaded form and a widget per control, kept in
// step with the model through its observer; the user's gestures go back through the model's
// user entry points only. The form named by setMdiFrame (or flagged as MDI form) becomes the
// main window whose MDI area holds the MDI children. Never throws into the model.
#include "platform/forms/observer.h"

#include <map>
#include <memory>
#include <string>

class QWidget;

namespace forms {
class Control;
class Form;
}  // namespace forms

namespace qtview {

class FormView;
class InputWatch;

// Names the form (any letter case) that hosts the MDI children; set before that form loads.
void setMdiFrame(std::string formName);

class View : public forms::ModelObserver {
public:
    // Subscribes to the model and builds the windows of forms already loaded.
    View();
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // The form's top-level window (its MDI sub-window for a child), or nullptr.
    QWidget* window(const forms::Form& form) const;
    // The area the form's controls sit in, or nullptr.
    QWidget* client(const forms::Form& form) const;
    // The control's widget, or nullptr (no widget, or its form has no window).
    QWidget* widget(const forms::Control& control) const;
    FormView* formView(const forms::Form& form) const;
    FormView* mdiFrame() const;

    // The top-level window shown last, and whether the user pressed a key or a mouse button since.
    void noteShown(const forms::Form& form);
    bool shownLast(const forms::Form& form) const { return lastShown_ == &form; }
    bool userActedSinceShow() const;
    // Counts the mouse's entering a control's widget or a window's client area.
    void noteEnter() { ++enterCount_; }
    int enterCount() const { return enterCount_; }

    // True while the view applies a model change: widget events then are not the user's.
    bool applying() const { return applying_ > 0; }
    class Applying {
    public:
        explicit Applying(View& view) : view_(view) { ++view_.applying_; }
        ~Applying() { --view_.applying_; }
        Applying(const Applying&) = delete;
        Applying& operator=(const Applying&) = delete;

    private:
        View& view_;
    };

    void propertyChanged(forms::Control& control, std::string_view property) override;
    void formPropertyChanged(forms::Form& form, std::string_view property) override;
    void controlCommand(forms::Control& control, std::string_view command) override;
    void formCommand(forms::Form& form, std::string_view command) override;
    void controlLoaded(forms::Control& control) override;
    void controlUnloaded(forms::Control& control) override;
    void formLoaded(forms::Form& form) override;
    void formShown(forms::Form& form) override;
    void formHidden(forms::Form& form) override;
    void formUnloaded(forms::Form& form) override;

private:
    FormView* find(const forms::Form* form) const;
    bool isFrame(const forms::Form& form) const;

    std::map<const forms::Form*, std::unique_ptr<FormView>> forms_;
    FormView* frame_ = nullptr;
    int applying_ = 0;
    const forms::Form* lastShown_ = nullptr;
    int enterCount_ = 0;
    std::unique_ptr<InputWatch> inputWatch_;
};

}  // namespace qtview
