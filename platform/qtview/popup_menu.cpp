// Pop-up menus: a QMenu made afresh from the model's items each time, so a menu that is hidden
// on the menu bar still pops up, and no item's Click runs from Qt: the model runs the choice.
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/qtview/mapping.h"
#include "platform/qtview/qt_driver.h"
#include "platform/qtview/view.h"

#include <QCursor>
#include <QMenu>

#include <map>

namespace qtview {

namespace {

void fillPopup(QMenu& popup, const forms::Menu& menu, std::map<QAction*, forms::Menu*>& items) {
    for (forms::Menu* item : menu.children()) {
        if (!item->visible()) continue;
        if (item->isSeparator()) {
            popup.addSeparator();
            continue;
        }
        QString text = toQ(item->caption());
        if (!item->shortcut().empty()) text += QChar('\t') + toQ(item->shortcut());
        if (!item->children().empty()) {
            QMenu* inner = popup.addMenu(text);
            inner->setEnabled(item->enabled());
            fillPopup(*inner, *item, items);
            continue;
        }
        QAction* action = popup.addAction(text);
        action->setEnabled(item->enabled());
        action->setCheckable(item->checked());
        action->setChecked(item->checked());
        items[action] = item;
    }
}

}  // namespace

forms::Menu* QtDriver::popupMenu(forms::Form& form, forms::Menu& menu, const forms::PopupPlace& place) {
    QMenu popup(dialogParent());
    popup.setObjectName(toQ(menu.name()));
    std::map<QAction*, forms::Menu*> items;
    fillPopup(popup, menu, items);
    QPoint at = QCursor::pos();
    if (QWidget* client = view_->client(form); client && !place.atMouse)
        at = client->mapToGlobal(
            QPoint(toPixels(static_cast<int>(place.x)), toPixels(static_cast<int>(place.y))));
    const int width = popup.sizeHint().width();
    if (place.flags & forms::vbPopupMenuCenterAlign)
        at.rx() -= width / 2;
    else if (place.flags & forms::vbPopupMenuRightAlign)
        at.rx() -= width;
    // A choice made by keys or by code may end the menu without exec() returning it.
    QAction* triggered = nullptr;
    QList<QMenu*> menus = popup.findChildren<QMenu*>();
    menus.append(&popup);
    for (QMenu* m : menus)
        QObject::connect(m, &QMenu::triggered, &popup, [&triggered](QAction* a) {
            if (!triggered) triggered = a;
        });
    QAction* result = popup.exec(at);
    const auto chosen = items.find(result ? result : triggered);
    return chosen == items.end() ? nullptr : chosen->second;
}

}  // namespace qtview
