#include "platform/qtview/widgets.h"

#include <qdrawutil.h>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace qtview {

QPixmap loadPicture(const QString& path) {
    if (path.isEmpty()) return {};
    return QPixmap(path);
}

Qt::PenStyle penStyle(int borderStyle) {
    switch (borderStyle) {
        case 0: return Qt::NoPen;
        case 2: return Qt::DashLine;
        case 3: return Qt::DotLine;
        case 4: return Qt::DashDotLine;
        case 5: return Qt::DashDotDotLine;
    }
    return Qt::SolidLine;
}

namespace {
void setPath(QString& stored, QPixmap& pixmap, const QString& path) {
    if (path == stored) return;
    stored = path;
    pixmap = loadPicture(path);
}
}  // namespace

// ---- client ----

void ClientWidget::setPicture(const QString& path) {
    setPath(path_, picture_, path);
    update();
}

void ClientWidget::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

// ---- label ----

void LabelWidget::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}
void LabelWidget::setAlignment(int alignment) {
    alignment_ = alignment;
    update();
}
void LabelWidget::setBorder(bool on) {
    border_ = on;
    update();
}
void LabelWidget::setOpaque(bool on) {
    opaque_ = on;
    update();
}
void LabelWidget::setMnemonic(bool on) {
    mnemonic_ = on;
    update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (opaque_) p.fillRect(r, palette().color(QPalette::Window));
    if (border_) {
        qDrawShadePanel(&p, r, palette(), true, 1);
        r.adjust(2, 1, -2, -1);
    }
    int flags = Qt::AlignTop | Qt::TextWordWrap;
    flags |= alignment_ == 1 ? Qt::AlignRight : alignment_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    // Without mnemonics "&" is an ordinary character.
    QString text = caption_;
    if (mnemonic_)
        flags |= Qt::TextShowMnemonic;
    else
        text.replace(QChar('&'), QStringLiteral("&&"));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(r, flags, text);
}

// ---- frame ----

void FrameWidget::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}
void FrameWidget::setBorder(bool on) {
    border_ = on;
    update();
}
void FrameWidget::setAlignment(int alignment) {
    alignment_ = alignment;
    update();
}
void FrameWidget::setRaised(bool on) {
    raised_ = on;
    update();
}

void FrameWidget::paintEvent(QPaintEvent*) {
    if (!border_) return;
    QPainter p(this);
    QFontMetrics fm(font());
    int top = fm.height() / 2;
    QRect box = rect().adjusted(0, top, 0, 0);
    qDrawShadeRect(&p, box, palette(), !raised_, 1);
    if (caption_.isEmpty()) return;
    QString shown = caption_;
    shown.remove(QChar('&'));
    int textWidth = fm.horizontalAdvance(shown) + 4;
    int x = alignment_ == 1 ? width() - textWidth - 8 : alignment_ == 2 ? (width() - textWidth) / 2 : 8;
    QRect textRect(x, 0, textWidth, fm.height());
    p.fillRect(textRect, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
}

// ---- picture box ----

void PictureWidget::setPicture(const QString& path) {
    setPath(path_, picture_, path);
    update();
}
void PictureWidget::setBorder(bool on) {
    border_ = on;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!picture_.isNull()) p.drawPixmap(borderWidth(), borderWidth(), picture_);
    if (border_) qDrawShadePanel(&p, rect(), palette(), true, 2);
}

// ---- image ----

void ImageWidget::setPicture(const QString& path) {
    setPath(path_, picture_, path);
    update();
}
void ImageWidget::setStretch(bool on) {
    stretch_ = on;
    update();
}
void ImageWidget::setBorder(bool on) {
    border_ = on;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect inner = border_ ? rect().adjusted(1, 1, -1, -1) : rect();
    if (!picture_.isNull()) {
        if (stretch_) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(inner, picture_);
        } else {
            p.drawPixmap(inner.topLeft(), picture_);
        }
    }
    if (border_) qDrawPlainRect(&p, rect(), palette().color(QPalette::WindowText));
}

