#pragma once
// The base of every control in the forms model: the properties and events all controls share,
// the user-gesture entry points (where event order lives) and properties by name. Setters raise
// rt::Error 380 for invalid values; SetFocus raises 5 when the control cannot take the focus.
#include "platform/forms/event.h"
#include "platform/forms/font.h"
#include "platform/forms/keys.h"
#include "platform/forms/observer.h"
#include "platform/forms/property_table.h"
#include "platform/rt/color.h"

#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Form;
class ControlArrayBase;

class Control {
public:
    virtual ~Control();
    Control& operator=(const Control&) = delete;

    // The original's type name ("Label", "CommandButton", "SSPanel"...), as TypeOf tests it.
    virtual std::string_view typeName() const = 0;
    // Frames, picture boxes, panels and tab controls hold other controls.
    virtual bool isContainer() const { return false; }
    // Whether the control can ever hold the focus (labels, frames, shapes and timers cannot).
    virtual bool canFocus() const { return false; }

    // Identity.
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 outside a control array
    Form* form() const { return form_; }
    ControlArrayBase* array() const { return array_; }
    // The control that holds this one; nullptr when it sits on the form itself.
    Control* container() const { return container_; }
    // c must be a container on the same form (or nullptr for the form); raises 5 otherwise.
    void setContainer(Control* c);
    // True when this control sits (directly or deeper) inside c.
    bool isInside(const Control& c) const;

    // Common properties.
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);   // negative raises 380
    void setHeight(int twips);  // negative raises 380
    void move(int left, int top);
    void move(int left, int top, int width, int height);
    rt::Color backColor() const { return backColor_; }
    void setBackColor(rt::Color color);
    rt::Color foreColor() const { return foreColor_; }
    void setForeColor(rt::Color color);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    void setFontName(std::string name);
    void setFontSize(float size);  // zero or negative raises 380
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    void setFontStrikethru(bool on);
    const std::string& toolTipText() const { return toolTipText_; }
    void setToolTipText(std::string text);
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index);  // renumbers the form's other controls as the original does
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool on);
    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);  // 0-15 or 99, else 380
    int dragMode() const { return dragMode_; }
    void setDragMode(int mode);  // 0 manual, 1 automatic
    // Stacking order among the container's children: higher is in front.
    int zOrderPosition() const { return zOrder_; }
    void zOrder(int position = 0);  // 0 to the front, 1 to the back

    // Visible with every container and the form; enabled likewise.
    bool isShowing() const;
    bool isEnabledInTree() const;
    bool hasFocus() const;

    // The value the control stands for where the original uses a control as a value (its default
    // property), as text: a list's selected entry ("" when none), a label's caption, an image's
    // picture, a text box's text, a button's Value. "" for a control without one.
    std::string defaultValue() const;

    // Methods.
    void setFocus();  // raises 5 on a hidden or disabled control or a hidden form
    // Manual drag and drop: vbBeginDrag starts dragging this control, vbEndDrag and vbDragCancel
    // stop it. The control travels to the DragOver and DragDrop handlers as their source.
    void drag(int action = vbBeginDrag);
    bool dragging() const { return dragging_; }
    void refresh();

    // Events every control has.
    Event<> Click;
    Event<> DblClick;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<int, int, float, float> MouseDown;  // button, shift, x, y
    Event<int, int, float, float> MouseMove;
    Event<int, int, float, float> MouseUp;
    Event<int&, int> KeyDown;  // keyCode (may be changed or zeroed), shift
    Event<int&> KeyPress;      // keyAscii (may be changed, or zeroed to drop the key)
    Event<int&, int> KeyUp;
    Event<Control&, float, float> DragDrop;       // source, x, y
    Event<Control&, float, float, int> DragOver;  // source, x, y, state

    // User gestures. Each returns false, doing nothing, when the user could not reach the
    // control (hidden, disabled, or its window hidden).
    // Focus, MouseDown; with DragMode automatic the left button begins a drag instead.
    bool userMouseDown(int button, int shift, float x, float y);
    // MouseUp, Click. While the control is being dragged the release drops it on itself instead.
    bool userMouseUp(int button, int shift, float x, float y, bool click = true);
    bool userMouseMove(int button, int shift, float x, float y);
    bool userClick(int button = vbLeftButton, int shift = 0, float x = 0, float y = 0);
    // The original's order: MouseDown, MouseUp, Click, DblClick, MouseUp.
    bool userDblClick(int button = vbLeftButton, int shift = 0, float x = 0, float y = 0);
    // The second press of a double click, its first click already made: DblClick. The release
    // that follows is userMouseUp without a click. userDblClick is built from the same steps.
    bool userSecondPress();
    // Types the text key by key into the focused control: KeyDown, KeyPress, the change, KeyUp.
    // CR or LF types Enter, TAB moves the focus, BS is Backspace, ESC is Escape.
    bool userType(std::string_view text);
    // A key without a character of its own (Enter, Escape, Delete, F2, arrows...).
    bool userKey(int keyCode, int shift = 0);
    bool userFocus();
    bool userDragOver(Control& source, float x, float y, int state = vbOver);
    bool userDrop(Control& source, float x, float y);
    // While this control is being dragged, the pointer leaves it, crosses each control of
    // passedOver and lets go over target at (x, y). Each control the pointer reaches hears
    // DragOver vbEnter, and vbLeave when it goes on; the target hears vbEnter, then DragDrop.
    // False, with the drag ended, when the target could not be reached; true without a drop when
    // a DragOver handler ended the drag.
    bool userDragTo(Control& target, float x, float y, const std::vector<Control*>& passedOver = {});
    bool userDragTo(Form& target, float x, float y, const std::vector<Control*>& passedOver = {});

    // Properties by name (see property_table.h).
    std::string property(std::string_view name) const;
    void setProperty(std::string_view name, std::string_view value);
    virtual const PropertyTable<Control>& propertyTable() const;
    static const PropertyTable<Control>& baseProperties();

