#pragma once
// A window of the forms model. A window class derives from Form, declares its controls as
// members (their order is the controls collection's order), sets design values in its
// constructor (no events fire while the window is being built) and wires its handlers there.
// Windows are loaded through FormRef or loadForm() (form_ref.h). Setters raise 380 for invalid
// values; control() raises 730 for an unknown name and 340 for a missing array element.
#include "platform/forms/canvas.h"
#include "platform/forms/event.h"
#include "platform/forms/font.h"
#include "platform/forms/keys.h"
#include "platform/forms/property_table.h"
#include "platform/rt/color.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace forms {

class Control;
class ControlArrayBase;
class FormRefBase;
class Menu;

// Show styles, WindowState values and UnloadMode values as the original.
constexpr int vbModeless = 0;
constexpr int vbModal = 1;
constexpr int vbNormal = 0;
constexpr int vbMinimized = 1;
constexpr int vbMaximized = 2;
constexpr int vbFormControlMenu = 0;
constexpr int vbFormCode = 1;
constexpr int vbAppWindows = 2;
constexpr int vbAppTaskManager = 3;
constexpr int vbFormMDIForm = 4;
constexpr int vbFormOwner = 5;

// Arrange values of the MDI frame and PopupMenu flags, as the original.
constexpr int vbCascade = 0;
constexpr int vbTileHorizontal = 1;
constexpr int vbTileVertical = 2;
constexpr int vbArrangeIcons = 3;
constexpr int vbPopupMenuLeftAlign = 0;
constexpr int vbPopupMenuRightButton = 2;
constexpr int vbPopupMenuCenterAlign = 4;
constexpr int vbPopupMenuRightAlign = 8;

constexpr int ErrControlNotFound = 730;

class Form {
public:
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    // Built and not yet unloaded. A window stays alive (unloaded) until its last handler returned.
    bool isLoaded() const { return state_ == State::Loaded; }
    bool isBuilding() const { return state_ == State::Building; }
    bool isModal() const { return modal_; }

    // Properties.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool visible() const { return visible_; }
    void setVisible(bool visible);  // true shows, false hides
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);   // runs Resize on a change
    void setHeight(int twips);  // runs Resize on a change
    void move(int left, int top);
    void move(int left, int top, int width, int height);
    // The client area in twips: the window less its frame, caption and menu bar.
    int scaleWidth() const;
    int scaleHeight() const;
    // The view reports the real size of frame plus caption (and menu bar); no event.
    void setNonClientSize(int width, int height);
    int windowState() const { return windowState_; }
    void setWindowState(int state);  // 0-2, else 380; runs Resize on a change
    rt::Color backColor() const { return backColor_; }
    void setBackColor(rt::Color color);
    rt::Color foreColor() const { return foreColor_; }
    void setForeColor(rt::Color color);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    void setFontName(std::string name);
    void setFontSize(float size);
    void setFontBold(bool on);
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on);
    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    bool controlBox() const { return controlBox_; }
    void setControlBox(bool on);
    bool minButton() const { return minButton_; }
    void setMinButton(bool on);
    bool maxButton() const { return maxButton_; }
    void setMaxButton(bool on);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);  // 0-5
    int startUpPosition() const { return startUpPosition_; }
    void setStartUpPosition(int position);  // 0 manual, 1 owner, 2 screen, 3 default
    const std::string& picture() const { return picture_; }
    void setPicture(std::string path);
    bool mdiChild() const { return mdiChild_; }
    bool isMdiForm() const { return mdiForm_; }
    bool topmost() const { return topmost_; }
    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on);
    float currentX() const { return currentX_; }
    float currentY() const { return currentY_; }
    void setCurrentX(float x) { currentX_ = x; }
    void setCurrentY(float y) { currentY_ = y; }
    Canvas* canvas() const { return canvas_; }
    void setCanvas(Canvas* canvas) { canvas_ = canvas; }
    Control* activeControl() const { return activeControl_; }

    // Methods.
    void show(int style = vbModeless);  // vbModal runs showModal()
    // Shows the window modally and returns once it is hidden or unloaded (the driver waits).
    void showModal();
    void hide();
    // Runs QueryUnload and Unload (either may cancel) and then unloads; false when cancelled.
    bool unload(int unloadMode = vbFormCode);
    void refresh();
    void zOrder(int position = 0);
    void setTopmost(bool on);
    void setFocus();  // raises 5 on a hidden or disabled window
    void cls();
    // The MDI frame places its children (vbCascade..vbArrangeIcons, else 5; 438 on a window that
    // is not the frame). The view does the placing and reports the new places back as the user's.
    void arrange(int arrangement);
    int lastArrangement() const { return arrangement_; }
    // Shows menu's items as a pop-up menu at the mouse, or at (x, y) in this window's twips, and
    // returns once the chosen item's Click ran or nothing was chosen.
    void popupMenu(Menu& menu, int flags = vbPopupMenuLeftAlign);
    void popupMenu(Menu& menu, int flags, float x, float y);

    // The controls collection in declaration order; array elements at the array's place.
    std::vector<Control*> controls() const;
    // Visits the same controls without building a list; f takes Control&.
    template <class F>
    void forEachControl(F&& f) const {
        forEachControlCall([](void* p, Control& c) { (*static_cast<std::remove_reference_t<F>*>(p))(c); },
                           const_cast<void*>(static_cast<const void*>(&f)));
    }
    Control* findControl(std::string_view name, int index = -1) const;
    Control& control(std::string_view name, int index = -1) const;
    ControlArrayBase* findArray(std::string_view name) const;

    // Events.
    Event<> Load;
    Event<> Activate;
    Event<> Deactivate;
    Event<> LostFocus;  // the window as a whole lost the focus to another window or program
    Event<> Resize;
    Event<int&, int> QueryUnload;  // cancel, unloadMode
    Event<int&> Unload;            // cancel
    Event<> Click;
    Event<> DblClick;
    Event<> Paint;
    Event<int&, int> KeyDown;
    Event<int&> KeyPress;
    Event<int&, int> KeyUp;
    Event<int, int, float, float> MouseDown;
    Event<int, int, float, float> MouseMove;
    Event<int, int, float, float> MouseUp;
    Event<Control&, float, float> DragDrop;
    Event<Control&, float, float, int> DragOver;

    // User gestures on the window itself.
    bool userActivate();
    bool userClose();  // the close box: unload with vbFormControlMenu
    // The window as a whole lost the focus (the user went to another window or program): LostFocus.
    bool userLostFocus();
    bool userResize(int width, int height);
    bool userMove(int left, int top);
    bool userWindowState(int state);
    bool userPaint();
    bool userClick(int button = vbLeftButton, int shift = 0, float x = 0, float y = 0);
    bool userDblClick(int button = vbLeftButton, int shift = 0, float x = 0, float y = 0);
    bool userSecondPress();  // as Control::userSecondPress
    bool userMouseDown(int button, int shift, float x, float y);
    bool userMouseUp(int button, int shift, float x, float y, bool click = true);
    bool userMouseMove(int button, int shift, float x, float y);
    // Keys go to the focused control, or to the window when none has the focus.
    bool userType(std::string_view text);
    bool userKey(int keyCode, int shift = 0);
    bool userDragOver(Control& source, float x, float y, int state = vbOver);
    bool userDrop(Control& source, float x, float y);

    // Properties by name.
    std::string property(std::string_view name) const;
    void setProperty(std::string_view name, std::string_view value);
    virtual const PropertyTable<Form>& propertyTable() const;
    static const PropertyTable<Form>& baseProperties();

    // Key routing used by controls: the Default/Cancel button for Enter/Escape, menu shortcuts,
    // and moving the focus with Tab. Each returns whether it took the key.
    bool handleDialogKey(Control* focused, int keyCode, int shift);

