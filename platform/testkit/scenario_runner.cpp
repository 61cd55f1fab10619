#include "platform/testkit/scenario_runner.h"

#include "platform/files/encoding.h"
#include "platform/files/names.h"
#include "platform/files/paths.h"
#include "platform/forms/control_array.h"
#include "platform/forms/event.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_items.h"
#include "platform/forms/scroll_bar.h"
#include "platform/rt/clock.h"
#include "platform/sys/settings_store.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/reset_program.h"
#include "platform/testkit/scenario_parser.h"
#include "platform/testkit/scripted_driver.h"
#include "platform/testkit/test_environment.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace testkit {

namespace {

Program& programSlot() {
    static Program p;
    return p;
}

// Unwinds a scenario after its first problem was recorded; whoever catches it on the way (a
// handler's dispatch, continue-on-error code) cannot lose the problem.
class ScenarioAbort : public std::runtime_error {
public:
    ScenarioAbort() : std::runtime_error("the scenario stopped at its first failure") {}
};

const char* opText(Compare op) {
    switch (op) {
        case Compare::Equal: return "=";
        case Compare::NotEqual: return "!=";
        case Compare::Contains: return "contains";
    }
    return "?";
}

bool matches(Compare op, const std::string& actual, const std::string& expected) {
    switch (op) {
        case Compare::Equal: return actual == expected;
        case Compare::NotEqual: return actual != expected;
        case Compare::Contains: return actual.find(expected) != std::string::npos;
    }
    return false;
}

std::string buttonsName(int buttons) {
    for (const char* name : {"OKOnly", "OKCancel", "AbortRetryIgnore", "YesNoCancel", "YesNo", "RetryCancel"})
        if (buttonsByName(name) == buttons) return name;
    return std::to_string(buttons);
}

std::string iconName(int icon) {
    for (const char* name : {"Critical", "Question", "Exclamation", "Information"})
        if (iconByName(name) == icon) return name;
    return icon == 0 ? "none" : std::to_string(icon);
}

std::string beepName(std::optional<int> kind) {
    if (!kind) return "the system beep";
    return *kind == 0 ? "0" : iconName(*kind);
}

std::string gestureName(Verb verb) {
    switch (verb) {
        case Verb::DblClick: return "double-click";
        case Verb::Press: return "press the mouse on";
        case Verb::Release: return "release the mouse on";
        default: return "click";
    }
}

std::string quoted(const std::string& text) { return "\"" + visible(text) + "\""; }

// Lines as the program's line reader ends them: CR LF, CR or LF; a final line end adds no line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += text[i];
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

class ScenarioRun {
public:
    ScenarioRun(std::string name, std::string baseFolder)
        : name_(std::move(name)), base_(std::move(baseFolder)) {}
    ~ScenarioRun();
    ScenarioResult run(std::string_view text);

private:
    void setUp();
    void runBlock(const std::vector<Command>& commands);
    void execute(const Command& c);
    void executeAnswer(const Command& c);
    void executeGesture(const Command& c);
    void executeMouse(const Command& c, forms::Control* control, forms::Form* form);
    void executeExpect(const Command& c);
    void expectRecords(const Command& c);
    void expectFile(const Command& c);
    void problem(std::string message) { problems_.push_back({line_, std::move(message)}); }
    [[noreturn]] void fail(std::string message) {
        problem(std::move(message));
        throw ScenarioAbort();
    }
    void checkProblems();
    void checkUnused();
    void check(const std::string& subject, Compare op, const std::string& actual,
               const std::string& expected) {
        if (!matches(op, actual, expected))
            fail("expected " + subject + " " + opText(op) + " " + quoted(expected) + ", found " +
                 quoted(actual));
    }
    std::string dataPath(const std::string& path) const;
    std::string folderPath(const std::string& path) const;
    forms::Form& findForm(const std::string& name);
    forms::Control& findControl(const Target& t);
    std::string readProperty(const Target& t);
    bool running() const { return started_ && !forms::loadedForms().empty(); }
    // A block's commands as a script the driver runs later, remembered until it ran.
    std::function<void()> blockScript(const Command& c);

