#include "platform/testkit/scenario_parser.h"

#include "platform/forms/keys.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/dates.h"
#include "platform/rt/text.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace testkit {

std::string Target::controlText() const {
    std::string out = form;
    if (!control.empty()) out += "." + control;
    if (index >= 0) out += "(" + std::to_string(index) + ")";
    return out;
}

std::string Target::text() const { return property.empty() ? controlText() : controlText() + "." + property; }

namespace {

bool same(std::string_view a, std::string_view b) { return rt::lcase(a) == rt::lcase(b); }

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && same(text.substr(0, prefix.size()), prefix);
}

std::optional<std::int64_t> toInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A whole number written plainly or in the original's hexadecimal form ("&HFF00&").
std::optional<std::int64_t> toCode(std::string_view text) {
    if (!startsWithNoCase(text, "&H")) return toInteger(text);
    std::string_view hex = text.substr(2);
    if (!hex.empty() && hex.back() == '&') hex.remove_suffix(1);
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    return v;
}

std::optional<float> toNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::string s(text);
    char* end = nullptr;
    const float value = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return std::nullopt;
    return value;
}

struct Token {
    std::string text;
    bool quoted = false;
};

struct SourceLine {
    int indent = 0;
    std::string leading;  // the indentation as written
    std::vector<Token> tokens;
};

class Parser {
public:
    Parser(std::string_view text, const Substitutions& substitutions) : subst_(substitutions) {
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (end < text.size() || !line.empty()) lines_.emplace_back(line);
            start = end + 1;
        }
    }

    std::vector<Command> parse();

private:
    [[noreturn]] void fail(const std::string& message) const { throw ScenarioSyntaxError(lineNo_, message); }
    std::string substitute(std::string_view text) const;
    SourceLine tokenize(std::string_view line) const;
    Command parseCommand();
    Target parseTarget(bool withProperty);
    void parseAnswer(Command& c);
    void parseExpect(Command& c);
    void parseMouse(Command& c);
    std::pair<float, float> point(const char* what);

    // The argument cursor over the current line's tokens.
    bool atEnd() const { return pos_ >= tokens_.size(); }
    const Token& next(const char* what) {
        if (atEnd()) fail(std::string("missing ") + what);
        return tokens_[pos_++];
    }
    std::string word(const char* what) {
        const Token& t = next(what);
        if (t.quoted) fail(std::string("expected ") + what + ", found a quoted text");
        return t.text;
    }
    std::string value(const char* what) { return next(what).text; }
    bool keyword(std::string_view name) {
        if (atEnd() || tokens_[pos_].quoted || !same(tokens_[pos_].text, name)) return false;
        ++pos_;
        return true;
    }
    std::int64_t integer(const char* what) {
        const std::string text = word(what);
        const auto n = toInteger(text);
        if (!n || *n < 0) fail(std::string("expected ") + what + " (a whole number), found \"" + text + "\"");
        return *n;
    }
    Compare compare() {
        const std::string op = word("=, != or contains");
        if (op == "=") return Compare::Equal;
        if (op == "!=") return Compare::NotEqual;
        if (same(op, "contains")) return Compare::Contains;
        fail("expected =, != or contains, found \"" + op + "\"");
    }
    void end() {
        if (!atEnd()) fail("unexpected \"" + tokens_[pos_].text + "\"");
    }

    Substitutions subst_;
    std::vector<std::string> lines_;
    int lineNo_ = 0;
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
};

std::string Parser::substitute(std::string_view text) const {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "${") != 0) {
            out += text[i++];
            continue;
        }
        const std::size_t close = text.find('}', i);
        std::string_view name = text.substr(i + 2, close == std::string_view::npos ? 0 : close - i - 2);
        // As in the shell, "%/" drops the trailing '/': the folder as the system reports it.
        const bool bare = name.ends_with("%/");
        if (bare) name.remove_suffix(2);
        if (close == std::string_view::npos || (name != "DATA" && name != "PROGRAM"))
            fail("unknown substitution \"" +
                 std::string(text.substr(i, close == std::string_view::npos ? 2 : close - i + 1)) +
                 "\" (only ${DATA} and ${PROGRAM}, with or without %/)");
        const std::string& folder = name == "DATA" ? subst_.data : subst_.program;
        out += bare ? folder.substr(0, folder.size() - 1) : folder;
        i = close + 1;
        // The folders end in '/': "${DATA}/x" means "${DATA}x".
        if (!out.empty() && out.back() == '/' && i < text.size() && text[i] == '/') ++i;
    }
    return out;
}

