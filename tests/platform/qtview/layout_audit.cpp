#include "tests/platform/qtview/layout_audit.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/tab_control.h"

#include <QFontMetrics>
#include <QRect>
#include <QWidget>

#include <map>
#include <string_view>

namespace qtview::testing {
namespace {

// Lines and shapes are drawn over and under other controls by design; timers and menus have no place.
bool isDecoration(const forms::Control& c) {
    const std::string_view t = c.typeName();
    return t == "Line" || t == "Shape";
}

bool hasPlace(const forms::Control& c) {
    const std::string_view t = c.typeName();
    return t != "Timer" && t != "Menu";
}

// The caption a user reads, without the access-key marks ("&&" shows one "&").
QString shownCaption(const forms::Control& c) {
    const QString raw = QString::fromStdString(c.property("Caption"));
    if (c.typeName() == "Label" && c.property("UseMnemonic") == "False") return raw;
    QString text;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '&' && i + 1 < raw.size()) ++i;
        text += raw[i];
    }
    return text;
}

// Room the control's own drawing takes beside its caption, in pixels.
int captionMargin(const forms::Control& c) {
    const std::string_view t = c.typeName();
    if (t == "CheckBox" || t == "OptionButton") return 20;
    if (t == "CommandButton") return 6;
    return 0;
}

bool showsCaption(const forms::Control& c) {
    const std::string_view t = c.typeName();
    return t == "Label" || t == "CommandButton" || t == "CheckBox" || t == "OptionButton";
}

void auditCaption(const forms::Control& c, const QWidget& w, std::vector<std::string>& problems) {
    if (!showsCaption(c)) return;
    const QString text = shownCaption(c);
    if (text.trimmed().isEmpty()) return;
    const QFontMetrics metrics(w.font());
    const int room = w.width() - captionMargin(c);
    bool fits = false;
    if (c.typeName() == "Label" && c.property("WordWrap") == "True") {
        const QRect needed = metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, text);
        fits = needed.height() <= w.height();
    } else {
        fits = metrics.horizontalAdvance(text) <= room && metrics.height() <= w.height() + 2;
    }
    if (!fits) problems.push_back(controlLabel(c) + " cuts its caption \"" + text.toStdString() + "\"");
}

}  // namespace

std::string controlLabel(const forms::Control& control) {
    if (control.index() < 0) return control.name();
    return control.name() + "(" + std::to_string(control.index()) + ")";
}

std::vector<std::string> auditLayout(const View& view, const forms::Form& form,
                                     const LayoutAuditRules& rules) {
    std::vector<std::string> problems;
    QWidget* client = view.client(form);
    if (!client) return {"the window has no view"};
    std::map<const forms::Control*, std::vector<std::pair<const forms::Control*, QRect>>> byContainer;
    for (forms::Control* c : form.controls()) {
        if (!hasPlace(*c) || !c->isShowing() || !forms::onShownPage(*c))
            continue;  // another tab page hides it
        const bool looked = !rules.audited || rules.audited(*c);
        QWidget* w = view.widget(*c);
        if (!w) continue;
        QWidget* holder = c->container() ? view.widget(*c->container()) : client;
        if (!holder) continue;
        const QRect r(w->mapTo(holder, QPoint(0, 0)), w->size());
        // A line's widget is the box around its two ends, drawn clipped.
        if (looked && c->typeName() != "Line" && !holder->rect().contains(r))
            problems.push_back(controlLabel(*c) + " reaches outside " +
                               (c->container() ? controlLabel(*c->container()) : std::string("the window")));
        if (looked && (!rules.mayClipCaption || !rules.mayClipCaption(*c))) auditCaption(*c, *w, problems);
        if (isDecoration(*c)) continue;
        auto& siblings = byContainer[c->container()];
        for (const auto& [other, otherRect] : siblings) {
            if (!looked || !otherRect.intersects(r)) continue;
            if (rules.audited && !rules.audited(*other)) continue;
            if (rules.mayOverlap && (rules.mayOverlap(*c, *other) || rules.mayOverlap(*other, *c))) continue;
            problems.push_back(controlLabel(*c) + " covers " + controlLabel(*other));
        }
        siblings.emplace_back(c, r);
    }
    return problems;
}

}  // namespace qtview::testing
