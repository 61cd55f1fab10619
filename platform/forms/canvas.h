#pragma once
// Drawing surface of a picture box, form or printer. The drawing layer implements it (images,
// printer, PDF) and tests use a recording one; the model only holds a pointer to it.

namespace forms {

class Canvas {
public:
    virtual ~Canvas() = default;
};

}  // namespace forms
