#pragma once
// Clock times as four-character time codes and back: "x", the hour digit, one character for the
// minutes and one for the seconds, shifted by the last digit of a kind text (the game number), so
// a code reads back only with the same kind. Supported range 0:00:00 to 9:59:59. Neither routine
// raises; a part that cannot be read counts as 0.
#include <string>

// time: "m:ss", "mm:ss" or "h:mm:ss"; on return the time code.
void PackTimeCode(std::string& time, const std::string& kind);
// code: a time code; on return "m:ss" or "h:mm:ss", or "0:00" for a zero time or a text that is
// no time code.
void UnpackTimeCode(std::string& code, const std::string& kind);
