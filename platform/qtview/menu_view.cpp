// Menu items as actions on the window's menu bar or in their parent item's menu. Opening a
// menu runs its item's Click first (handlers fill and check the items there), as the original.
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/qtview/form_view.h"
#include "platform/qtview/mapping.h"
#include "platform/qtview/view.h"
#include "platform/qtview/views.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

namespace qtview {

namespace {

class MenuView : public ControlView {
public:
    MenuView(FormView& owner, forms::Menu& menu) : ControlView(owner, menu), menu_(menu) {}
    // Later, not now: the item may be the one whose Click unloaded the window.
    ~MenuView() override {
        if (QWidget* holder = holderWidget()) holder->removeAction(action_);
        if (submenu_) submenu_->deleteLater();
        action_->deleteLater();
        owner().updateMenuBar();
    }

    QMenu* submenu() {
        if (!submenu_) {
            submenu_ = new QMenu(owner().mainWindow());
            action_->setMenu(submenu_);
            QObject::connect(submenu_, &QMenu::aboutToShow, submenu_, [this] {
                if (!owner().view().applying()) menu_.userClick();
            });
        }
        return submenu_;
    }
    QAction* action() const { return action_; }

protected:
    QWidget* create(QWidget*) override {
        action_ = new QAction(owner().mainWindow());
        action_->setObjectName(toQ(menu_.name()));
        QObject::connect(action_, &QAction::triggered, action_, [this] {
            if (submenu_) return;
            std::weak_ptr<int> life = lifeToken();
            menu_.userClick();
            // Qt flips a checkable item itself; the model's Checked is what shows.
            if (!life.expired()) apply("Checked");
        });
        attach();
        for (std::string_view p : {"Caption", "Checked", "Enabled", "Visible"})
            apply(p);
        return nullptr;
    }
    bool apply(std::string_view property) override {
        QSignalBlocker blocker(action_);
        if (property == "Caption" || property == "Shortcut") {
            // A separator's "-" is no text: a separator with text is drawn as a titled section,
            // and only plain separators collapse when they meet or stand at an end.
            action_->setSeparator(menu_.isSeparator());
            if (menu_.isSeparator()) {
                action_->setText(QString());
                return true;
            }
            QString text = toQ(menu_.caption());
            // Shown beside the item; the model runs the shortcut when the key comes.
            if (!menu_.shortcut().empty()) text += QChar('\t') + toQ(menu_.shortcut());
            action_->setText(text);
        } else if (property == "Checked") {
            action_->setCheckable(menu_.checked());
            action_->setChecked(menu_.checked());
        } else if (property == "Enabled") {
            action_->setEnabled(menu_.enabled());
        } else if (property == "Visible") {
            action_->setVisible(menu_.visible());
            owner().updateMenuBar();
        } else if (property == "Container") {
            if (QWidget* holder = holderWidget()) holder->removeAction(action_);
            attach();
            owner().updateMenuBar();
        }
        return true;
    }

private:
    // Where the action sits: the parent item's menu, or the window's menu bar.
    QWidget* holderWidget() const {
        const auto& actions = action_->associatedObjects();
        for (QObject* o : actions)
            if (auto* w = qobject_cast<QWidget*>(o);
                w && (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w)))
                return w;
        return nullptr;
    }
    // Siblings in declaration order: the action goes before the first later one already shown.
    void attach() {
        std::vector<forms::Menu*> siblings;
        QWidget* holder;
        if (forms::Menu* parent = menu_.parentMenu()) {
            auto* parentView = static_cast<MenuView*>(owner().ensureView(*parent));
            holder = parentView->submenu();
            siblings = parent->children();
        } else {
            holder = owner().menuBar();
            menu_.form()->forEachControl([&](forms::Control& c) {
                if (auto* m = dynamic_cast<forms::Menu*>(&c); m && !m->parentMenu()) siblings.push_back(m);
            });
        }
        QAction* before = nullptr;
        auto self = std::find(siblings.begin(), siblings.end(), &menu_);
        for (auto it = self == siblings.end() ? self : std::next(self); it != siblings.end() && !before; ++it)
            if (auto* v = static_cast<MenuView*>(owner().viewOf(*it))) before = v->action();
        holder->insertAction(before, action_);
    }

    forms::Menu& menu_;
    QAction* action_ = nullptr;
    QMenu* submenu_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlView> makeMenuView(FormView& owner, forms::Control& control) {
    if (auto* m = dynamic_cast<forms::Menu*>(&control)) return std::make_unique<MenuView>(owner, *m);
    return nullptr;
}

}  // namespace qtview