    struct Problem {
        int line;
        std::string message;
    };
    std::string name_;
    std::string base_;
    std::optional<TestEnvironment> env_;
    ScriptedDriver driver_;
    bool installed_ = false;
    std::vector<Problem> problems_;
    int line_ = 0;
    bool started_ = false;
    std::size_t checkedMessages_ = 0;
    std::size_t checkedInputs_ = 0;
    std::size_t checkedDialogs_ = 0;
    std::size_t checkedBeeps_ = 0;
    std::size_t checkedSounds_ = 0;
    // Lines of queued answers by kind, for naming the ones never used.
    std::deque<int> msgBoxLines_, inputLines_, fileLines_, folderLines_, colorLines_, fontLines_, popupLines_;
    std::vector<std::pair<int, bool>> blocks_;  // line, ran
};

ScenarioRun::~ScenarioRun() {
    if (!installed_) return;
    resetProgram();
    forms::setErrorReporter({});
    forms::setDriver(nullptr);
    env_.reset();
    sys::resetSettingsStore();
}

void ScenarioRun::setUp() {
    env_.emplace(true);
    forms::setDriver(&driver_);
    installed_ = true;
    driver_.setFailureListener([this](const std::string& failure) { problem(failure); });
    forms::setErrorReporter([this](const rt::Error& e) {
        forms::clearReportedError();
        problem("error " + std::to_string(e.number()) + " reached the error reporter: " + e.description());
    });
    resetProgram();
}

ScenarioResult ScenarioRun::run(std::string_view text) {
    ScenarioResult result;
    result.name = name_;
    try {
        setUp();
        const std::vector<Command> commands =
            parseScenario(text, Substitutions{env_->dataDir(), env_->programDir()});
        try {
            runBlock(commands);
            line_ = 0;
            checkUnused();
        } catch (...) {
            driver_.clearAnswers();  // its scripts refer to the commands
            throw;
        }
        driver_.clearAnswers();
    } catch (const ScenarioSyntaxError& e) {
        problems_.insert(problems_.begin(), {e.line(), e.what()});
    } catch (const ScenarioAbort&) {
    } catch (const std::exception& e) {
        problems_.push_back({line_, e.what()});
    }
    if (problems_.empty()) {
        result.passed = true;
    } else {
        result.line = problems_.front().line;
        result.message = problems_.front().message;
    }
    return result;
}

void ScenarioRun::checkProblems() {
    // A product reporter may have replaced ours; what it was given still counts.
    if (const auto& e = forms::lastReportedError()) {
        problem("error " + std::to_string(e->number()) + " reached the error reporter: " + e->description());
        forms::clearReportedError();
    }
    if (!problems_.empty()) throw ScenarioAbort();
}

void ScenarioRun::runBlock(const std::vector<Command>& commands) {
    for (const Command& c : commands) {
        checkProblems();
        const int outer = line_;
        line_ = c.line;
        try {
            execute(c);
        } catch (const ScenarioAbort&) {
            throw;
        } catch (const UnscriptedDialog&) {
            // Already recorded by the driver.
        } catch (const rt::Error& e) {
            problem("error " + std::to_string(e.number()) + ": " + e.description());
        } catch (const std::exception& e) {
            problem(e.what());
        }
        checkProblems();
        line_ = outer;
    }
}

void ScenarioRun::checkUnused() {
    const ScriptedDriver::Pending pending = driver_.pending();
    std::vector<int> unused;
    const auto lastOf = [&](const std::deque<int>& lines, int count) {
        for (int i = 0; i < count && i < static_cast<int>(lines.size()); ++i)
            unused.push_back(lines[lines.size() - 1 - i]);
    };
    lastOf(msgBoxLines_, pending.msgBox);
    lastOf(inputLines_, pending.input);
    lastOf(fileLines_, pending.file);
    lastOf(folderLines_, pending.folder);
    lastOf(colorLines_, pending.color);
    lastOf(fontLines_, pending.font);
    lastOf(popupLines_, pending.popup);
    for (const auto& [line, ran] : blocks_)
        if (!ran) unused.push_back(line);
    if (unused.empty()) return;
    line_ = *std::min_element(unused.begin(), unused.end());
    fail("this answer was never used: no such dialog, modal window or wait came");
}

std::string ScenarioRun::dataPath(const std::string& path) const {
    const std::string mapped = files::mapPath(path);
    if (!mapped.empty() && mapped.front() == '/') return mapped;
    return env_->dataDir() + mapped;
}

// A folder as the system's folder chooser gives it: a plain path ending in '/' ("." is the data
// folder itself).
std::string ScenarioRun::folderPath(const std::string& path) const {
    std::string folder = std::filesystem::path(dataPath(path)).lexically_normal().string();
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::function<void()> ScenarioRun::blockScript(const Command& c) {
    const std::size_t slot = blocks_.size();
    blocks_.push_back({c.line, false});
    return [this, slot, &c] {
        blocks_[slot].second = true;
        const int outer = line_;
        runBlock(c.block);
        line_ = outer;
    };
}

void ScenarioRun::execute(const Command& c) {
    switch (c.verb) {
        case Verb::Data: {
            const std::filesystem::path dir(c.words[0]);
            const std::string from =
                dir.is_absolute() ? dir.string() : (std::filesystem::path(base_) / dir).string();
            if (!std::filesystem::is_directory(from)) fail("fixture folder " + from + " does not exist");
            copyFolder(from, env_->dataDir());
            return;
        }
        case Verb::Write: {
            std::string bytes;
            for (const std::string& l : c.lines)
                bytes += l + "\r\n";
            writeBytes(files::resolve(dataPath(c.words[0])), bytes);
            return;
        }
        case Verb::Touch: {
            const std::string path = files::resolve(dataPath(c.words[0]));
            if (!files::exists(path)) fail("cannot touch " + c.words[0] + ": it does not exist");
            if (!setModifiedTime(path, rt::parseDate(c.text))) fail("cannot set the time of " + c.words[0]);
            return;
        }
        case Verb::Setting: sys::saveSetting(c.words[0], c.words[1], c.words[2], c.text); return;
        case Verb::Screen:
            driver_.setScreenSize(static_cast<int>(c.number), static_cast<int>(c.number2));
            return;
        case Verb::Clock: rt::Clock::setTestTime(rt::parseDate(c.text)); return;
        case Verb::Start:
            if (!program().start) fail("no program is linked into this runner");
            if (running()) fail("the program is already running");
            started_ = true;
            program().start(c.words);
            return;
        case Verb::Close:
            if (!program().close) fail("no program is linked into this runner");
            if (!running()) fail("the program is not running");
            program().close();
            return;
        case Verb::Tick: driver_.tick(c.number); return;
        case Verb::Set:
            if (c.target.control.empty()) {
                findForm(c.target.form).setProperty(c.target.property, c.text);
            } else {
                findControl(c.target).setProperty(c.target.property, c.text);
            }
            return;
        case Verb::AnswerMsgBox:
        case Verb::AnswerInput:
        case Verb::AnswerFile:
        case Verb::AnswerFolder:
        case Verb::AnswerColor:
        case Verb::AnswerFont:
        case Verb::AnswerPopup:
        case Verb::AnswerModal:
        case Verb::WhenWaiting: executeAnswer(c); return;
        case Verb::Click:
        case Verb::DblClick:
        case Verb::Press:
        case Verb::Release:
        case Verb::Drag:
        case Verb::Type:
        case Verb::Key:
        case Verb::Select: executeGesture(c); return;
        default: executeExpect(c); return;
    }
}

void ScenarioRun::executeAnswer(const Command& c) {
    switch (c.verb) {
        case Verb::AnswerMsgBox:
            driver_.answerMsgBox(static_cast<int>(c.number));
            msgBoxLines_.push_back(c.line);
            return;
        case Verb::AnswerInput:
            driver_.answerInput(c.text);
            inputLines_.push_back(c.line);
            return;
        case Verb::AnswerFile:
            driver_.answerFile(c.text.empty() ? std::string() : dataPath(c.text));
            fileLines_.push_back(c.line);
            return;
        case Verb::AnswerFolder:
            driver_.answerFolder(c.text.empty() ? std::string() : folderPath(c.text));
            folderLines_.push_back(c.line);
            return;
        case Verb::AnswerColor:
            driver_.answerColor(static_cast<rt::Color>(c.number));
            colorLines_.push_back(c.line);
            return;
        case Verb::AnswerFont:
            driver_.answerFont(FontAnswer{c.text, c.fontSize, c.bold, c.italic});
            fontLines_.push_back(c.line);
            return;
        case Verb::AnswerPopup:
            driver_.answerPopup(c.text);
            popupLines_.push_back(c.line);
            return;
        case Verb::AnswerModal: {
            auto script = blockScript(c);
            driver_.answerModal(c.text, [script](forms::Form&) { script(); });
            return;
        }
        case Verb::WhenWaiting: driver_.whenWaiting(blockScript(c)); return;
        default: return;
    }
}

forms::Form& ScenarioRun::findForm(const std::string& name) {
    if (forms::Form* f = forms::findLoadedForm(name)) return *f;
    // A window that is not loaded loads when touched, as the original's windows do.
    if (forms::FormRefBase* ref = forms::findFormRef(name)) return ref->form();
    fail("no window named " + name);
}

forms::Control& ScenarioRun::findControl(const Target& t) {
    forms::Form& form = findForm(t.form);
    if (t.index < 0 && form.findArray(t.control))
        fail(t.form + "." + t.control + " is a control array: give the index, " + t.control + "(N)");
    forms::Control* c = form.findControl(t.control, t.index);
    if (!c) fail("window " + form.name() + " has no control " + t.controlText().substr(t.form.size() + 1));
    return *c;
}

std::string ScenarioRun::readProperty(const Target& t) {
    try {
        if (t.control.empty()) return findForm(t.form).property(t.property);
        return findControl(t).property(t.property);
    } catch (const rt::Error& e) {
        if (e.number() == forms::ErrNoSuchProperty) fail(t.controlText() + " has no property " + t.property);
        throw;
    }
}

void ScenarioRun::executeGesture(const Command& c) {
    const std::string what = c.target.controlText();
    const auto unreachable = [&](const char* gesture) {
        fail(std::string("cannot ") + gesture + " " + what +
             ": it is hidden or disabled, or its window is not shown");
    };
    forms::Control* control = c.target.control.empty() ? nullptr : &findControl(c.target);
    forms::Form* form = control ? nullptr : &findForm(c.target.form);
    switch (c.verb) {
        case Verb::Click:
        case Verb::DblClick:
        case Verb::Press:
        case Verb::Release: executeMouse(c, control, form); return;
        case Verb::Type:
            if (!(control ? control->userType(c.text) : form->userType(c.text))) unreachable("type into");
            return;
        case Verb::Key:
            if (!(control ? control->userKey(c.key.keyCode, c.key.shift)
                          : form->userKey(c.key.keyCode, c.key.shift)))
                unreachable("press a key in");
            return;
        case Verb::Select: {
            auto* list = dynamic_cast<forms::ListControl*>(control);
            if (!list) fail(what + " is not a list or combo box");
            int index = -1;
            std::string items;
            for (int i = 0; i < list->listCount(); ++i) {
                const std::string item = list->list(i);
                if (index < 0 && (c.byIndex ? i == c.number : item == c.text)) index = i;
                items += (i ? ", " : "") + quoted(item);
            }
            if (index < 0)
                fail(what + " has no item " + (c.byIndex ? "#" + std::to_string(c.number) : quoted(c.text)) +
                     " (items: " + items + ")");
            if (!list->userSelect(index)) unreachable("select in");
            return;
        }
        case Verb::Drag: {
            // The press begins the drag: at once in automatic drag mode, otherwise through the
            // control's MouseDown handler, as in the original.
            if (!control->userMouseDown(forms::vbLeftButton, 0, 0, 0)) unreachable("drag");
            if (!control->dragging()) {
                control->userMouseUp(forms::vbLeftButton, 0, 0, 0);
                fail(what + " did not start a drag when pressed");
            }
            forms::Control* drop = c.dropTarget.control.empty() ? nullptr : &findControl(c.dropTarget);
            forms::Form& dropForm = drop ? *drop->form() : findForm(c.dropTarget.form);
            const float x = c.point ? c.point->first
                                    : static_cast<float>(drop ? drop->width() : dropForm.scaleWidth()) / 2;
            const float y = c.point ? c.point->second
                                    : static_cast<float>(drop ? drop->height() : dropForm.scaleHeight()) / 2;
            if (!(drop ? control->userDragTo(*drop, x, y) : control->userDragTo(dropForm, x, y)))
                fail("cannot drop on " + c.dropTarget.controlText() + ": it is hidden or disabled");
            return;
        }
        default: return;
    }
}

// A mouse gesture at a point (0, 0 unless given), on a grid's cell or on a scroll bar's arrow.
void ScenarioRun::executeMouse(const Command& c, forms::Control* control, forms::Form* form) {
    const std::string what = c.target.controlText();
    const int button = c.right ? forms::vbRightButton : forms::vbLeftButton;
    const float x = c.point ? c.point->first : 0;
    const float y = c.point ? c.point->second : 0;
    bool reached = false;
    if (c.cell) {
        auto* grid = dynamic_cast<forms::Grid*>(control);
        if (!grid) fail(what + " is not a grid: only a grid takes cell R C");
        const auto [row, col] = *c.cell;
        if (row >= grid->rows() || col >= grid->cols())
            fail(what + " has no cell " + std::to_string(row) + " " + std::to_string(col) + " (" +
                 std::to_string(grid->rows()) + " rows, " + std::to_string(grid->cols()) + " columns)");
        switch (c.verb) {
            case Verb::Click: reached = grid->userClickCell(row, col, button); break;
            case Verb::DblClick: reached = grid->userDblClickCell(row, col); break;
            case Verb::Press: reached = grid->userPressCell(row, col, button); break;
            default: reached = grid->userReleaseCell(row, col, button); break;
        }
    } else if (c.arrow != 0) {
        auto* bar = dynamic_cast<forms::ScrollBar*>(control);
        if (!bar) fail(what + " is not a scroll bar: only a scroll bar takes arrow up|down");
        reached = bar->userArrow(c.arrow > 0);
    } else {
        switch (c.verb) {
            case Verb::Click:
                reached = control ? control->userClick(button, 0, x, y) : form->userClick(button, 0, x, y);
                break;
            case Verb::DblClick:
                reached =
                    control ? control->userDblClick(button, 0, x, y) : form->userDblClick(button, 0, x, y);
                break;
            case Verb::Press:
                reached =
                    control ? control->userMouseDown(button, 0, x, y) : form->userMouseDown(button, 0, x, y);
                break;
            default:
                reached =
                    control ? control->userMouseUp(button, 0, x, y) : form->userMouseUp(button, 0, x, y);
                break;
        }
    }
    if (!reached)
        fail("cannot " + gestureName(c.verb) + " " + what +
             ": it is hidden or disabled, or its window is not shown");
}

void ScenarioRun::executeExpect(const Command& c) {
    switch (c.verb) {
        case Verb::ExpectProperty: check(c.target.text(), c.compare, readProperty(c.target), c.text); return;
        case Verb::ExpectMsgBox:
        case Verb::ExpectInput:
        case Verb::ExpectDialog: expectRecords(c); return;
        case Verb::ExpectFile: expectFile(c); return;
        case Verb::ExpectExists:
            if (!files::exists(dataPath(c.words[0])))
                fail("expected " + c.words[0] + " to exist, but it does not");
            return;
        case Verb::ExpectMissing:
            if (files::exists(dataPath(c.words[0])))
                fail("expected " + c.words[0] + " to be missing, but it exists");
            return;
        case Verb::ExpectSetting:
            check("setting " + c.words[0] + " " + c.words[1] + " " + c.words[2], c.compare,
                  sys::getSetting(c.words[0], c.words[1], c.words[2]), c.text);
            return;
        case Verb::ExpectEnded: {
            const auto loaded = forms::loadedForms();
            if (!loaded.empty())
                fail("expected the program to have ended, but " + loaded.front()->name() + " is loaded");
            return;
        }
        case Verb::ExpectPrinted: fail("no printer output is recorded: this runner has no printer yet");
        case Verb::ExpectBeep: {
            const auto& beeps = driver_.beepKinds();
            if (checkedBeeps_ >= beeps.size()) fail("expected a beep, but none sounded");
            const std::optional<int> kind = beeps[checkedBeeps_++];
            if ((c.beepKind && kind != c.beepKind) || (c.plainBeep && kind))
                fail("expected " + (c.plainBeep ? "the system beep" : "beep " + beepName(c.beepKind)) +
                     ", found " + beepName(kind));
            return;
        }
        case Verb::ExpectSound: {
            const auto& sounds = driver_.sounds();
            if (checkedSounds_ >= sounds.size())
                fail("expected sound " + quoted(c.text) + ", but none played");
            check("sound", Compare::Equal, sounds[checkedSounds_++], c.text);
            return;
        }
        default: return;
    }
}

void ScenarioRun::expectRecords(const Command& c) {
    if (c.verb == Verb::ExpectMsgBox) {
        const auto& shown = driver_.messages();
        if (checkedMessages_ >= shown.size())
            fail("expected message box " + quoted(c.text) + ", but none was shown");
        const MsgBoxRecord& m = shown[checkedMessages_++];
        check("message box", Compare::Equal, m.prompt, c.text);
        if (c.title) check("message box title", Compare::Equal, m.title, *c.title);
        if (c.buttons && (m.flags & 7) != *c.buttons)
            fail("expected message box " + quoted(c.text) + " with buttons " + buttonsName(*c.buttons) +
                 ", found " + buttonsName(m.flags & 7));
        if (c.icon && (m.flags & 0x70) != *c.icon)
            fail("expected message box " + quoted(c.text) + " with icon " + iconName(*c.icon) + ", found " +
                 iconName(m.flags & 0x70));
        return;
    }
    if (c.verb == Verb::ExpectInput) {
        const auto& shown = driver_.inputs();
        if (checkedInputs_ >= shown.size())
            fail("expected input box " + quoted(c.text) + ", but none was shown");
        const InputBoxRecord& box = shown[checkedInputs_++];
        check("input box", Compare::Equal, box.prompt, c.text);
        if (c.title) check("input box title", Compare::Equal, box.title, *c.title);
        if (c.defaultText) check("input box proposed text", Compare::Equal, box.defaultText, *c.defaultText);
        return;
    }
    const auto& shown = driver_.dialogs();
    // The dialogs that show a title the program chose: the file dialogs and the folder chooser.
    const auto titled = [](DialogKind kind) {
        return kind == DialogKind::Open || kind == DialogKind::Save || kind == DialogKind::Folder;
    };
    while (checkedDialogs_ < shown.size() && !titled(shown[checkedDialogs_].kind))
        ++checkedDialogs_;
    if (checkedDialogs_ >= shown.size())
        fail("expected dialog " + quoted(c.text) + ", but no file dialog or folder chooser was shown");
    check("dialog title", Compare::Equal, shown[checkedDialogs_++].title, c.text);
}

void ScenarioRun::expectFile(const Command& c) {
    const std::string& name = c.words[0];
    const std::string path = files::resolve(dataPath(name));
    if (!files::exists(path) || files::isFolder(path))
        fail("expected file " + name + ", but it does not exist");
    const std::string bytes = readBytes(path);
    if (c.lineOrPage == 0 && !c.counting) {
        check("file " + name, c.compare, bytes, c.text);
        return;
    }
    const std::vector<std::string> lines = splitLines(files::decodeFileText(bytes));
    if (c.counting) {
        if (static_cast<std::int64_t>(lines.size()) != c.number)
            fail("expected file " + name + " to have " + std::to_string(c.number) + " lines, found " +
                 std::to_string(lines.size()));
        return;
    }
    if (c.lineOrPage > static_cast<int>(lines.size()))
        fail("expected file " + name + " line " + std::to_string(c.lineOrPage) + ", but it has " +
             std::to_string(lines.size()) + " lines");
    check("file " + name + " line " + std::to_string(c.lineOrPage), c.compare, lines[c.lineOrPage - 1],
          c.text);
}

}  // namespace

void setProgram(Program p) { programSlot() = std::move(p); }
const Program& program() { return programSlot(); }

std::string ScenarioResult::summary() const {
    if (passed) return name + ": passed";
    return name + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message;
}

ScenarioResult runScenario(std::string_view text, const std::string& name, const std::string& baseFolder) {
    ScenarioRun run(name, baseFolder);
    return run.run(text);
}

ScenarioResult runScenarioFile(const std::string& path) {
    std::string text;
    try {
        text = readBytes(path);
    } catch (const std::exception& e) {
        ScenarioResult result;
        result.name = path;
        result.message = e.what();
        return result;
    }
    const std::string folder = std::filesystem::absolute(path).parent_path().string();
    return runScenario(text, path, folder);
}

int runScenarioFiles(const std::vector<std::string>& paths, std::ostream& out) {
    int failed = 0;
    for (const std::string& path : paths) {
        const ScenarioResult result = runScenarioFile(path);
        if (!result.passed) ++failed;
        out << result.summary() << "\n";
    }
    out << (static_cast<int>(paths.size()) - failed) << " passed, " << failed << " failed\n";
    return failed;
}

}  // namespace testkit
