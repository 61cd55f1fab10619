#pragma once
// Widgets painted the original's way where no stock Qt widget looks right: the form's client,
// labels, framed containers, picture boxes, images, shapes, lines and the 3-D panel. They only
// draw what they are given; the views feed them from the model.
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace qtview {

// Loads a picture file; a null pixmap when the path is empty or unreadable.
QPixmap loadPicture(const QString& path);

// The form's client area: back colour and the form's Picture at the top left.
class ClientWidget : public QWidget {
public:
    using QWidget::QWidget;
    void setPicture(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
    QPixmap picture_;
};

// Label: top-aligned text that wraps at words, "&" shown as a mnemonic when asked.
class LabelWidget : public QWidget {
public:
    using QWidget::QWidget;
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setAlignment(int alignment);  // 0 left, 1 right, 2 center
    void setBorder(bool on);
    void setOpaque(bool on);
    void setMnemonic(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    int alignment_ = 0;
    bool border_ = false;
    bool opaque_ = true;
    bool mnemonic_ = true;
};

// Frame and 3-D frame: an etched (or raised) box with the caption in its top edge.
class FrameWidget : public QWidget {
public:
    using QWidget::QWidget;
    void setCaption(const QString& caption);
    void setBorder(bool on);
    void setAlignment(int alignment);  // 0 left, 1 right, 2 center
    void setRaised(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    bool border_ = true;
    int alignment_ = 0;
    bool raised_ = false;
};

// Picture box: back colour, a sunken border when asked, the picture at the inner top left.
class PictureWidget : public QWidget {
public:
    using QWidget::QWidget;
    void setPicture(const QString& path);
    void setBorder(bool on);
    int borderWidth() const { return border_ ? 2 : 0; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
    QPixmap picture_;
    bool border_ = true;
};

// Image: the picture as is, or stretched to the control.
class ImageWidget : public QWidget {
public:
    using QWidget::QWidget;
    void setPicture(const QString& path);
    void setStretch(bool on);
    void setBorder(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
    QPixmap picture_;
    bool stretch_ = false;
    bool border_ = false;
};

// Shape: rectangle, square, oval, circle, rounded rectangle or rounded square.
struct ShapeLook {
    int shape = 0;
    bool opaque = false;
    QColor back;
    int fillStyle = 1;
    QColor fill;
    int borderStyle = 1;
    int borderWidth = 1;
    QColor border;
};
class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent);
    void setLook(const ShapeLook& look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeLook look_;
};

// Line: from one point to another, both in the widget's own pixels.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent);
    void setLine(QPoint from, QPoint to, const QColor& color, int width, int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    QColor color_;
    int width_ = 1;
    int style_ = 1;
};

// The 3-D panel: bevels, caption at one of nine places, and a flood bar.
struct PanelLook {
    QString caption;
    int alignment = 7;
    int bevelInner = 0;
    int bevelOuter = 2;
    int bevelWidth = 1;
    int borderWidth = 3;
    int floodType = 0;
    int floodPercent = 0;
    QColor floodColor;
    bool floodShowPct = true;
    int font3D = 0;
    bool outline = false;
};
class PanelWidget : public QWidget {
public:
    using QWidget::QWidget;
    void setLook(const PanelLook& look);
    const PanelLook& look() const { return look_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PanelLook look_;
};

// Qt pen style for the original's BorderStyle 0-6.
Qt::PenStyle penStyle(int borderStyle);

}  // namespace qtview
