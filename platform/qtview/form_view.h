#pragma once
// The window of one loaded form: a QMainWindow (top level, or inside the MDI frame's area for an
// MDI child) holding the menu bar and a client area where the control widgets sit at twips / 15.
// Owns the views of the form's controls. Never throws into the model.
#include "platform/forms/form.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <map>
#include <memory>
#include <string_view>
#include <vector>

class QMenuBar;

namespace forms {
class Control;
class Menu;
}  // namespace forms

namespace qtview {

class ControlView;
class FormWindow;
class View;

class FormView {
public:
    // mdiArea: where an MDI child goes (nullptr when no frame is loaded); frame: whether this
    // form is the MDI frame itself.
    FormView(View& view, forms::Form& form, QMdiArea* mdiArea, bool frame);
    ~FormView();
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    View& view() const { return view_; }
    forms::Form& form() const { return form_; }
    QMainWindow* mainWindow() const;
    // The top-level widget: the main window, or the MDI sub-window that holds it.
    QWidget* topLevel() const;
    QWidget* client() const;
    // The MDI frame's area (nullptr unless this form is the frame).
    QMdiArea* mdiArea() const { return frameArea_; }
    // The menu bar, made on first use.
    QMenuBar* menuBar();

    void show();
    void hide();
    void apply(std::string_view property);
    void command(std::string_view what);

    ControlView* viewOf(const forms::Control* control) const;
    // The view of a control, made (with its container's first) when missing.
    ControlView* ensureView(forms::Control& control);
    void removeView(forms::Control& control);
    // Where the children of container (nullptr: the form) go.
    QWidget* areaFor(const forms::Control* container);
    // Puts the widgets of one container in the original's stacking order.
    void restack(const forms::Control* container);
    // A tab control changed page: the controls inside it show or hide.
    void refreshPages(const forms::Control& holder);
    // Picture boxes aligned to a side of the form follow its size.
    void relayoutAligned();
    // The MDI frame's area keeps clear of the boxes aligned to the frame's sides.
    void updateMdiMargins();
    // Shows the menu bar while a top-level menu item is visible.
    void updateMenuBar();
    // Gives the Qt focus to the model's active control (or the client when none).
    void syncFocus();

    // From the window: the user's gestures on it.
    void userClosed();
    void userResized();
    void userMoved();
    void userStateChanged();
    void userActivated();
    // The window lost the activation: the user went to another window or program (LostFocus),
    // unless the program or the window manager's ordering caused it.
    bool deactivationCounts() const;
    void userDeactivated();

private:
    void build();
    void applyGeometry();
    void placeFrame();
    void applyFlags();
    void applyColors();
    // Reports the frame (caption, borders, menu bar) to the model, in twips.
    void reportFrame();
    // Places the MDI children as Arrange asks: strips for the tiles, a row of icons at the bottom.
    void arrangeChildren(int arrangement);
    void placeChildren(int arrangement, const std::vector<QMdiSubWindow*>& open,
                       const std::vector<QMdiSubWindow*>& icons);
    // Tells the model this child's new place (a move, then the size) as the user's.
    void reportPlace(const QRect& place);
    QSize outerPixels() const;

    View& view_;
    forms::Form& form_;
    QPointer<FormWindow> window_;
    QPointer<QMdiSubWindow> sub_;
    QPointer<QMdiArea> frameArea_;
    QPointer<QWidget> client_;
    QPointer<QObject> filter_;
    std::map<const forms::Control*, std::unique_ptr<ControlView>> views_;
    bool shownOnce_ = false;
    bool fixed_ = false;
    bool closing_ = false;
};

}  // namespace qtview