SourceLine Parser::tokenize(std::string_view line) const {
    SourceLine out;
    std::size_t i = 0;
    for (; i < line.size() && (line[i] == ' ' || line[i] == '\t'); ++i)
        out.indent = line[i] == '\t' ? (out.indent / 8 + 1) * 8 : out.indent + 1;
    out.leading = std::string(line.substr(0, i));
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        if (c == '#' && !(i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1]))))
            break;
        Token token;
        if (c == '"') {
            token.quoted = true;
            std::string raw;
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (line[i] != '\\') {
                    raw += line[i];
                    continue;
                }
                if (++i == line.size()) break;
                switch (line[i]) {
                    case 'r': raw += '\r'; break;
                    case 'n': raw += '\n'; break;
                    case 't': raw += '\t'; break;
                    case '"': raw += '"'; break;
                    case '\\': raw += '\\'; break;
                    default:
                        fail(std::string("unknown escape \\") + line[i] + " (use \\r \\n \\t \\\" \\\\)");
                }
            }
            if (!closed) fail("a text has no closing quote");
            if (i < line.size() && line[i] != ' ' && line[i] != '\t')
                fail("a closing quote must be followed by a space");
            token.text = substitute(raw);
        } else {
            const std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                ++i;
            const std::string_view word = line.substr(start, i - start);
            if (word.find('"') != std::string_view::npos)
                fail("a quote inside \"" + std::string(word) + "\"");
            token.text = substitute(word);
        }
        out.tokens.push_back(std::move(token));
    }
    return out;
}

std::vector<Command> Parser::parse() {
    std::vector<Command> top;
    struct Frame {
        int indent;
        std::vector<Command>* commands;
    };
    std::vector<Frame> stack{{0, &top}};
    Command* header = nullptr;  // a block command waiting for its first indented line
    int headerIndent = 0;
    const auto emptyBlock = [](const Command& c) {
        return ScenarioSyntaxError(
            c.line, std::string(c.verb == Verb::WhenWaiting ? "when waiting" : "answer modal") +
                        " has no indented commands under it");
    };
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lineNo_ = static_cast<int>(i) + 1;
        SourceLine line = tokenize(lines_[i]);
        if (line.tokens.empty()) continue;
        if (header) {
            if (line.indent <= headerIndent) throw emptyBlock(*header);
            stack.push_back({line.indent, &header->block});
            header = nullptr;
        }
        bool closed = false;
        while (line.indent < stack.back().indent) {
            stack.pop_back();
            closed = true;
        }
        if (line.indent != stack.back().indent)
            fail(stack.size() == 1 && !closed ? "unexpected indentation"
                                              : "indentation does not match the lines above");

        tokens_ = std::move(line.tokens);
        pos_ = 0;
        Command command = parseCommand();
        if (command.verb == Verb::Write) {
            bool ended = false;
            for (++i; i < lines_.size(); ++i) {
                std::string_view body = lines_[i];
                const auto first = body.find_first_not_of(" \t");
                if (first != std::string_view::npos &&
                    same(body.substr(first, body.find_last_not_of(" \t") + 1 - first), "end")) {
                    ended = true;
                    break;
                }
                // Body lines are verbatim below the write command's own indentation.
                if (body.substr(0, line.leading.size()) == line.leading)
                    body.remove_prefix(line.leading.size());
                lineNo_ = static_cast<int>(i) + 1;
                command.lines.push_back(substitute(body));
            }
            if (!ended) throw ScenarioSyntaxError(command.line, "write has no \"end\" line");
        }
        stack.back().commands->push_back(std::move(command));
        const Verb verb = stack.back().commands->back().verb;
        if (verb == Verb::AnswerModal || verb == Verb::WhenWaiting) {
            header = &stack.back().commands->back();
            headerIndent = line.indent;
        }
    }
    if (header) throw emptyBlock(*header);
    return top;
}