protected:
    // Registers the control with its window, in declaration order; form may be nullptr for a
    // control that belongs to no window (tests) or that a control array adopts.
    Control(Form* form, std::string name);
    // For run-time array elements: copies properties, never events or registration.
    Control(const Control& design);

    // True once the window is built; events and notifications are held back before that.
    bool live() const;
    // Raises an event unless the window is still being built: fire(Change), fire(Scroll).
    template <class... A, class... P>
    void fire(const Event<A...>& event, P&&... args) const {
        if (live()) event(std::forward<P>(args)...);
    }
    void changed(std::string_view property) {
        if (detail::observed()) notifyChanged(property);
    }
    void command(std::string_view what);
    // Stores a property and notifies the view; false when the value did not change.
    template <class V, class U>
    bool assign(V& field, U&& value, std::string_view property) {
        if (field == value) return false;
        field = std::forward<U>(value);
        changed(property);
        return true;
    }
    // Sets the container without checks (menus hang under their parent menu).
    void adoptContainer(Control* c) { container_ = c; }

    // What a left click does after MouseUp; the default raises Click.
    virtual void clickAction();
    // What a kept character does (keyAscii is a code point; 8 Backspace, 13 Enter, 27 Escape).
    virtual void charAction(int keyAscii);
    // What a key without a character does after KeyDown (Delete, arrows, Home, End).
    virtual void keyAction(int keyCode, int shift);
    // The window finished loading, or the control leaves it (window or element unloaded).
    virtual void onLoaded() {}
    virtual void onUnloaded() {}
    // Lets AutoSize controls follow their font.
    virtual void fontChanged() {}
    // Enabled was written (changed or not); timers restart their count.
    virtual void enabledWritten() {}
    // Width or Height changed (picture boxes raise Resize).
    virtual void sizeChanged() {}

    // Fires key events with the window's KeyPreview first; returns the key left after them.
    int fireKeyDown(int keyCode, int shift);
    int fireKeyPress(int keyAscii);
    void fireKeyUp(int keyCode, int shift);

    bool acceptsUser() const;

private:
    friend class Form;
    friend class ControlArrayBase;
    void notifyChanged(std::string_view property);
    void typeOne(char32_t ch);
    // The pointer's way from this control across passedOver; false when the drag ended on it.
    bool dragAcross(const std::vector<Control*>& passedOver);
    template <class Target>
    bool dragOnto(Target& target, float x, float y, const std::vector<Control*>& passedOver);

    std::string name_;
    int index_ = -1;
    Form* form_ = nullptr;
    ControlArrayBase* array_ = nullptr;
    Control* container_ = nullptr;

    std::string tag_;
    bool visible_ = true;
    bool enabled_ = true;
    int left_ = 0;
    int top_ = 0;
    int width_ = 1215;
    int height_ = 495;
    rt::Color backColor_ = rt::syscolor::ButtonFace;
    rt::Color foreColor_ = rt::syscolor::ButtonText;
    Font font_;
    std::string toolTipText_;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    int mousePointer_ = 0;
    int dragMode_ = 0;
    int zOrder_ = 0;
    bool dragging_ = false;
    bool pending_ = false;  // an array element its array has not yet taken
};

}  // namespace forms
