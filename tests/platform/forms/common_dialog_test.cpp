// The common dialog: what it hands the driver, what OK brings back, and Cancel with and without
// CancelError.
#include "platform/forms/common_dialog.h"
#include "forms_test_support.h"

#include <deque>
#include <optional>

namespace formstest {
namespace {

// Answers each dialog from a queue; an empty answer is Cancel. Records what each dialog was given.
class DialogDriver : public FakeDriver {
public:
    std::deque<std::function<bool(forms::CommonDialogData&)>> answers;
    std::vector<forms::CommonDialogData> shown;
    std::vector<std::string> kinds;

    bool showOpen(forms::CommonDialogData& d) override { return answer("Open", d); }
    bool showSave(forms::CommonDialogData& d) override { return answer("Save", d); }
    bool showColor(forms::CommonDialogData& d) override { return answer("Color", d); }
    bool showFont(forms::CommonDialogData& d) override { return answer("Font", d); }
    bool showPrinter(forms::CommonDialogData& d) override { return answer("Printer", d); }

private:
    bool answer(const std::string& kind, forms::CommonDialogData& d) {
        kinds.push_back(kind);
        shown.push_back(d);
        if (answers.empty()) {
            ADD_FAILURE() << "unscripted " << kind << " dialog";
            return false;
        }
        auto next = std::move(answers.front());
        answers.pop_front();
        return next(d);
    }
};

// A file answer: the chosen path, or Cancel (which scribbles on the fields, as a careless
// driver might, to show they are not taken back).
std::function<bool(forms::CommonDialogData&)> file(std::optional<std::string> path) {
    return [path](forms::CommonDialogData& d) {
        if (!path) {
            d.fileName = "scribbled";
            return false;
        }
        d.fileName = *path;
        return true;
    };
}

class CommonDialogTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        forms::setDriver(&dialogs);
        dlg.setFileName("start.tm");
    }
    DialogDriver dialogs;
    forms::CommonDialog dlg{nullptr, "CMDialog1"};
};

struct FileCase {
    std::string name;
    bool cancelError;
    std::optional<std::string> answer;
    std::string defaultExt;
    int error;
    std::string fileName;
    std::string fileTitle;
    bool extensionDifferent;
};

class FileDialogs : public CommonDialogTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(FileDialogs, FillTheFileNameOnOkAndKeepItOnCancel) {
    const FileCase& c = GetParam();
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "ShowSave" : "ShowOpen");
        dlg.setFileName("start.tm");
        dlg.setFlags(forms::cdlOFNHideReadOnly);
        dlg.setCancelError(c.cancelError);
        dlg.setDefaultExt(c.defaultExt);
        dialogs.answers.push_back(file(c.answer));
        EXPECT_EQ(errorOf([&] { save ? dlg.showSave() : dlg.showOpen(); }), c.error);
        EXPECT_EQ(dlg.fileName(), c.fileName);
        EXPECT_EQ(dlg.fileTitle(), c.fileTitle);
        EXPECT_EQ((dlg.flags() & forms::cdlOFNExtensionDifferent) != 0, c.extensionDifferent);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FileDialogs,
    ::testing::Values(FileCase{"CancelWithCancelError", true, std::nullopt, "", 32755, "start.tm", "", false},
                      FileCase{"CancelWithoutCancelError", false, std::nullopt, "", 0, "start.tm", "", false},
                      FileCase{"Ok", true, "/data/RIDAZI/Lions.tm", "", 0, "/data/RIDAZI/Lions.tm",
                               "Lions.tm", false},
                      FileCase{"OkAddsTheDefaultExtension", false, "/data/Bears", "tm", 0, "/data/Bears.tm",
                               "Bears.tm", false},
                      FileCase{"OkWithAnotherExtension", false, "/data/Bears.AR", "tm", 0, "/data/Bears.AR",
                               "Bears.AR", true},
                      FileCase{"OkWithTheSameExtensionInOtherCase", false, "/data/Bears.TM", "tm", 0,
                               "/data/Bears.TM", "Bears.TM", false}),
    [](const auto& row) { return row.param.name; });

TEST_F(CommonDialogTest, TheDriverGetsEveryField) {
    dlg.setDialogTitle("Select Team or File for Archive");
    dlg.setFilter("Team Files (*.tm)|*.tm");
    dlg.setFilterIndex(0);
    dlg.setFlags(4);
    dlg.setInitDir("/data/RIDAZI/");
    dlg.setFontName("Arial");
    dialogs.answers.push_back(file("/x.tm"));
    dlg.setAction(1);
    ASSERT_EQ(dialogs.kinds, std::vector<std::string>{"Open"});
    const forms::CommonDialogData& d = dialogs.shown.front();
    EXPECT_EQ(d.dialogTitle, "Select Team or File for Archive");
    EXPECT_EQ(d.filter, "Team Files (*.tm)|*.tm");
    EXPECT_EQ(d.filterIndex, 0);
    EXPECT_EQ(d.flags, 4);
    EXPECT_EQ(d.initDir, "/data/RIDAZI/");
    EXPECT_EQ(d.fileName, "start.tm");
    EXPECT_EQ(d.fontName, "Arial");
}

TEST_F(CommonDialogTest, ColourFontAndPrinterAnswersComeBackOnOk) {
    dlg.setCancelError(true);
    dialogs.answers.push_back([](forms::CommonDialogData& d) {
        d.color = 0x80FFFF;
        return true;
    });
    dialogs.answers.push_back([](forms::CommonDialogData& d) {
        d.fontName = "Courier New";
        d.fontSize = 12.5f;
        d.fontBold = true;
        return true;
    });
    dialogs.answers.push_back([](forms::CommonDialogData& d) {
        d.copies = 3;
        d.orientation = forms::cdlLandscape;
        return true;
    });
    dialogs.answers.push_back([](forms::CommonDialogData& d) {
        d.color = 0;
        return false;
    });
    dlg.showColor();
    dlg.showFont();
    dlg.showPrinter();
    EXPECT_EQ(errorOf([&] { dlg.showColor(); }), 32755);
    EXPECT_EQ(dlg.color(), 0x80FFFFu);
    EXPECT_EQ(dlg.font().name, "Courier New");
    EXPECT_FLOAT_EQ(dlg.font().size, 12.5f);
    EXPECT_TRUE(dlg.font().bold);
    EXPECT_EQ(dlg.property("FontName"), "Courier New");
    EXPECT_EQ(dlg.copies(), 3);
    EXPECT_EQ(dlg.orientation(), forms::cdlLandscape);
    EXPECT_EQ(dialogs.kinds, (std::vector<std::string>{"Color", "Font", "Printer", "Color"}));
}

TEST_F(CommonDialogTest, BadValuesRaise380) {
    EXPECT_EQ(errorOf([&] { dlg.setOrientation(3); }), 380);
    EXPECT_EQ(errorOf([&] { dlg.setFilterIndex(-1); }), 380);
    EXPECT_EQ(errorOf([&] { dlg.setAction(7); }), 380);
    EXPECT_EQ(errorOf([&] { dlg.setProperty("FileTitle", "x"); }), forms::ErrReadOnlyProperty);
    EXPECT_TRUE(dialogs.kinds.empty());
}

TEST_F(CommonDialogTest, WithoutADriverEveryDialogFails) {
    forms::setDriver(nullptr);
    EXPECT_EQ(errorOf([&] { dlg.showOpen(); }), 5);
    EXPECT_EQ(errorOf([&] { dlg.showHelp(); }), 5);
}

}  // namespace
}  // namespace formstest
