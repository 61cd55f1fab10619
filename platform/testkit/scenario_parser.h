#pragma once
// Reads a scenario's text into commands, one a line: `#` comments (a `#` that starts a word and
// is not followed by a digit, so `#3` stays an item number), texts in double quotes with
// \r \n \t \" \\ escapes, ${DATA} and ${PROGRAM} replaced in texts, words and `write` bodies,
// and the lines indented under `answer modal` and `when waiting` as their block (a tab counts
// to the next multiple of 8 columns). A bad line throws ScenarioSyntaxError with its number.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testkit {

class ScenarioSyntaxError : public std::runtime_error {
public:
    ScenarioSyntaxError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// FORM, FORM.PROP, FORM.CONTROL[(I)] or FORM.CONTROL[(I)].PROP as written.
struct Target {
    std::string form;
    std::string control;   // "" for the window itself
    int index = -1;        // -1 outside a control array
    std::string property;  // may carry its own index: "List(3)"

    std::string controlText() const;  // "frmMain.lblHome(3)"
    std::string text() const;         // with the property
};

enum class Verb {
    Data,
    Write,
    Setting,
    Screen,
    Clock,
    Start,
    Close,
    Touch,
    AnswerMsgBox,
    AnswerInput,
    AnswerFile,
    AnswerFolder,
    AnswerColor,
    AnswerFont,
    AnswerPopup,
    AnswerModal,
    WhenWaiting,
    Click,
    DblClick,
    Press,
    Release,
    Drag,
    Type,
    Key,
    Select,
    Set,
    Tick,
    ExpectProperty,
    ExpectMsgBox,
    ExpectInput,
    ExpectDialog,
    ExpectFile,
    ExpectExists,
    ExpectMissing,
    ExpectSetting,
    ExpectEnded,
    ExpectPrinted,
    ExpectBeep,
    ExpectSound,
};

enum class Compare { Equal, NotEqual, Contains };

struct KeyName {
    int keyCode = 0;
    int shift = 0;
};

struct Command {
    int line = 0;
    Verb verb = Verb::Close;
    // data, write, touch, expect file/exists/missing: the path; setting: APP SECTION KEY; start:
    // its command line.
    std::vector<std::string> words;
    // The value, item, prompt, title, answered path, text or menu item, form (answer modal), font
    // name, date and time (clock, touch) or sound file.
    std::string text;
    Target target;
    Target dropTarget;
    Compare compare = Compare::Equal;
    // tick MS, screen width, answer code, colour, select #N, a count (lines = N, pages = N).
    std::int64_t number = 0;
    std::int64_t number2 = 0;  // screen height
    bool right = false;        // click/dblclick/press/release ... right
    bool byIndex = false;      // select ... #N
    bool counting = false;     // expect file ... lines = N, expect printed pages = N
    int lineOrPage = 0;        // expect file ... line N, expect printed page N (0: not given)
    // The point in twips of a mouse gesture (at X Y) or of a drop.
    std::optional<std::pair<float, float>> point;
    std::optional<std::pair<int, int>> cell;  // a grid's cell R C
    int arrow = 0;                            // a scroll bar's arrow: -1 up, 1 down
    KeyName key;
    float fontSize = 0;
    bool bold = false;
    bool italic = false;
    std::optional<std::string> title;        // expect msgbox/input ... title "T"
    std::optional<std::string> defaultText;  // expect input ... default "D"
    std::optional<int> buttons;              // expect msgbox ... buttons NAME
    std::optional<int> icon;                 // expect msgbox ... icon NAME
    std::optional<int> beepKind;             // expect beep KIND
    bool plainBeep = false;                  // expect beep plain: the system beep, not MessageBeep
    std::vector<std::string> lines;          // write body
    std::vector<Command> block;              // answer modal, when waiting
};

struct Substitutions {
    std::string data;     // ${DATA}, ending in '/'
    std::string program;  // ${PROGRAM}
};

std::vector<Command> parseScenario(std::string_view text, const Substitutions& substitutions);

// The message box answer codes by name (OK, Cancel, Yes...), the buttons and icon flags by name
// (OKOnly, YesNo..., Critical, Question..., with or without "vb") and key names (Enter, F2,
// Ctrl+S...); nullopt when unknown.
std::optional<int> answerByName(std::string_view name);
std::optional<int> buttonsByName(std::string_view name);
std::optional<int> iconByName(std::string_view name);
std::optional<KeyName> keyByName(std::string_view name);

}  // namespace testkit