Target Parser::parseTarget(bool withProperty) {
    const std::string text = word(withProperty ? "FORM.CONTROL.PROPERTY" : "FORM.CONTROL");
    std::vector<std::string> parts(1);
    int depth = 0;
    for (const char c : text) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == '.' && depth == 0) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    Target t;
    const bool sizeOk = withProperty ? (parts.size() == 2 || parts.size() == 3) : parts.size() <= 2;
    bool partsOk = depth == 0;
    for (const std::string& p : parts)
        partsOk = partsOk && !p.empty();
    if (!sizeOk || !partsOk)
        fail("\"" + text + "\" is not " +
             (withProperty ? "FORM.PROPERTY or FORM.CONTROL.PROPERTY" : "FORM or FORM.CONTROL"));
    t.form = parts[0];
    if (t.form.find('(') != std::string::npos) fail("a window has no index: \"" + text + "\"");
    if (withProperty) {
        t.property = parts.back();
        parts.pop_back();
    }
    if (parts.size() == 2) {
        std::string control = parts[1];
        if (const auto open = control.find('('); open != std::string::npos) {
            const auto index =
                control.back() == ')'
                    ? toInteger(std::string_view(control).substr(open + 1, control.size() - open - 2))
                    : std::nullopt;
            if (!index || *index < 0 || *index > 32767) fail("bad control index in \"" + text + "\"");
            t.index = static_cast<int>(*index);
            control.resize(open);
            if (control.empty()) fail("\"" + text + "\" has no control name");
        }
        t.control = control;
    }
    return t;
}

Command Parser::parseCommand() {
    Command c;
    c.line = lineNo_;
    const std::string verb = word("a command");
    if (same(verb, "data")) {
        c.verb = Verb::Data;
        c.words.push_back(value("a fixture folder"));
    } else if (same(verb, "write")) {
        c.verb = Verb::Write;
        c.words.push_back(value("a file"));
    } else if (same(verb, "setting")) {
        c.verb = Verb::Setting;
        for (const char* what : {"an application", "a section", "a key"})
            c.words.push_back(value(what));
        c.text = value("a value");
    } else if (same(verb, "screen")) {
        c.verb = Verb::Screen;
        c.number = integer("a width in twips");
        c.number2 = integer("a height in twips");
    } else if (same(verb, "clock")) {
        c.verb = Verb::Clock;
        c.text = value("a date and time");
        if (!rt::isDate(c.text)) fail("\"" + c.text + "\" is not a date and time");
    } else if (same(verb, "start")) {
        c.verb = Verb::Start;
        while (!atEnd())
            c.words.push_back(value("an argument"));
    } else if (same(verb, "close")) {
        c.verb = Verb::Close;
    } else if (same(verb, "touch")) {
        c.verb = Verb::Touch;
        c.words.push_back(value("a file"));
        c.text = value("a date and time");
        if (!rt::isDate(c.text)) fail("\"" + c.text + "\" is not a date and time");
    } else if (same(verb, "answer")) {
        parseAnswer(c);
    } else if (same(verb, "when")) {
        if (!keyword("waiting")) fail("expected \"when waiting\"");
        c.verb = Verb::WhenWaiting;
    } else if (same(verb, "click") || same(verb, "dblclick") || same(verb, "press") ||
               same(verb, "release")) {
        c.verb = same(verb, "click")      ? Verb::Click
                 : same(verb, "dblclick") ? Verb::DblClick
                 : same(verb, "press")    ? Verb::Press
                                          : Verb::Release;
        parseMouse(c);
    } else if (same(verb, "drag")) {
        c.verb = Verb::Drag;
        c.target = parseTarget(false);
        if (c.target.control.empty()) fail("drag needs a control to drag: FORM.CONTROL");
        c.dropTarget = parseTarget(false);
        if (!atEnd()) c.point = point("a drop point X Y in twips");
    } else if (same(verb, "type")) {
        c.verb = Verb::Type;
        c.target = parseTarget(false);
        c.text = value("the text to type");
    } else if (same(verb, "key")) {
        c.verb = Verb::Key;
        c.target = parseTarget(false);
        const std::string name = word("a key name");
        const auto key = keyByName(name);
        if (!key) fail("unknown key \"" + name + "\"");
        c.key = *key;
    } else if (same(verb, "select")) {
        c.verb = Verb::Select;
        c.target = parseTarget(false);
        if (c.target.control.empty()) fail("select needs a list or combo box: FORM.CONTROL");
        const Token& item = next("an item (\"TEXT\" or #N)");
        if (!item.quoted && !item.text.empty() && item.text[0] == '#') {
            const auto n = toInteger(std::string_view(item.text).substr(1));
            if (!n) fail("bad item number \"" + item.text + "\"");
            c.byIndex = true;
            c.number = *n;
        } else {
            c.text = item.text;
        }
    } else if (same(verb, "set")) {
        c.verb = Verb::Set;
        c.target = parseTarget(true);
        c.text = value("a value");
    } else if (same(verb, "tick")) {
        c.verb = Verb::Tick;
        c.number = integer("milliseconds");
    } else if (same(verb, "expect")) {
        parseExpect(c);
    } else {
        fail("unknown command \"" + verb + "\"");
    }
    end();
    return c;
}

