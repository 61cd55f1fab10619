#pragma once
// The shared run-time error reporter: an advice box for an error number, then every numbered
// file of the program is closed. It catches nothing: a failing message box reaches the caller.
#include <cstdint>
#include <string>

// The advice text shown for an error number (several parts joined by two CR characters).
std::string errorAdviceText(int16_t errorNumber);

// 401 is ignored; 53 shows no box; any other number shows its advice. All but 401 close the files.
void ReportError(int16_t& errorNumber);

// Makes ReportError the forms layer's reporter, so errors escaping event handlers reach it.
void installErrorReporter();
