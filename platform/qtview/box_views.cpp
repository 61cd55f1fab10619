// Views of containers and drawn controls: frames, picture boxes, the 3-D panel, images, shapes,
// lines, scroll bars, and the controls that have no widget (timers, the common dialog).
#include "platform/forms/frame.h"
#include "platform/forms/frame3d.h"
#include "platform/forms/image.h"
#include "platform/forms/line.h"
#include "platform/forms/panel3d.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/shape.h"
#include "platform/qtview/mapping.h"
#include "platform/qtview/views.h"
#include "platform/qtview/widgets.h"

#include <QApplication>
#include <QScrollBar>

#include <algorithm>

namespace qtview {

namespace {

QColor color(rt::Color c) { return toQColor(c, QApplication::palette()); }

// Frame and 3-D frame share one painted widget.
template <class Model>
class FrameView : public ControlView {
public:
    FrameView(FormView& owner, Model& model) : ControlView(owner, model), model_(model) {}

protected:
    QWidget* create(QWidget* parent) override {
        frame_ = new FrameWidget(parent);
        frame_->setAutoFillBackground(true);
        return frame_;
    }
    bool apply(std::string_view property) override {
        if (property == "Caption") {
            frame_->setCaption(toQ(model_.caption()));
        } else if constexpr (std::is_same_v<Model, forms::Frame>) {
            if (property != "BorderStyle") return false;
            frame_->setBorder(model_.borderStyle() == 1);
        } else {
            if (property == "Alignment")
                frame_->setAlignment(model_.alignment());
            else if (property == "ShadowStyle")
                frame_->setRaised(model_.shadowStyle() == 1);
            else
                return false;
        }
        return true;
    }
    void applyAll() override {
        for (std::string_view p : {"Caption", "BorderStyle", "Alignment", "ShadowStyle"})
            apply(p);
    }

private:
    Model& model_;
    FrameWidget* frame_ = nullptr;
};

class PictureView : public ControlView {
public:
    PictureView(FormView& owner, forms::PictureBox& box) : ControlView(owner, box), box_(box) {}
    QPoint areaOrigin() const override { return {picture_->borderWidth(), picture_->borderWidth()}; }

protected:
    QWidget* create(QWidget* parent) override {
        picture_ = new PictureWidget(parent);
        picture_->setAutoFillBackground(true);
        return picture_;
    }
    bool apply(std::string_view property) override {
        if (property == "Picture")
            picture_->setPicture(toQ(box_.picture()));
        else if (property == "BorderStyle")
            picture_->setBorder(box_.borderStyle() == 1);
        else if (property == "Align")
            place();
        else
            return false;
        return true;
    }
    void applyAll() override {
        apply("Picture");
        apply("BorderStyle");
    }
    // An aligned box fills its side of the form at its own height (or width).
    QRect placement() const override {
        QRect r = ControlView::placement();
        QWidget* parent = picture_ ? picture_->parentWidget() : nullptr;
        if (!parent || box_.align() == 0) return r;
        QSize area = parent->size();
        switch (box_.align()) {
            case 1: return QRect(0, 0, area.width(), r.height());
            case 2: return QRect(0, area.height() - r.height(), area.width(), r.height());
            case 3: return QRect(0, 0, r.width(), area.height());
            default: return QRect(area.width() - r.width(), 0, r.width(), area.height());
        }
    }

private:
    forms::PictureBox& box_;
    PictureWidget* picture_ = nullptr;
};

class PanelView : public ControlView {
public:
    PanelView(FormView& owner, forms::Panel3D& panel) : ControlView(owner, panel), panel_(panel) {}

protected:
    QWidget* create(QWidget* parent) override {
        widget = new PanelWidget(parent);
        widget->setAutoFillBackground(true);
        return widget;
    }
    bool apply(std::string_view property) override {
        static constexpr std::string_view own[] = {"Caption",    "Alignment",    "BevelInner", "BevelOuter",
                                                   "BevelWidth", "BorderWidth",  "FloodType",  "FloodPercent",
                                                   "FloodColor", "FloodShowPct", "Font3D",     "Outline"};
        if (std::find(std::begin(own), std::end(own), property) == std::end(own)) return false;
        applyAll();
        return true;
    }
    void applyAll() override {
        PanelLook look;
        look.caption = lineBreaks(panel_.caption());
        look.alignment = panel_.alignment();
        look.bevelInner = panel_.bevelInner();
        look.bevelOuter = panel_.bevelOuter();
        look.bevelWidth = panel_.bevelWidth();
        look.borderWidth = panel_.borderWidth();
        look.floodType = panel_.floodType();
        look.floodPercent = panel_.floodPercent();
        look.floodColor = color(panel_.floodColor());
        look.floodShowPct = panel_.floodShowPct();
        look.font3D = panel_.font3D();
        look.outline = panel_.outline();
        widget->setLook(look);
    }

private:
    forms::Panel3D& panel_;
    PanelWidget* widget = nullptr;
};

class ImageView : public ControlView {
public:
    ImageView(FormView& owner, forms::Image& image) : ControlView(owner, image), image_(image) {}
    bool graphical() const override { return true; }

protected:
    QWidget* create(QWidget* parent) override { return widget = new ImageWidget(parent); }
    bool apply(std::string_view property) override {
        if (property == "Picture")
            widget->setPicture(toQ(image_.picture()));
        else if (property == "Stretch")
            widget->setStretch(image_.stretch());
        else if (property == "BorderStyle")
            widget->setBorder(image_.borderStyle() == 1);
        else
            return false;
        return true;
    }
    void applyAll() override {
        for (std::string_view p : {"Picture", "Stretch", "BorderStyle"})
            apply(p);
    }

private:
    forms::Image& image_;
    ImageWidget* widget = nullptr;
};

class ShapeView : public ControlView {
public:
    ShapeView(FormView& owner, forms::Shape& shape) : ControlView(owner, shape), shape_(shape) {}
    bool graphical() const override { return true; }

protected:
    QWidget* create(QWidget* parent) override { return widget = new ShapeWidget(parent); }
    bool apply(std::string_view property) override {
        static constexpr std::string_view own[] = {"Shape",       "FillStyle",   "FillColor", "BorderColor",
                                                   "BorderWidth", "BorderStyle", "BackStyle", "BackColor"};
        if (std::find(std::begin(own), std::end(own), property) == std::end(own)) return false;
        applyAll();
        return true;
    }
    void applyAll() override {
        ShapeLook look;
        look.shape = shape_.shape();
        look.opaque = shape_.backStyle() == 1;
        look.back = color(shape_.backColor());
        look.fillStyle = shape_.fillStyle();
        look.fill = color(shape_.fillColor());
        look.borderStyle = shape_.borderStyle();
        look.borderWidth = shape_.borderWidth();
        look.border = color(shape_.borderColor());
        widget->setLook(look);
    }

private:
    forms::Shape& shape_;
    ShapeWidget* widget = nullptr;
};

// A line's widget covers the box around its two ends, widened by the pen.
class LineView : public ControlView {
public:
    LineView(FormView& owner, forms::Line& line) : ControlView(owner, line), line_(line) {}
    bool graphical() const override { return true; }

protected:
    QWidget* create(QWidget* parent) override { return widget = new LineWidget(parent); }
    QRect placement() const override {
        QPoint a(toPixels(line_.x1()), toPixels(line_.y1()));
        QPoint b(toPixels(line_.x2()), toPixels(line_.y2()));
        int pad = std::max(1, line_.borderWidth());
        return QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad).translated(containerOrigin());
    }
    bool apply(std::string_view property) override {
        static constexpr std::string_view own[] = {"X1",          "Y1",          "X2",         "Y2",
                                                   "BorderColor", "BorderWidth", "BorderStyle"};
        if (std::find(std::begin(own), std::end(own), property) == std::end(own)) return false;
        applyAll();
        return true;
    }
    void applyAll() override {
        place();
        QPoint shift = containerOrigin() - placement().topLeft();
        QPoint a = QPoint(toPixels(line_.x1()), toPixels(line_.y1())) + shift;
        QPoint b = QPoint(toPixels(line_.x2()), toPixels(line_.y2())) + shift;
        widget->setLine(a, b, color(line_.borderColor()), line_.borderWidth(), line_.borderStyle());
    }

private:
    forms::Line& line_;
    LineWidget* widget = nullptr;
};

// Qt moves the bar (arrows, track, thumb); the model takes the value and runs Scroll or Change.
class ScrollView : public ControlView {
public:
    ScrollView(FormView& owner, forms::ScrollBar& bar) : ControlView(owner, bar), bar_(bar) {}

protected:
    QWidget* create(QWidget* parent) override {
        bool vertical = dynamic_cast<forms::VScrollBar*>(&bar_) != nullptr;
        widget = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, parent);
        QObject::connect(widget, &QScrollBar::valueChanged, widget,
                         [this](int v) { bar_.userScroll(v, widget->isSliderDown()); });
        QObject::connect(widget, &QScrollBar::sliderReleased, widget,
                         [this] { bar_.userScroll(widget->value(), false); });
        return widget;
    }
    bool apply(std::string_view property) override {
        if (property == "Min" || property == "Max") {
            // An inverted range (Min above Max) runs the bar the other way.
            widget->setRange(std::min(bar_.min(), bar_.max()), std::max(bar_.min(), bar_.max()));
            widget->setInvertedAppearance(bar_.min() > bar_.max());
            widget->setInvertedControls(bar_.min() > bar_.max());
            widget->setValue(bar_.value());
        } else if (property == "Value") {
            widget->setValue(bar_.value());
        } else if (property == "SmallChange") {
            widget->setSingleStep(std::max(1, bar_.smallChange()));
        } else if (property == "LargeChange") {
            widget->setPageStep(std::max(1, bar_.largeChange()));
        } else {
            return false;
        }
        return true;
    }
    void applyAll() override {
        for (std::string_view p : {"Min", "SmallChange", "LargeChange"})
            apply(p);
    }
    bool qtSeesMouse(QWidget*) const override { return true; }
    bool releaseClicks() const override { return false; }

private:
    forms::ScrollBar& bar_;
    QScrollBar* widget = nullptr;
};

