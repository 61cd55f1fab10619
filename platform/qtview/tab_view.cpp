// The tab control's view: a tab bar over a raised page. Controls on the pages are children of
// the view itself, placed from its top left; those of pages not current are hidden, as the
// model says (forms::onShownPage). A press on a tab goes to the model's userSelectTab.
#include "platform/forms/tab_control.h"
#include "platform/qtview/form_view.h"
#include "platform/qtview/mapping.h"
#include "platform/qtview/views.h"

#include <qdrawutil.h>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>

namespace qtview {

namespace {

class TabFrame : public QWidget {
public:
    explicit TabFrame(QWidget* parent) : QWidget(parent), bar(new QTabBar(this)) {
        bar->setDrawBase(false);
        bar->setExpanding(false);
        bar->setUsesScrollButtons(true);
        bar->setFocusPolicy(Qt::NoFocus);
    }
    QTabBar* bar;
    int barHeight = 35;

    void layoutBar() { bar->setGeometry(0, 0, width(), barHeight); }

protected:
    void resizeEvent(QResizeEvent*) override { layoutBar(); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QRect page = rect().adjusted(0, barHeight - 1, 0, 0);
        p.fillRect(page, palette().color(QPalette::Window));
        qDrawShadePanel(&p, page, palette(), false, 1);
    }
};

class TabView : public ControlView {
public:
    TabView(FormView& owner, forms::TabControl& tabs) : ControlView(owner, tabs), tabs_(tabs) {}
    void stacked() override { frame_->bar->raise(); }

protected:
    QWidget* create(QWidget* parent) override {
        frame_ = new TabFrame(parent);
        watch(frame_->bar);
        return frame_;
    }
    bool apply(std::string_view property) override {
        if (property == "Tab" || property == "Pages") {
            frame_->bar->setCurrentIndex(tabs_.tab());
            owner().refreshPages(tabs_);
        } else if (property == "Tabs" || property == "TabCaption" || property == "TabVisible" ||
                   property == "TabEnabled" || property == "TabsPerRow" || property == "TabHeight" ||
                   property == "Width") {
            if (property == "Width") place();
            applyTabs();
        } else {
            return false;
        }
        return true;
    }
    void applyAll() override {
        applyTabs();
        frame_->bar->setCurrentIndex(tabs_.tab());
    }
    void pressed(QMouseEvent* event, QPoint at) override {
        if (event->button() != Qt::LeftButton || !frame_->bar->geometry().contains(at)) return;
        int tab = frame_->bar->tabAt(frame_->bar->mapFrom(frame_, at));
        if (tab >= 0) tabs_.userSelectTab(tab);
    }

private:
    // Every tab as wide as a row of TabsPerRow fills the control; more tabs scroll.
    void applyTabs() {
        QTabBar* bar = frame_->bar;
        while (bar->count() < tabs_.tabs())
            bar->addTab(QString());
        while (bar->count() > tabs_.tabs())
            bar->removeTab(bar->count() - 1);
        for (int i = 0; i < tabs_.tabs(); ++i) {
            bar->setTabText(i, toQ(tabs_.tabCaption(i)));
            bar->setTabVisible(i, tabs_.tabVisible(i));
            bar->setTabEnabled(i, tabs_.tabEnabled(i));
        }
        frame_->barHeight = std::max(1, toPixels(tabs_.tabHeight()));
        int perRow = std::max(1, std::min(tabs_.tabsPerRow(), tabs_.tabs()));
        bar->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; height: %2px; }")
                               .arg(std::max(20, frame_->width() / perRow - 4))
                               .arg(std::max(8, frame_->barHeight - 6)));
        frame_->layoutBar();
        frame_->update();
    }

    forms::TabControl& tabs_;
    TabFrame* frame_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlView> makeTabView(FormView& owner, forms::Control& control) {
    if (auto* t = dynamic_cast<forms::TabControl*>(&control)) return std::make_unique<TabView>(owner, *t);
    return nullptr;
}

}  // namespace qtview
