#pragma once
// PictureBox: a container with a picture and a drawing surface (Canvas) that the drawing layer
// attaches; Cls clears it and sets CurrentX/Y to 0. Size changes run Resize.
#include "platform/forms/canvas.h"
#include "platform/forms/control.h"

namespace forms {

class PictureBox : public Control {
public:
    PictureBox(Form* form, std::string name);
    // A loaded element gets its own surface later, never the design element's.
    PictureBox(const PictureBox& design);
    std::string_view typeName() const override { return "PictureBox"; }
    bool isContainer() const override { return true; }
    bool canFocus() const override { return true; }

    const std::string& picture() const { return picture_; }
    void setPicture(std::string path);  // "" clears
    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);  // 0 none, 1 fixed single
    int align() const { return align_; }
    void setAlign(int align);  // 0 none, 1 top, 2 bottom, 3 left, 4 right
    // The inside of the box in twips (less the border).
    int scaleWidth() const;
    int scaleHeight() const;
    float currentX() const { return currentX_; }
    float currentY() const { return currentY_; }
    void setCurrentX(float x) { currentX_ = x; }
    void setCurrentY(float y) { currentY_ = y; }
    Canvas* canvas() const { return canvas_; }
    void setCanvas(Canvas* canvas) { canvas_ = canvas; }
    void cls();

    Event<> Paint;
    Event<> Resize;

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    void sizeChanged() override;

private:
    std::string picture_;
    bool autoRedraw_ = false;
    bool autoSize_ = false;
    int borderStyle_ = 1;
    int align_ = 0;
    float currentX_ = 0;
    float currentY_ = 0;
    Canvas* canvas_ = nullptr;
};

}  // namespace forms
