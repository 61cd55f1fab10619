#pragma once
// CommonDialog: the original's common dialog control, invisible on its window. Show* hands its
// fields to the UI driver's dialog and takes the answers back on OK; on Cancel the fields stay and,
// with CancelError on, rt::Error 32755 is raised. The font fields are the control's Font.
// FilterIndex or Copies below 0 and Orientation outside 1-2 raise 380.
#include "platform/forms/control.h"
#include "platform/forms/ui_driver.h"

namespace forms {

// Flags as the original names them.
constexpr int cdlOFNReadOnly = 0x1;
constexpr int cdlOFNOverwritePrompt = 0x2;
constexpr int cdlOFNHideReadOnly = 0x4;
constexpr int cdlOFNNoChangeDir = 0x8;
constexpr int cdlOFNShowHelp = 0x10;
constexpr int cdlOFNNoValidate = 0x100;
constexpr int cdlOFNAllowMultiselect = 0x200;
constexpr int cdlOFNExtensionDifferent = 0x400;
constexpr int cdlOFNPathMustExist = 0x800;
constexpr int cdlOFNFileMustExist = 0x1000;
constexpr int cdlOFNCreatePrompt = 0x2000;
constexpr int cdlOFNNoReadOnlyReturn = 0x8000;
constexpr int cdlOFNExplorer = 0x80000;
constexpr int cdlCCRGBInit = 0x1;
constexpr int cdlCCFullOpen = 0x2;
constexpr int cdlCCPreventFullOpen = 0x4;
constexpr int cdlCFScreenFonts = 0x1;
constexpr int cdlCFPrinterFonts = 0x2;
constexpr int cdlCFBoth = 0x3;
constexpr int cdlCFEffects = 0x100;
constexpr int cdlPDAllPages = 0x0;
constexpr int cdlPDSelection = 0x1;
constexpr int cdlPDPageNums = 0x2;
constexpr int cdlPDNoSelection = 0x4;
constexpr int cdlPDNoPageNums = 0x8;
constexpr int cdlPDCollate = 0x10;
constexpr int cdlPDPrintToFile = 0x20;
constexpr int cdlPDPrintSetup = 0x40;
constexpr int cdlPDHidePrintToFile = 0x100000;
constexpr int cdlPortrait = 1;
constexpr int cdlLandscape = 2;
constexpr int cdlHelpContext = 0x1;
constexpr int cdlHelpQuit = 0x2;
constexpr int cdlHelpContents = 0x3;
constexpr int cdlHelpKey = 0x101;

class CommonDialog : public Control {
public:
    CommonDialog(Form* form, std::string name);
    std::string_view typeName() const override { return "CommonDialog"; }

    const std::string& dialogTitle() const { return data_.dialogTitle; }
    void setDialogTitle(std::string title);
    const std::string& filter() const { return data_.filter; }
    void setFilter(std::string filter);
    int filterIndex() const { return data_.filterIndex; }
    void setFilterIndex(int index);
    int flags() const { return data_.flags; }
    void setFlags(int flags);
    const std::string& initDir() const { return data_.initDir; }
    void setInitDir(std::string folder);
    const std::string& fileName() const { return data_.fileName; }
    void setFileName(std::string name);
    const std::string& fileTitle() const { return data_.fileTitle; }
    const std::string& defaultExt() const { return data_.defaultExt; }
    void setDefaultExt(std::string ext);
    bool cancelError() const { return data_.cancelError; }
    void setCancelError(bool on);
    rt::Color color() const { return data_.color; }
    void setColor(rt::Color color);
    int copies() const { return data_.copies; }
    void setCopies(int copies);
    int fromPage() const { return data_.fromPage; }
    void setFromPage(int page);
    int toPage() const { return data_.toPage; }
    void setToPage(int page);
    int min() const { return data_.min; }
    void setMin(int page);
    int max() const { return data_.max; }
    void setMax(int page);
    int orientation() const { return data_.orientation; }
    void setOrientation(int orientation);
    const std::string& printerName() const { return data_.printerName; }
    const std::string& helpFile() const { return data_.helpFile; }
    void setHelpFile(std::string file);
    int helpCommand() const { return data_.helpCommand; }
    void setHelpCommand(int command);
    const std::string& helpKey() const { return data_.helpKey; }
    void setHelpKey(std::string key);
    int helpContext() const { return data_.helpContext; }
    void setHelpContext(int context);

    // The dialogs. Open and Save add DefaultExt to a chosen name without an extension and set
    // cdlOFNExtensionDifferent in Flags when the extension is another one.
    void showOpen();
    void showSave();
    void showColor();
    void showFont();
    void showPrinter();
    void showHelp();
    // The older way to open them: 1 Open, 2 Save, 3 Color, 4 Font, 5 Printer, 6 Help.
    void setAction(int action);

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

private:
    // Runs one dialog on a copy of the fields; true when the user confirmed.
    bool run(bool (UiDriver::*dialog)(CommonDialogData&));
    void fileChosen();
    template <class V>
    void set(V& field, V value, std::string_view property) {
        assign(field, std::move(value), property);
    }

    CommonDialogData data_;
};

}  // namespace forms
