// Views of the button family: command buttons, check boxes, option buttons, their 3-D kinds
// and the ribbon button. The model owns their state and their clicks: Qt never toggles them.
#include "platform/forms/check3d.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command3d.h"
#include "platform/forms/command_button.h"
#include "platform/forms/option3d.h"
#include "platform/forms/option_button.h"
#include "platform/forms/ribbon_button.h"
#include "platform/qtview/mapping.h"
#include "platform/qtview/views.h"
#include "platform/qtview/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace qtview {

namespace {

// Shared by every button kind: the caption, and a mnemonic press (Alt+letter), which Qt turns
// into clicked() and the model into a click; mouse and keys never reach Qt.
template <class Model, class Widget>
class ButtonView : public ControlView {
public:
    ButtonView(FormView& owner, Model& model) : ControlView(owner, model), model_(model) {}

protected:
    QWidget* create(QWidget* parent) override {
        auto* w = new Widget(parent);
        button_ = w;
        QObject::connect(w, &QAbstractButton::clicked, w, [this] { model_.userClick(); });
        return w;
    }
    bool apply(std::string_view property) override {
        if constexpr (requires { model_.caption(); }) {
            if (property == "Caption") {
                button_->setText(toQ(model_.caption()));
                return true;
            }
        }
        return applyOwn(property);
    }
    void applyAll() override {
        apply("Caption");
        for (std::string_view p : ownProperties())
            applyOwn(p);
    }
    virtual bool applyOwn(std::string_view property) = 0;
    virtual std::vector<std::string_view> ownProperties() const = 0;

    Model& model_;
    Widget* button_ = nullptr;
};

class CommandView : public ButtonView<forms::CommandButton, QPushButton> {
public:
    using ButtonView::ButtonView;

protected:
    bool applyOwn(std::string_view property) override {
        if (property == "Default") {
            button_->setAutoDefault(false);
            button_->setDefault(model_.isDefault());
        } else if (property == "Picture") {
            QPixmap picture = loadPicture(toQ(model_.picture()));
            button_->setIcon(QIcon(picture));
            button_->setIconSize(picture.size());
        } else if (property == "Style") {
            applyColors();
        } else {
            return false;
        }
        return true;
    }
    std::vector<std::string_view> ownProperties() const override { return {"Default", "Picture", "Style"}; }
    // A button has no double click: two quick clicks are two clicks.
    bool doubleClickIsPress() const override { return true; }
    // A standard button keeps the system's face; only a graphical one takes BackColor.
    void applyColors() override {
        if (model_.style() == 1) {
            ControlView::applyColors();
            button_->setAutoFillBackground(true);
        } else {
            button_->setPalette(QApplication::palette());
        }
    }
};

template <class Model, class Widget>
class ToggleView : public ButtonView<Model, Widget> {
public:
    using ButtonView<Model, Widget>::ButtonView;

protected:
    using ButtonView<Model, Widget>::model_;
    using ButtonView<Model, Widget>::button_;

    bool applyOwn(std::string_view property) override {
        if (property == "Value") {
            if constexpr (std::is_same_v<Model, forms::CheckBox>) {
                static const Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
                button_->setCheckState(states[model_.value()]);
            } else {
                button_->setChecked(model_.value());
            }
        } else if (property == "Alignment") {
            button_->setLayoutDirection(model_.alignment() == 1 ? Qt::RightToLeft : Qt::LeftToRight);
        } else {
            return false;
        }
        return true;
    }
    std::vector<std::string_view> ownProperties() const override { return {"Value", "Alignment"}; }
    QWidget* create(QWidget* parent) override {
        QWidget* w = ButtonView<Model, Widget>::create(parent);
        if constexpr (std::is_same_v<Widget, QCheckBox>)
            button_->setTristate(std::is_same_v<Model, forms::CheckBox>);
        if constexpr (std::is_same_v<Widget, QRadioButton>) button_->setAutoExclusive(false);
        return w;
    }
    // A check box has no double-click of its own: the second press is a press.
    bool doubleClickIsPress() const override { return std::is_same_v<Widget, QCheckBox>; }
};

class RibbonView : public ButtonView<forms::RibbonButton, QToolButton> {
public:
    using ButtonView::ButtonView;

protected:
    QWidget* create(QWidget* parent) override {
        QWidget* w = ButtonView::create(parent);
        button_->setCheckable(true);
        button_->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return w;
    }
    bool applyOwn(std::string_view property) override {
        if (property == "Value") {
            button_->setChecked(model_.value());
        } else if (property == "PictureUp" || property == "PictureDn") {
            QIcon icon;
            QPixmap up = loadPicture(toQ(model_.pictureUp()));
            QPixmap down = loadPicture(toQ(model_.pictureDn()));
            if (!up.isNull()) icon.addPixmap(up, QIcon::Normal, QIcon::Off);
            if (!down.isNull()) icon.addPixmap(down, QIcon::Normal, QIcon::On);
            button_->setIcon(icon);
            if (!up.isNull()) button_->setIconSize(up.size());
        } else {
            return false;
        }
        return true;
    }
    std::vector<std::string_view> ownProperties() const override { return {"Value", "PictureUp"}; }
    bool doubleClickIsPress() const override { return true; }
};

}  // namespace

std::unique_ptr<ControlView> makeButtonView(FormView& owner, forms::Control& control) {
    // Command3D is a CommandButton, so it shares the view.
    if (auto* c = dynamic_cast<forms::CommandButton*>(&control))
        return std::make_unique<CommandView>(owner, *c);
    if (auto* c = dynamic_cast<forms::CheckBox*>(&control))
        return std::make_unique<ToggleView<forms::CheckBox, QCheckBox>>(owner, *c);
    if (auto* c = dynamic_cast<forms::Check3D*>(&control))
        return std::make_unique<ToggleView<forms::Check3D, QCheckBox>>(owner, *c);
    if (auto* c = dynamic_cast<forms::OptionButton*>(&control))
        return std::make_unique<ToggleView<forms::OptionButton, QRadioButton>>(owner, *c);
    if (auto* c = dynamic_cast<forms::Option3D*>(&control))
        return std::make_unique<ToggleView<forms::Option3D, QRadioButton>>(owner, *c);
    if (auto* c = dynamic_cast<forms::RibbonButton*>(&control))
        return std::make_unique<RibbonView>(owner, *c);
    return nullptr;
}

}  // namespace qtview