protected:
    explicit Form(std::string name);
    // Design-time window kinds.
    void setMdiChild(bool on) { mdiChild_ = on; }
    void setMdiForm(bool on) { mdiForm_ = on; }

private:
    friend class Control;
    friend class ControlArrayBase;
    friend struct FormAccess;
    enum class State { Building, Loaded, Unloaded };
    struct Slot {
        Control* control = nullptr;
        ControlArrayBase* array = nullptr;
    };

    void forEachControlCall(void (*call)(void*, Control&), void* context) const;
    void beginLife();  // built: controls start (timers), the view is told
    void endLife();    // unloaded: controls stop, the view is told
    void addControl(Control* c);
    void removeControl(Control* c);
    void addArray(ControlArrayBase* a);
    void removeArray(ControlArrayBase* a);
    int nextTabIndex() { return tabCounter_++; }
    int nextZOrder() { return ++zCounter_; }
    int backZOrder() { return --zBack_; }
    void setActiveControl(Control* c);  // focus change with LostFocus/GotFocus
    // A control leaves (destroyed, unloaded) or, with inside, hides or disables its children.
    void forgetControl(Control* c, bool inside = false);
    void focusFirst();
    bool tabFrom(Control* from, bool backwards);
    void changed(std::string_view property);
    void resized();
    int fireKeyDown(int keyCode, int shift);
    int fireKeyPress(int keyAscii);
    int fireKeyUp(int keyCode, int shift);
    bool acceptsUser() const;
    void showPopup(Menu& menu, int flags, bool atMouse, float x, float y);
    // The two halves of an unload; each true when the window agreed (or is already gone).
    bool askQueryUnload(int unloadMode);
    bool runUnload();

    std::string name_;
    State state_ = State::Building;
    FormRefBase* ref_ = nullptr;
    std::vector<Slot> slots_;
    int tabCounter_ = 0;
    int zCounter_ = 0;
    int zBack_ = 0;
    int zOrder_ = 0;
    bool modal_ = false;
    bool unloading_ = false;
    bool shownOnce_ = false;
    Control* activeControl_ = nullptr;

    std::string caption_;
    std::string tag_;
    bool visible_ = false;
    bool enabled_ = true;
    int left_ = 0;
    int top_ = 0;
    int width_ = 4800;
    int height_ = 3600;
    int nonClientWidth_ = -1;  // -1: from BorderStyle
    int nonClientHeight_ = -1;
    int windowState_ = vbNormal;
    int arrangement_ = vbCascade;
    rt::Color backColor_ = rt::syscolor::ButtonFace;
    rt::Color foreColor_ = rt::syscolor::ButtonText;
    Font font_;
    bool keyPreview_ = false;
    int mousePointer_ = 0;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    int borderStyle_ = 2;
    int startUpPosition_ = 3;
    std::string picture_;
    bool mdiChild_ = false;
    bool mdiForm_ = false;
    bool topmost_ = false;
    bool autoRedraw_ = false;
    float currentX_ = 0;
    float currentY_ = 0;
    Canvas* canvas_ = nullptr;
};

}  // namespace forms