// ---- shape ----

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    // The original's shapes take no mouse: clicks reach what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setLook(const ShapeLook& look) {
    look_ = look;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, look_.shape >= 2);
    int pen = look_.borderStyle == 0 ? 0 : std::max(1, look_.borderWidth);
    QRectF r = QRectF(rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
    // Square, circle and rounded square use the shorter side, centred.
    if (look_.shape == 1 || look_.shape == 3 || look_.shape == 5) {
        qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    QPainterPath path;
    qreal radius = std::min(r.width(), r.height()) / 6;
    switch (look_.shape) {
        case 2:
        case 3: path.addEllipse(r); break;
        case 4:
        case 5: path.addRoundedRect(r, radius, radius); break;
        default: path.addRect(r); break;
    }
    if (look_.opaque) p.fillPath(path, look_.back);
    static const Qt::BrushStyle hatches[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                             Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                             Qt::CrossPattern, Qt::DiagCrossPattern};
    if (look_.fillStyle >= 0 && look_.fillStyle < 8 && look_.fillStyle != 1)
        p.fillPath(path, QBrush(look_.fill, hatches[look_.fillStyle]));
    if (pen > 0) {
        p.setPen(QPen(look_.border, pen, penStyle(look_.borderStyle)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

// ---- line ----

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineWidget::setLine(QPoint from, QPoint to, const QColor& color, int width, int style) {
    from_ = from;
    to_ = to;
    color_ = color;
    width_ = width;
    style_ = style;
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    if (style_ == 0) return;
    QPainter p(this);
    QPen pen(color_, std::max(1, width_), penStyle(style_));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(from_, to_);
}

// ---- 3-D panel ----

void PanelWidget::setLook(const PanelLook& look) {
    look_ = look;
    update();
}

namespace {
// Alignment 0-8: left, right, center, each by top, middle and bottom.
int panelFlags(int alignment) {
    static const int horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    static const int vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    int a = std::clamp(alignment, 0, 8);
    return horizontal[a / 3] | vertical[a % 3];
}

void drawText3D(QPainter& p, const QRect& r, int flags, const QString& text, const QPalette& pal,
                int font3D) {
    if (font3D >= 1 && font3D <= 4) {
        int depth = (font3D == 2 || font3D == 4) ? 2 : 1;
        bool raised = font3D <= 2;
        p.setPen(pal.color(raised ? QPalette::Light : QPalette::Dark));
        p.drawText(r.translated(-depth, -depth), flags, text);
        p.setPen(pal.color(raised ? QPalette::Dark : QPalette::Light));
        p.drawText(r.translated(depth, depth), flags, text);
    }
    p.setPen(pal.color(QPalette::WindowText));
    p.drawText(r, flags, text);
}
}  // namespace

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (look_.outline) {
        qDrawPlainRect(&p, r, Qt::black);
        r.adjust(1, 1, -1, -1);
    }
    int bevel = std::max(0, look_.bevelWidth);
    if (look_.bevelOuter != 0 && bevel > 0) {
        qDrawShadePanel(&p, r, palette(), look_.bevelOuter == 1, bevel);
        r.adjust(bevel, bevel, -bevel, -bevel);
    }
    if (look_.bevelInner != 0 && bevel > 0) {
        r.adjust(look_.borderWidth, look_.borderWidth, -look_.borderWidth, -look_.borderWidth);
        qDrawShadePanel(&p, r, palette(), look_.bevelInner == 1, bevel);
        r.adjust(bevel, bevel, -bevel, -bevel);
    }
    if (look_.floodType != 0) {
        double part = std::clamp(look_.floodPercent, 0, 100) / 100.0;
        QRect bar = r;
        switch (look_.floodType) {
            case 1: bar.setWidth(static_cast<int>(r.width() * part)); break;
            case 2: bar.setLeft(r.right() + 1 - static_cast<int>(r.width() * part)); break;
            case 3: bar.setHeight(static_cast<int>(r.height() * part)); break;
            case 4: bar.setTop(r.bottom() + 1 - static_cast<int>(r.height() * part)); break;
            default: {
                QSize size(static_cast<int>(r.width() * part), static_cast<int>(r.height() * part));
                bar = QRect(QPoint(0, 0), size);
                bar.moveCenter(r.center());
            }
        }
        if (look_.floodType == 5) {
            p.setPen(Qt::NoPen);
            p.setBrush(look_.floodColor);
            p.drawEllipse(bar);
        } else {
            p.fillRect(bar, look_.floodColor);
        }
        if (look_.floodShowPct) {
            // The figure reads in the back colour over the bar and the fore colour beside it.
            QString pct = QString::number(look_.floodPercent) + QChar('%');
            p.setClipRect(r);
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(r, Qt::AlignCenter, pct);
            p.setClipRect(bar.intersected(r));
            p.setPen(palette().color(QPalette::Window));
            p.drawText(r, Qt::AlignCenter, pct);
        }
        return;
    }
    if (!look_.caption.isEmpty())
        drawText3D(p, r.adjusted(2, 0, -2, 0),
                   panelFlags(look_.alignment) | Qt::TextWordWrap | Qt::TextShowMnemonic, look_.caption,
                   palette(), look_.font3D);
}

}  // namespace qtview
