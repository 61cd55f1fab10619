// Loading through FormRef, unloading, modal dialogs answering in their Tag, and the registry.
#include "sample_forms.h"

#include <algorithm>

namespace formstest {
namespace {

TEST_F(FormsTest, TouchingLoadsWithDesignValuesAndUnloadStartsAfresh) {
    forms::FormRef<FrmSample> frm("frmSample");
    FrmSample::loads = 0;
    EXPECT_FALSE(frm.isLoaded());
    frm->lblStatus.setCaption("Busy");
    frm->lblHome.load(5);
    EXPECT_EQ(FrmSample::loads, 1);
    EXPECT_EQ(forms::findLoadedForm("FRMSAMPLE"), frm.loaded());

    EXPECT_TRUE(frm.unload());
    EXPECT_FALSE(frm.isLoaded());
    EXPECT_EQ(forms::findLoadedForm("frmSample"), nullptr);

    EXPECT_EQ(frm->lblStatus.caption(), "Ready");
    EXPECT_FALSE(frm->lblHome.exists(5));
    EXPECT_EQ(FrmSample::loads, 2);
    EXPECT_EQ(eventLog(),
              (Log{"Form_Load", "lblStatus_Change", "Form_QueryUnload 1", "Form_Unload", "Form_Load"}));
}

TEST_F(FormsTest, NamedReferencesAreFoundBeforeTheyLoad) {
    forms::FormRef<FrmSample> frm("frmSample");
    forms::FormRefBase* ref = forms::findFormRef("frmsample");
    ASSERT_EQ(ref, &frm);
    EXPECT_FALSE(ref->isLoaded());
    EXPECT_EQ(ref->form().control("lblStatus").property("Caption"), "Ready");
    EXPECT_TRUE(frm.isLoaded());
}

TEST_F(FormsTest, NamedReferencesAreListedUntilTheyGo) {
    const auto listed = [](const forms::FormRefBase* ref) {
        const auto refs = forms::namedFormRefs();
        return std::find(refs.begin(), refs.end(), ref) != refs.end();
    };
    forms::FormRef<FrmSample> unnamed;
    const forms::FormRefBase* named = nullptr;
    {
        forms::FormRef<FrmSample> frm("frmSample");
        named = &frm;
        EXPECT_TRUE(listed(named));
        EXPECT_FALSE(listed(&unnamed));
    }
    EXPECT_FALSE(listed(named));
}

struct CancelCase {
    std::string name;
    bool inQueryUnload;
    Log expected;
};

class UnloadCancel : public FormsTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(UnloadCancel, KeepsTheWindowAndItsState) {
    forms::FormRef<FrmSample> frm;
    frm->lblStatus.setCaption("Kept");
    auto cancel = [](int& c) { c = 1; };
    (GetParam().inQueryUnload ? frm->onQueryUnload : frm->onUnload) = cancel;
    eventLog().clear();
    EXPECT_FALSE(frm->unload());
    EXPECT_TRUE(frm.isLoaded());
    EXPECT_EQ(frm->lblStatus.caption(), "Kept");
    EXPECT_EQ(eventLog(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, UnloadCancel,
                         ::testing::Values(CancelCase{"InQueryUnload", true, {"Form_QueryUnload 1"}},
                                           CancelCase{
                                               "InUnload", false, {"Form_QueryUnload 1", "Form_Unload"}}),
                         [](const auto& row) { return row.param.name; });

struct ModalCase {
    std::string name;
    std::string button;
    bool stillLoaded;
    std::string tag;
};

class ModalDialog : public FormsTest, public ::testing::WithParamInterface<ModalCase> {};

TEST_P(ModalDialog, TheCallerReadsTheAnswerAfterTheWaitEnds) {
    forms::FormRef<FrmAsk> frmAsk;
    bool wasModal = false;
    driver.onModal = [&](forms::Form& form) {
        wasModal = form.isModal() && form.visible();
        auto& ask = static_cast<FrmAsk&>(form);
        ask.txtAnswer.userType("42");
        EXPECT_TRUE(ask.control(GetParam().button).userClick());
    };
    frmAsk->showModal();
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(frmAsk.isLoaded(), GetParam().stillLoaded);
    if (GetParam().stillLoaded) {
        EXPECT_FALSE(frmAsk->visible());
        EXPECT_FALSE(frmAsk->isModal());
        EXPECT_EQ(frmAsk->txtAnswer.text(), "42");
    }
    EXPECT_EQ(frmAsk->tag(), GetParam().tag);
}

INSTANTIATE_TEST_SUITE_P(Forms, ModalDialog,
                         ::testing::Values(ModalCase{"Ok", "cmdOk", true, ""},
                                           ModalCase{"Cancel", "cmdCancelit", true, "cancel"},
                                           // Unloaded: the next touch loads it again, Tag at design.
                                           ModalCase{"CloseUnloads", "cmdClose", false, "unanswered"}),
                         [](const auto& row) { return row.param.name; });

TEST_F(FormsTest, AWindowUnloadingItselfStaysUsableToTheEndOfItsHandler) {
    forms::FormRef<FrmAsk> frmAsk;
    frmAsk->show();
    EXPECT_TRUE(frmAsk->cmdClose.userClick());
    EXPECT_FALSE(frmAsk.isLoaded());
    EXPECT_EQ(eventLog(), (Log{"cmdClose_Click ended with after unload"}));
}

TEST_F(FormsTest, ShowingRunsResizeOnceThenFocusesTheFirstControl) {
    forms::FormRef<FrmSample> frm;
    frm->show();
    frm->hide();
    frm->show();
    EXPECT_EQ(eventLog(), (Log{"Form_Load", "Form_Resize", "txtName_GotFocus"}));
    EXPECT_EQ(frm->activeControl(), &frm->txtName);
    EXPECT_EQ(forms::screen().activeForm(), frm.loaded());
}

TEST_F(FormsTest, UnloadAllGoesInTheGivenOrderThenReverseLoadOrder) {
    forms::FormRef<FrmSample> frmA;
    forms::FormRef<FrmAsk> frmB;
    forms::FormRef<FrmAsk> frmC;
    struct Recorder : forms::ModelObserver {
        std::vector<forms::Form*>* out;
        void formUnloaded(forms::Form& f) override { out->push_back(&f); }
    } recorder;
    std::vector<forms::Form*> unloaded;
    recorder.out = &unloaded;
    forms::addObserver(&recorder);
    forms::Form* a = &*frmA;
    forms::Form* b = &*frmB;
    forms::Form* c = &*frmC;
    EXPECT_TRUE(forms::unloadAll({b}));
    forms::removeObserver(&recorder);
    EXPECT_EQ(unloaded, (std::vector<forms::Form*>{b, c, a}));
    EXPECT_TRUE(forms::loadedForms().empty());
}

TEST_F(FormsTest, UnloadAllStopsAtAWindowThatRefuses) {
    forms::FormRef<FrmAsk> frmFirst;
    forms::FormRef<FrmSample> frmLast;
    frmFirst->show();
    frmLast->onQueryUnload = [](int& cancel) { cancel = 1; };
    EXPECT_FALSE(forms::unloadAll());
    EXPECT_TRUE(frmLast.isLoaded());
    EXPECT_TRUE(frmFirst.isLoaded()) << "reverse load order: the refusing window came first";
}

// An MDI frame or child that logs its unload events under its name and refuses where it is told.
class FrmMdiPart : public forms::Form {
public:
    std::string refuseIn;  // "QueryUnload" or "Unload"

    FrmMdiPart(std::string name, bool frame) : Form(std::move(name)) {
        (frame ? setMdiForm(true) : setMdiChild(true));
        FORMS_ON_FORM(QueryUnload);
        FORMS_ON_FORM(Unload);
    }
    void Form_QueryUnload(int& cancel, int mode) {
        logEvent(name() + " QueryUnload " + std::to_string(mode));
        cancel = refuseIn == "QueryUnload";
    }
    void Form_Unload(int& cancel) {
        logEvent(name() + " Unload");
        cancel = refuseIn == "Unload";
    }
};

class MdiFrame : public FrmMdiPart {
public:
    MdiFrame() : FrmMdiPart("Mainframe", true) {}
};
class MdiTeam : public FrmMdiPart {
public:
    MdiTeam() : FrmMdiPart("frmTeam", false) {}
};
class MdiGame : public FrmMdiPart {
public:
    MdiGame() : FrmMdiPart("frmGame", false) {}
};

struct FrameUnloadCase {
    std::string name;
    std::string refuser;  // the window that refuses, "" for none
    std::string refuseIn;
    Log expected;
    std::vector<bool> stillLoaded;  // frame, team, game
};

class FrameUnload : public FormsTest, public ::testing::WithParamInterface<FrameUnloadCase> {};

// The frame's close box: every window is asked before any of them unloads.
TEST_P(FrameUnload, AsksEveryWindowBeforeAnyUnloads) {
    const FrameUnloadCase& c = GetParam();
    forms::FormRef<MdiFrame> frame;
    forms::FormRef<MdiTeam> teamWindow;
    forms::FormRef<MdiGame> gameWindow;
    for (FrmMdiPart* w : std::initializer_list<FrmMdiPart*>{&*frame, &*teamWindow, &*gameWindow})
        if (w->name() == c.refuser) w->refuseIn = c.refuseIn;
    eventLog().clear();
    EXPECT_EQ(frame->userClose(), c.refuser.empty());
    EXPECT_EQ(eventLog(), c.expected);
    EXPECT_EQ((std::vector<bool>{frame.isLoaded(), teamWindow.isLoaded(), gameWindow.isLoaded()}),
              c.stillLoaded);
}

const Log kAllAsked{"Mainframe QueryUnload 0", "frmGame QueryUnload 4", "frmTeam QueryUnload 4"};

INSTANTIATE_TEST_SUITE_P(
    Forms, FrameUnload,
    ::testing::Values(
        FrameUnloadCase{"AllAgree",
                        "",
                        "",
                        {"Mainframe QueryUnload 0", "frmGame QueryUnload 4", "frmTeam QueryUnload 4",
                         "frmGame Unload", "frmTeam Unload", "Mainframe Unload"},
                        {false, false, false}},
        FrameUnloadCase{
            "FrameRefusesFirst", "Mainframe", "QueryUnload", {"Mainframe QueryUnload 0"}, {true, true, true}},
        FrameUnloadCase{
            "ChildRefusesBeforeAnyUnload", "frmTeam", "QueryUnload", kAllAsked, {true, true, true}},
        FrameUnloadCase{"ChildKeepsItselfInItsUnload",
                        "frmTeam",
                        "Unload",
                        {"Mainframe QueryUnload 0", "frmGame QueryUnload 4", "frmTeam QueryUnload 4",
                         "frmGame Unload", "frmTeam Unload"},
                        {true, true, false}},
        FrameUnloadCase{"FrameKeepsItselfInItsUnload",
                        "Mainframe",
                        "Unload",
                        {"Mainframe QueryUnload 0", "frmGame QueryUnload 4", "frmTeam QueryUnload 4",
                         "frmGame Unload", "frmTeam Unload", "Mainframe Unload"},
                        {true, false, false}}),
    [](const auto& row) { return row.param.name; });

struct FocusCase {
    std::string name;
    std::function<void(FrmSample&)> prepare;
    int error;
};

class SetFocus : public FormsTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(SetFocus, FailsWhereTheOriginalFails) {
    forms::FormRef<FrmSample> frm;
    GetParam().prepare(*frm);
    eventLog().clear();
    EXPECT_EQ(errorOf([&] { frm->cmdOk.setFocus(); }), GetParam().error);
    EXPECT_EQ(frm->cmdOk.hasFocus(), GetParam().error == 0);
    if (GetParam().error == 0) {
        EXPECT_EQ(eventLog(), (Log{"txtName_LostFocus", "cmdOk_GotFocus"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, SetFocus,
                         ::testing::Values(FocusCase{"Shown", [](FrmSample& f) { f.show(); }, 0},
                                           FocusCase{"HiddenWindow", [](FrmSample&) {}, 5},
                                           FocusCase{"HiddenControl",
                                                     [](FrmSample& f) {
                                                         f.show();
                                                         f.cmdOk.setVisible(false);
                                                     },
                                                     5},
                                           FocusCase{"DisabledControl",
                                                     [](FrmSample& f) {
                                                         f.show();
                                                         f.cmdOk.setEnabled(false);
                                                     },
                                                     5},
                                           FocusCase{"DisabledWindow",
                                                     [](FrmSample& f) {
                                                         f.show();
                                                         f.setEnabled(false);
                                                     },
                                                     5}),
                         [](const auto& row) { return row.param.name; });

TEST_F(FormsTest, TheViewHearsOfRealChangesOnlyAndNothingWhileAWindowIsBuilt) {
    struct Recorder : forms::ModelObserver {
        std::vector<std::string> seen;
        void propertyChanged(forms::Control& c, std::string_view p) override {
            seen.push_back(c.name() + "." + std::string(p));
        }
        void formLoaded(forms::Form& f) override { seen.push_back("loaded " + f.name()); }
        void formShown(forms::Form& f) override { seen.push_back("shown " + f.name()); }
        void controlLoaded(forms::Control& c) override {
            seen.push_back("element " + c.name() + "(" + std::to_string(c.index()) + ")");
        }
    } recorder;
    forms::addObserver(&recorder);
    forms::FormRef<FrmSample> frm;
    frm->lblStatus.setCaption("Ready");
    frm->lblStatus.setCaption("Busy");
    frm->lblHome.load(2);
    frm->show();
    forms::removeObserver(&recorder);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"loaded frmSample", "lblStatus.Caption",
                                                       "element lblHome(2)", "shown frmSample"}));
}

}  // namespace
}  // namespace formstest
