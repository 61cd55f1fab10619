// Every window of the registry loads by its name in the programs' link, as the commands that look
// windows up by name need; the windows reached only by name must not be left out of the link.
#include "platform/forms/form_ref.h"
#include "platform/testkit/program_test.h"
#include "shell/first_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> registeredNames() {
    std::vector<std::string> names;
    for (const forms::FormRefBase* ref : forms::namedFormRefs())
        names.push_back(ref->name());
    return names;
}

TEST(WindowRegistry, HoldsTheWindowsThatOnlyCommandsReachByName) {
    for (const char* name : {"frmMVP", "Message", "Message2", "frmHomeVisitor"})
        EXPECT_NE(forms::findFormRef(name), nullptr) << name << " is not linked into the program";
}

class WindowLoad : public testkit::ProgramTest, public ::testing::WithParamInterface<std::string> {};

// In the folders as the program's first start leaves them (defaults.inf, the sample team). Teardown
// fails the case on an error that reached the reporter or a dialog nobody scripted. A window may
// unload itself while loading (the start-up window does, once the program has started).
TEST_P(WindowLoad, LoadsByNameWithoutAnError) {
    provideFirstStartFiles(TAVRIX_SOURCE_DIR "/resources", dataDir(), programDir());
    forms::FormRefBase* ref = forms::findFormRef(GetParam());
    ASSERT_NE(ref, nullptr);
    ref->form();
}

INSTANTIATE_TEST_SUITE_P(Registry, WindowLoad, ::testing::ValuesIn(registeredNames()),
                         [](const auto& row) { return row.param; });

}  // namespace
