#pragma once
// Outside programs: started with an argument vector, never through a shell, without waiting;
// only children that this program started can be ended, by their process id. run raises 53 when
// the program cannot be started; endProcess and openUrl never raise.
#include <functional>
#include <string>
#include <vector>

namespace sys {

// Starts the program (looked up on PATH when it has no '/') in a process group of its own and
// returns its process id.
int run(const std::string& program, const std::vector<std::string>& args);

// Ends a child that run() started, with its own children (its process group). False, and
// nothing is signalled, for any other process id or a child that has already ended.
bool endProcess(int pid);

// Whether the text is an http:// or https:// address with a host and no blanks or control
// characters, so that a browser opens it as a page and never as a file or an option.
bool isWebAddress(const std::string& address);
// Opens the address in the user's browser (xdg-open). False, without starting anything, when the
// text is no web address or the browser cannot be started.
bool openUrl(const std::string& address);

// Test hook: every start goes to the hook instead (it returns the process id to report);
// an empty hook restores real starts.
using RunHook = std::function<int(const std::string& program, const std::vector<std::string>& args)>;
void setRunHook(RunHook hook);

}  // namespace sys