std::pair<float, float> Parser::point(const char* what) {
    const std::string xs = word(what), ys = word(what);
    const auto x = toNumber(xs), y = toNumber(ys);
    if (!x || !y) fail(std::string("expected ") + what + ", found \"" + xs + " " + ys + "\"");
    return {*x, *y};
}

// FORM.CONTROL[(I)] [right] [at X Y | cell R C | arrow up|down]
void Parser::parseMouse(Command& c) {
    c.target = parseTarget(false);
    c.right = keyword("right");
    if (keyword("at")) {
        c.point = point("a point X Y in twips");
    } else if (keyword("cell")) {
        const std::int64_t row = integer("a row"), col = integer("a column");
        if (row > 32767 || col > 32767)
            fail("a grid has no cell " + std::to_string(row) + " " + std::to_string(col));
        c.cell = std::pair{static_cast<int>(row), static_cast<int>(col)};
    } else if (keyword("arrow")) {
        if (c.verb != Verb::Click || c.right) fail("a scroll bar's arrow takes a plain click");
        const std::string way = word("up or down");
        if (!same(way, "up") && !same(way, "down")) fail("expected arrow up or down, found \"" + way + "\"");
        c.arrow = same(way, "up") ? -1 : 1;
    }
    if (c.cell && c.verb == Verb::DblClick && c.right)
        fail("a double click on a grid cell is with the left button");
}

void Parser::parseAnswer(Command& c) {
    const std::string kind = word("msgbox, input, file, folder, color, font, popup or modal");
    if (same(kind, "msgbox")) {
        c.verb = Verb::AnswerMsgBox;
        const std::string name = word("a button");
        const auto answer = answerByName(name);
        if (!answer) fail("unknown button \"" + name + "\" (OK Cancel Yes No Abort Retry Ignore)");
        c.number = *answer;
    } else if (same(kind, "input")) {
        c.verb = Verb::AnswerInput;
        c.text = value("the answer");
    } else if (same(kind, "file")) {
        c.verb = Verb::AnswerFile;
        c.text = value("a path");
    } else if (same(kind, "folder")) {
        c.verb = Verb::AnswerFolder;
        c.text = value("a folder");
    } else if (same(kind, "color") || same(kind, "colour")) {
        c.verb = Verb::AnswerColor;
        const std::string text = word("a colour");
        const std::optional<std::int64_t> n = toCode(text);
        if (!n || *n < 0 || *n > 0xFFFFFFFFLL) fail("bad colour \"" + text + "\"");
        c.number = *n;
    } else if (same(kind, "font")) {
        c.verb = Verb::AnswerFont;
        c.text = value("a font name");
        if (c.text.empty()) return;  // Cancel
        const std::string size = word("a font size");
        const auto points = toNumber(size);
        if (!points || *points <= 0) fail("bad font size \"" + size + "\"");
        c.fontSize = *points;
        while (!atEnd()) {
            if (keyword("bold")) {
                c.bold = true;
            } else if (keyword("italic")) {
                c.italic = true;
            } else {
                fail("expected bold or italic, found \"" + tokens_[pos_].text + "\"");
            }
        }
    } else if (same(kind, "popup")) {
        c.verb = Verb::AnswerPopup;
        c.text = value("a menu item's caption");
    } else if (same(kind, "modal")) {
        c.verb = Verb::AnswerModal;
        c.text = word("a window name");
    } else {
        fail("unknown answer \"" + kind + "\" (msgbox, input, file, folder, color, font, popup, modal)");
    }
}

