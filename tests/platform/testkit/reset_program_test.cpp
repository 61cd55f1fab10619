#include "platform/testkit/reset_program.h"

#include "demo_windows.h"
#include "platform/files/file_table.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"
#include "platform/rt/clock.h"
#include "platform/rt/error.h"
#include "platform/rt/program_state.h"
#include "platform/sys/settings_store.h"
#include "platform/testkit/program_test.h"
#include "platform/testkit/test_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testkit {
namespace {

using demo::frmDemo;

class ResetProgramTest : public ProgramTest {};

TEST_F(ResetProgramTest, GivesTheStartUpValuesBack) {
    frmDemo->show();
    frmDemo->txtName.setText("Lions");
    frmDemo->lblStatus.setCaption("Busy");
    demo::state().saves = 3;
    demo::state().lastTeam = "Lions";
    rt::Err().set(53, "File not found");
    forms::app().title = "Tavrix";
    forms::screen().setMousePointer(forms::vbHourglass);
    files::open(dataDir() + "open.txt", files::Mode::Output, 7);
    sys::resetSettingsStore(dataDir());  // pointed elsewhere, as a test might
    driver().tick(5000);

    resetProgram();

    EXPECT_TRUE(forms::loadedForms().empty());
    EXPECT_TRUE(forms::timers().empty());
    EXPECT_EQ(demo::state().saves, 0);
    EXPECT_EQ(demo::state().lastTeam, "none");
    EXPECT_EQ(rt::Err().number, 0);
    EXPECT_EQ(forms::app().title, "");
    EXPECT_EQ(forms::screen().mousePointer(), 0);
    EXPECT_FALSE(files::isOpen(7));
    EXPECT_EQ(sys::settingsStore().folder(), std::filesystem::path(environment().configDir()) / "tavrix");
    EXPECT_EQ(rt::Clock::now(), rt::DateTime(2024, 3, 15, 19, 42, 10));
    // The next touch loads the window afresh, at its design values.
    EXPECT_EQ(frmDemo->txtName.text(), "");
    EXPECT_EQ(frmDemo->lblStatus.caption(), "Ready");
    EXPECT_FALSE(frmDemo->visible());
}

// Registered resets live as long as the program, so they may only touch static things.
std::vector<std::string>& resetLog() {
    static std::vector<std::string> log;
    return log;
}

TEST(ProgramState, ResetsRunInRegistrationOrderAndMayRegisterMore) {
    struct Score {
        int home = 0;
        int away = 0;
    };
    struct Late {
        int value = 1;
    };
    rt::programState<Score>().home = 12;
    rt::registerStateReset([] { resetLog().push_back("first"); });
    rt::registerStateReset([] {
        resetLog().push_back("second");
        // Touching a state for the first time inside a reset registers it while the list runs.
        rt::programState<Late>().value = 9;
    });
    resetLog().clear();
    rt::resetAllState();
    EXPECT_EQ(rt::programState<Score>().home, 0);
    EXPECT_EQ(rt::programState<Late>().value, 1);  // its own reset ran after it registered
    EXPECT_EQ(resetLog(), (std::vector<std::string>{"first", "second"}));
}

TEST(TestEnvironment, AnnouncesItsFoldersAndPutsEverythingBack) {
    for (const bool programIsData : {false, true}) {
        SCOPED_TRACE(programIsData);
        const char* oldData = std::getenv("TAVRIX_DATA_DIR");
        const std::optional<std::string> before =
            oldData ? std::optional<std::string>(oldData) : std::nullopt;
        const std::filesystem::path cwd = std::filesystem::current_path();
        std::string root;
        {
            TestEnvironment env(programIsData);
            root = env.root();
            EXPECT_EQ(std::string(std::getenv("TAVRIX_DATA_DIR")), env.dataDir());
            EXPECT_EQ(std::string(std::getenv("TAVRIX_PROGRAM_DIR")), env.programDir());
            EXPECT_EQ(std::string(std::getenv("XDG_CONFIG_HOME")) + "/", env.configDir());
            EXPECT_EQ(std::string(std::getenv("TAVRIX_ROOT")) + "/RIDAZI/", env.dataDir());
            EXPECT_EQ(env.programDir() == env.dataDir(), programIsData);
            EXPECT_TRUE(std::filesystem::is_directory(env.programDir()));
            EXPECT_EQ(std::filesystem::current_path().string() + "/", env.dataDir());
        }
        EXPECT_FALSE(std::filesystem::exists(root));
        EXPECT_EQ(std::filesystem::current_path(), cwd);
        const char* after = std::getenv("TAVRIX_DATA_DIR");
        EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, before);
    }
}

}  // namespace
}  // namespace testkit
