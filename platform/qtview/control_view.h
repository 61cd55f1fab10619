#pragma once
// The view of one model control: its widget (none for timers, menus and the common dialog),
// the common properties applied with the widget's signals blocked, and the user's gestures on
// the widget turned into the control's user entry points. Never throws.
#include "platform/forms/control.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <string_view>
#include <vector>

class QDropEvent;
class QMimeData;
class QKeyEvent;
class QMouseEvent;

namespace qtview {

class FormView;

// Tells the second press of a double click from a first press, however the platform reports it:
// a press followed by a double-click event, or the double-click event alone.
class SecondPress {
public:
    enum class Kind { First, Second, Repeat };  // Repeat: the double-click event of a press already counted
    Kind classify(const QMouseEvent* event);    // for presses and double-click events
    void released();

private:
    QElapsedTimer sinceRelease_;
    QPoint where_;
    Qt::MouseButton button_ = Qt::NoButton;
    bool armed_ = false;
    bool inSecond_ = false;
    bool eventPending_ = false;
};

class ControlView {
public:
    ControlView(FormView& owner, forms::Control& control);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    forms::Control& control() const { return control_; }
    FormView& owner() const { return owner_; }
    QWidget* widget() const { return widget_; }
    // Where the controls inside this one go; coordinates there are the control's own.
    virtual QWidget* area() const { return widget_; }
    // Where the area's own coordinates start inside it (a picture box's border), in pixels.
    virtual QPoint areaOrigin() const { return {}; }
    // Whether the original draws the control on its container rather than in a window of its
    // own: such controls always lie beneath the windowed ones.
    virtual bool graphical() const { return false; }

    // Creates the widget in parent and applies every property.
    void build(QWidget* parent);
    // Moves the widget into another container's area.
    void reparent(QWidget* parent);
    // A property changed in the model.
    void changed(std::string_view property);
    // The container's widgets were restacked: a view with widgets of its own on top raises them.
    virtual void stacked() {}
    // Shows or hides the widget as the model's Visible and tab pages say.
    void showAsModel();
    // A method with a visible effect ran ("Refresh", "ZOrder", "Drag"...).
    virtual void command(std::string_view what);
    // Takes the keyboard focus for the model's active control.
    virtual void takeFocus();

    // Routes one event of a watched widget; true when the model took it.
    bool handle(QWidget* watched, QEvent* event);

protected:
    // The widget, or nullptr for a control without one.
    virtual QWidget* create(QWidget* parent) = 0;
    // Applies a property of the control's own kind; false when it is not one.
    virtual bool apply(std::string_view /*property*/) { return false; }
    // Applies every property of the control's own kind (after the widget is made).
    virtual void applyAll() {}
    virtual void applyColors();
    virtual void applyFont();
    // Where the widget goes inside its container's area, in pixels.
    virtual QRect placement() const;
    // Where the container's coordinates start in the widget's parent, in pixels.
    QPoint containerOrigin() const;
    void place();
    // Makes the widget afresh (a text box turning multi-line).
    void rebuild();

    // Gesture options. A view whose widget keeps some mouse handling of its own (a text box's
    // caret, a scroll bar) lets Qt see the events too.
    virtual bool qtSeesMouse(QWidget* /*watched*/) const { return false; }
    // Whether a left button release over the control is a click (lists report their own).
    virtual bool releaseClicks() const { return true; }
    // Controls without a double-click event of their own take the second press as a press.
    virtual bool doubleClickIsPress() const { return false; }
    // A view that takes a mouse event wholly its own way (the grid's cells) answers true.
    virtual bool customMouse(QWidget* /*watched*/, QMouseEvent* /*event*/) { return false; }
    // The press of the mouse, after the model saw MouseDown; views with items pick them here.
    virtual void pressed(QMouseEvent* /*event*/, QPoint /*at*/) {}
    virtual void doubleClicked(QPoint at);
    // The extra widgets whose events count as the control's (viewports, inner editors).
    void watch(QWidget* w);

    // Model coordinates (twips) of a point in the widget.
    float twipsX(QPoint at) const;
    float twipsY(QPoint at) const;
    // Whether this view is still alive after a call into the model.
    std::weak_ptr<int> lifeToken() const { return life_; }

    QPointer<QWidget> widget_;

private:
    class Filter;

    bool mouse(QWidget* watched, QMouseEvent* event);
    bool key(QKeyEvent* event);
    bool drop(QWidget* watched, QEvent* event);
    void startDrag();
    void mouseLeft();

    FormView& owner_;
    forms::Control& control_;
    Filter* filter_;  // deleted later, see Filter
    std::vector<QPointer<QWidget>> watched_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    SecondPress presses_;
    bool secondPress_ = false;
    QByteArray dragOver_;  // the control dragged over this one, by name
};

// The view for a control of any kind the forms layer has.
std::unique_ptr<ControlView> makeControlView(FormView& owner, forms::Control& control);

// Routes a key the user pressed to the control (or, without one, the form): characters are
// typed, other keys pressed; keys the original has no code for are dropped.
void sendKey(forms::Control* control, forms::Form* form, QKeyEvent* event);

// A control being dragged travels between widgets as this data (by name, so a drop never meets
// a control that is gone); the control it names, or nullptr.
QMimeData* dragData(const forms::Control& control);
forms::Control* draggedControl(const QMimeData* mime);

}  // namespace qtview
