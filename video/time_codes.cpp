#include "video/time_codes.h"

#include "platform/rt/dates.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"

namespace {

// With this base the characters of 1 to 59 under any shift digit lie from "2" to "u": printable,
// above "0" and below "x".
constexpr int ShiftBase = 49;
constexpr char Backslash = '\\';
constexpr char BackslashStandIn = '*';

int shiftOf(const std::string& kind) {
    const char last = kind.empty() ? '\0' : kind.back();
    return ShiftBase + (last >= '0' && last <= '9' ? last - '0' : 0);
}

std::string codeChar(int value, int shift) {
    if (value == 0) return "0";
    const char c = static_cast<char>(value + shift);
    return std::string(1, c == Backslash ? BackslashStandIn : c);
}

int decodeChar(const std::string& c, int shift) {
    if (c.empty() || c == "0") return 0;
    const char ch = c[0] == BackslashStandIn ? Backslash : c[0];
    return static_cast<unsigned char>(ch) - shift;
}

// A "0" in front of a number written as a single character.
std::string twoDigits(int value) {
    const std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

}  // namespace

void PackTimeCode(std::string& time, const std::string& kind) {
    const int shift = shiftOf(kind);
    const std::string text = rt::len(time) < 6 ? "0:" + time : time;
    int hours = 0, minutes = 0, seconds = 0;
    rt::ResumeNext step;
    step([&] {
        const rt::DateTime t = rt::parseTime(text);
        hours = t.hour();
        minutes = t.minute();
        seconds = t.second();
    });
    time = "x" + std::to_string(hours) + codeChar(minutes, shift) + codeChar(seconds, shift);
}

void UnpackTimeCode(std::string& code, const std::string& kind) {
    std::string hourText, minuteChar, secondChar;
    if (!code.empty() && code[0] == 'x') {
        hourText = code.substr(1, 1);
        minuteChar = code.substr(2, 1);
        secondChar = code.size() > 1 ? code.substr(code.size() - 1) : "";
    }
    int hours = static_cast<int>(rt::val(hourText));
    const int shift = shiftOf(kind);
    int minutes = decodeChar(minuteChar, shift);
    const int seconds = decodeChar(secondChar, shift);
    if (minutes >= 60) {
        hours = minutes / 60;
        minutes -= 60 * hours;
    }
    if (minutes < 1 && seconds < 1 && hours < 1)
        code = "0:00";
    else if (hours <= 0)
        code = std::to_string(minutes) + ":" + twoDigits(seconds);
    else
        code = std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}