// Timers, the common dialog and any control the view does not draw.
class HiddenView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    QWidget* create(QWidget*) override { return nullptr; }
};

}  // namespace

std::unique_ptr<ControlView> makeBoxView(FormView& owner, forms::Control& control) {
    if (auto* c = dynamic_cast<forms::Frame*>(&control))
        return std::make_unique<FrameView<forms::Frame>>(owner, *c);
    if (auto* c = dynamic_cast<forms::Frame3D*>(&control))
        return std::make_unique<FrameView<forms::Frame3D>>(owner, *c);
    if (auto* c = dynamic_cast<forms::PictureBox*>(&control)) return std::make_unique<PictureView>(owner, *c);
    if (auto* c = dynamic_cast<forms::Panel3D*>(&control)) return std::make_unique<PanelView>(owner, *c);
    if (auto* c = dynamic_cast<forms::Image*>(&control)) return std::make_unique<ImageView>(owner, *c);
    if (auto* c = dynamic_cast<forms::Shape*>(&control)) return std::make_unique<ShapeView>(owner, *c);
    if (auto* c = dynamic_cast<forms::Line*>(&control)) return std::make_unique<LineView>(owner, *c);
    if (auto* c = dynamic_cast<forms::ScrollBar*>(&control)) return std::make_unique<ScrollView>(owner, *c);
    return nullptr;
}

std::unique_ptr<ControlView> makeHiddenView(FormView& owner, forms::Control& control) {
    return std::make_unique<HiddenView>(owner, control);
}

}  // namespace qtview