void Parser::parseExpect(Command& c) {
    if (atEnd()) fail("missing what to expect");
    const Token& what = tokens_[pos_];
    const bool named = !what.quoted && what.text.find('.') == std::string::npos;
    if (named && keyword("msgbox")) {
        c.verb = Verb::ExpectMsgBox;
        c.text = value("the message");
        while (!atEnd()) {
            if (keyword("title")) {
                c.title = value("a title");
            } else if (keyword("buttons")) {
                const std::string name = word("buttons");
                const auto buttons = buttonsByName(name);
                if (!buttons)
                    fail("unknown buttons \"" + name +
                         "\" (OKOnly OKCancel AbortRetryIgnore YesNoCancel YesNo RetryCancel)");
                c.buttons = *buttons;
            } else if (keyword("icon")) {
                const std::string name = word("an icon");
                c.icon = iconByName(name);
                if (!c.icon)
                    fail("unknown icon \"" + name + "\" (Critical Question Exclamation Information)");
            } else {
                fail("expected title, buttons or icon, found \"" + tokens_[pos_].text + "\"");
            }
        }
    } else if (named && keyword("input")) {
        c.verb = Verb::ExpectInput;
        c.text = value("the prompt");
        while (!atEnd()) {
            if (keyword("title")) {
                c.title = value("a title");
            } else if (keyword("default")) {
                c.defaultText = value("the proposed text");
            } else {
                fail("expected title or default, found \"" + tokens_[pos_].text + "\"");
            }
        }
    } else if (named && keyword("beep")) {
        c.verb = Verb::ExpectBeep;
        if (!atEnd()) {
            const std::string kind = word("a beep's kind");
            c.plainBeep = same(kind, "plain");
            if (!c.plainBeep) c.beepKind = iconByName(kind);
            if (!c.plainBeep && !c.beepKind) c.beepKind = toCode(kind);
            if (!c.plainBeep && !c.beepKind)
                fail("unknown beep \"" + kind +
                     "\" (plain Critical Question Exclamation Information or a number)");
        }
    } else if (named && keyword("sound")) {
        c.verb = Verb::ExpectSound;
        c.text = value("a sound file");
    } else if (named && keyword("dialog")) {
        c.verb = Verb::ExpectDialog;
        c.text = value("the title");
    } else if (named && keyword("file")) {
        c.verb = Verb::ExpectFile;
        c.words.push_back(value("a file"));
        if (keyword("line")) {
            const std::int64_t n = integer("a line number");
            if (n < 1 || n > 1'000'000'000) fail("line numbers start at 1");
            c.lineOrPage = static_cast<int>(n);
            c.compare = compare();
            c.text = value("the line");
        } else if (keyword("lines")) {
            if (word("=") != "=") fail("expected lines = N");
            c.counting = true;
            c.number = integer("a number of lines");
        } else {
            c.compare = compare();
            c.text = value("the contents");
        }
    } else if (named && (keyword("exists") || keyword("missing"))) {
        c.verb = same(tokens_[pos_ - 1].text, "exists") ? Verb::ExpectExists : Verb::ExpectMissing;
        c.words.push_back(value("a file"));
    } else if (named && keyword("setting")) {
        c.verb = Verb::ExpectSetting;
        for (const char* w : {"an application", "a section", "a key"})
            c.words.push_back(value(w));
        c.compare = compare();
        c.text = value("a value");
    } else if (named && keyword("ended")) {
        c.verb = Verb::ExpectEnded;
    } else if (named && keyword("printed")) {
        c.verb = Verb::ExpectPrinted;
        if (keyword("pages")) {
            if (word("=") != "=") fail("expected printed pages = N");
            c.counting = true;
            c.number = integer("a number of pages");
        } else {
            if (keyword("page")) {
                const std::int64_t n = integer("a page number");
                if (n < 1 || n > 100000) fail("page numbers start at 1");
                c.lineOrPage = static_cast<int>(n);
            }
            if (!keyword("contains"))
                fail("expected printed [page N] contains \"TEXT\" or printed pages = N");
            c.compare = Compare::Contains;
            c.text = value("a text");
        }
    } else {
        c.verb = Verb::ExpectProperty;
        c.target = parseTarget(true);
        c.compare = compare();
        c.text = value("a value");
    }
}

}  // namespace

std::vector<Command> parseScenario(std::string_view text, const Substitutions& substitutions) {
    return Parser(text, substitutions).parse();
}

