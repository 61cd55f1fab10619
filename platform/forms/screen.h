#pragma once
// The original's Screen and App objects. Screen reads the driver; App holds what app/ sets at
// start-up.
#include <string>

namespace forms {

class Control;
class Form;

class Screen {
public:
    int width() const;  // twips, from the driver
    int height() const;
    int twipsPerPixelX() const { return 15; }
    int twipsPerPixelY() const { return 15; }
    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);  // 0-15 or 99, else 380; passed to the driver
    Form* activeForm() const;
    Control* activeControl() const;
    void reset() { mousePointer_ = 0; }

private:
    int mousePointer_ = 0;
};
Screen& screen();

struct App {
    std::string title;
    std::string path;  // the program's folder
    std::string exeName;
    std::string productName;
    std::string companyName;
    std::string comments;
    bool prevInstance = false;
    int major = 0;
    int minor = 0;
    int revision = 0;
};
App& app();

}  // namespace forms
