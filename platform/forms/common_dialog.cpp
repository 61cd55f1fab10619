#include "platform/forms/common_dialog.h"

#include "platform/files/paths.h"
#include "platform/forms/validate.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"

namespace forms {

CommonDialog::CommonDialog(Form* form, std::string name) : Control(form, std::move(name)) {
    setTabStop(false);
}

void CommonDialog::setDialogTitle(std::string title) {
    set(data_.dialogTitle, std::move(title), "DialogTitle");
}
void CommonDialog::setFilter(std::string filter) { set(data_.filter, std::move(filter), "Filter"); }

void CommonDialog::setFilterIndex(int index) {
    if (index < 0) rt::raise(rt::ErrInvalidPropertyValue);
    set(data_.filterIndex, index, "FilterIndex");
}

void CommonDialog::setFlags(int flags) { set(data_.flags, flags, "Flags"); }
void CommonDialog::setInitDir(std::string folder) { set(data_.initDir, std::move(folder), "InitDir"); }
void CommonDialog::setFileName(std::string name) { set(data_.fileName, std::move(name), "FileName"); }
void CommonDialog::setDefaultExt(std::string ext) { set(data_.defaultExt, std::move(ext), "DefaultExt"); }
void CommonDialog::setCancelError(bool on) { set(data_.cancelError, on, "CancelError"); }
void CommonDialog::setColor(rt::Color color) { set(data_.color, color, "Color"); }

void CommonDialog::setCopies(int copies) {
    if (copies < 0) rt::raise(rt::ErrInvalidPropertyValue);
    set(data_.copies, copies, "Copies");
}

void CommonDialog::setFromPage(int page) { set(data_.fromPage, page, "FromPage"); }
void CommonDialog::setToPage(int page) { set(data_.toPage, page, "ToPage"); }
void CommonDialog::setMin(int page) { set(data_.min, page, "Min"); }
void CommonDialog::setMax(int page) { set(data_.max, page, "Max"); }

void CommonDialog::setOrientation(int orientation) {
    detail::checkRange(orientation, cdlPortrait, cdlLandscape);
    set(data_.orientation, orientation, "Orientation");
}

void CommonDialog::setHelpFile(std::string file) { set(data_.helpFile, std::move(file), "HelpFile"); }
void CommonDialog::setHelpCommand(int command) { set(data_.helpCommand, command, "HelpCommand"); }
void CommonDialog::setHelpKey(std::string key) { set(data_.helpKey, std::move(key), "HelpKey"); }
void CommonDialog::setHelpContext(int context) { set(data_.helpContext, context, "HelpContext"); }

bool CommonDialog::run(bool (UiDriver::*dialog)(CommonDialogData&)) {
    CommonDialogData d = data_;
    d.fontName = font().name;
    d.fontSize = font().size;
    d.fontBold = font().bold;
    d.fontItalic = font().italic;
    d.fontUnderline = font().underline;
    d.fontStrikethru = font().strikethrough;
    if (!(driver().*dialog)(d)) {
        if (data_.cancelError) rt::raise(rt::ErrCancel);
        return false;
    }
    d.cancelError = data_.cancelError;
    data_ = std::move(d);
    Font f{data_.fontName,   data_.fontSize,      data_.fontBold,
           data_.fontItalic, data_.fontUnderline, data_.fontStrikethru};
    if (f.size > 0) setFont(f);
    changed("Dialog");
    return true;
}

void CommonDialog::fileChosen() {
    auto [folder, title] = files::splitAtLastSeparator(data_.fileName);
    if (!data_.defaultExt.empty() && !title.empty()) {
        auto dot = title.rfind('.');
        if (dot == std::string::npos) {
            data_.fileName += "." + data_.defaultExt;
            title += "." + data_.defaultExt;
        } else if (rt::lcase(title.substr(dot + 1)) != rt::lcase(data_.defaultExt)) {
            data_.flags |= cdlOFNExtensionDifferent;
        }
    }
    data_.fileTitle = title;
}

void CommonDialog::showOpen() {
    if (run(&UiDriver::showOpen)) fileChosen();
}

void CommonDialog::showSave() {
    if (run(&UiDriver::showSave)) fileChosen();
}

void CommonDialog::showColor() { run(&UiDriver::showColor); }
void CommonDialog::showFont() { run(&UiDriver::showFont); }
void CommonDialog::showPrinter() { run(&UiDriver::showPrinter); }
void CommonDialog::showHelp() { run(&UiDriver::showHelp); }

void CommonDialog::setAction(int action) {
    switch (action) {
        case 1: showOpen(); return;
        case 2: showSave(); return;
        case 3: showColor(); return;
        case 4: showFont(); return;
        case 5: showPrinter(); return;
        case 6: showHelp(); return;
    }
    rt::raise(rt::ErrInvalidPropertyValue);
}

const PropertyTable<Control>& CommonDialog::propertyTable() const { return properties(); }

const PropertyTable<Control>& CommonDialog::properties() {
    using Row = PropertyTable<Control>::Row;
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("DialogTitle", &CommonDialog::dialogTitle, &CommonDialog::setDialogTitle),
            prop<Control>("Filter", &CommonDialog::filter, &CommonDialog::setFilter),
            prop<Control>("FilterIndex", &CommonDialog::filterIndex, &CommonDialog::setFilterIndex),
            prop<Control>("Flags", &CommonDialog::flags, &CommonDialog::setFlags),
            prop<Control>("InitDir", &CommonDialog::initDir, &CommonDialog::setInitDir),
            prop<Control>("FileName", &CommonDialog::fileName, &CommonDialog::setFileName),
            prop<Control>("FileTitle", &CommonDialog::fileTitle, nullptr),
            prop<Control>("DefaultExt", &CommonDialog::defaultExt, &CommonDialog::setDefaultExt),
            prop<Control>("CancelError", &CommonDialog::cancelError, &CommonDialog::setCancelError),
            prop<Control>("Color", &CommonDialog::color, &CommonDialog::setColor),
            prop<Control>("Copies", &CommonDialog::copies, &CommonDialog::setCopies),
            prop<Control>("FromPage", &CommonDialog::fromPage, &CommonDialog::setFromPage),
            prop<Control>("ToPage", &CommonDialog::toPage, &CommonDialog::setToPage),
            prop<Control>("Min", &CommonDialog::min, &CommonDialog::setMin),
            prop<Control>("Max", &CommonDialog::max, &CommonDialog::setMax),
            prop<Control>("Orientation", &CommonDialog::orientation, &CommonDialog::setOrientation),
            prop<Control>("HelpFile", &CommonDialog::helpFile, &CommonDialog::setHelpFile),
            prop<Control>("HelpCommand", &CommonDialog::helpCommand, &CommonDialog::setHelpCommand),
            prop<Control>("HelpKey", &CommonDialog::helpKey, &CommonDialog::setHelpKey),
            prop<Control>("HelpContext", &CommonDialog::helpContext, &CommonDialog::setHelpContext),
            Row{"Action",
                {},
                [](Control& c, std::string_view t) {
                    static_cast<CommonDialog&>(c).setAction(fromPropertyText<int>(t));
                }},
        });
    return table;
}

}  // namespace forms