std::optional<int> answerByName(std::string_view name) {
    static constexpr std::pair<std::string_view, int> answers[] = {
        {"OK", forms::vbOK},       {"Cancel", forms::vbCancel}, {"Abort", forms::vbAbort},
        {"Retry", forms::vbRetry}, {"Ignore", forms::vbIgnore}, {"Yes", forms::vbYes},
        {"No", forms::vbNo}};
    for (const auto& [n, code] : answers)
        if (same(n, name)) return code;
    return std::nullopt;
}

std::optional<int> buttonsByName(std::string_view name) {
    if (startsWithNoCase(name, "vb")) name.remove_prefix(2);
    static constexpr std::pair<std::string_view, int> buttons[] = {
        {"OKOnly", forms::vbOKOnly},
        {"OKCancel", forms::vbOKCancel},
        {"AbortRetryIgnore", forms::vbAbortRetryIgnore},
        {"YesNoCancel", forms::vbYesNoCancel},
        {"YesNo", forms::vbYesNo},
        {"RetryCancel", forms::vbRetryCancel}};
    for (const auto& [n, flags] : buttons)
        if (same(n, name)) return flags;
    return std::nullopt;
}

std::optional<int> iconByName(std::string_view name) {
    if (startsWithNoCase(name, "vb")) name.remove_prefix(2);
    static constexpr std::pair<std::string_view, int> icons[] = {{"Critical", forms::vbCritical},
                                                                 {"Question", forms::vbQuestion},
                                                                 {"Exclamation", forms::vbExclamation},
                                                                 {"Information", forms::vbInformation}};
    for (const auto& [n, flag] : icons)
        if (same(n, name)) return flag;
    return std::nullopt;
}

std::optional<KeyName> keyByName(std::string_view name) {
    KeyName key;
    for (bool more = true; more;) {
        more = false;
        for (const auto& [prefix, mask] : {std::pair<std::string_view, int>{"Shift+", forms::vbShiftMask},
                                           {"Ctrl+", forms::vbCtrlMask},
                                           {"Alt+", forms::vbAltMask}}) {
            if (name.size() > prefix.size() && startsWithNoCase(name, prefix)) {
                key.shift |= mask;
                name.remove_prefix(prefix.size());
                more = true;
            }
        }
    }
    static constexpr std::pair<std::string_view, int> named[] = {
        {"Enter", forms::vbKeyReturn},      {"Return", forms::vbKeyReturn},
        {"Escape", forms::vbKeyEscape},     {"Esc", forms::vbKeyEscape},
        {"Tab", forms::vbKeyTab},           {"Backspace", forms::vbKeyBack},
        {"Back", forms::vbKeyBack},         {"Delete", forms::vbKeyDelete},
        {"Del", forms::vbKeyDelete},        {"Insert", forms::vbKeyInsert},
        {"Ins", forms::vbKeyInsert},        {"Home", forms::vbKeyHome},
        {"End", forms::vbKeyEnd},           {"PageUp", forms::vbKeyPageUp},
        {"PgUp", forms::vbKeyPageUp},       {"PageDown", forms::vbKeyPageDown},
        {"PgDn", forms::vbKeyPageDown},     {"Up", forms::vbKeyUp},
        {"Down", forms::vbKeyDown},         {"Left", forms::vbKeyLeft},
        {"Right", forms::vbKeyRight},       {"Space", forms::vbKeySpace},
        {"Clear", forms::vbKeyClear},       {"NumLock", forms::vbKeyNumlock},
        {"Multiply", forms::vbKeyMultiply}, {"Add", forms::vbKeyAdd},
        {"Subtract", forms::vbKeySubtract}, {"Decimal", forms::vbKeyDecimal},
        {"Divide", forms::vbKeyDivide}};
    for (const auto& [n, code] : named) {
        if (same(n, name)) {
            key.keyCode = code;
            return key;
        }
    }
    // The keypad's digits as Num Lock on gives them: Numpad0 to Numpad9.
    if (name.size() == 7 && startsWithNoCase(name, "Numpad") &&
        std::isdigit(static_cast<unsigned char>(name[6]))) {
        key.keyCode = forms::vbKeyNumpad0 + (name[6] - '0');
        return key;
    }
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        const auto n = toInteger(name.substr(1));
        if (n && *n >= 1 && *n <= 16) {
            key.keyCode = forms::vbKeyF1 + static_cast<int>(*n) - 1;
            return key;
        }
    }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        key.keyCode = std::toupper(static_cast<unsigned char>(name[0]));
        return key;
    }
    return std::nullopt;
}

}  // namespace testkit
