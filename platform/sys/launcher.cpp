#include "platform/sys/launcher.h"

#include "platform/rt/error.h"
#include "platform/rt/text.h"

#include <spawn.h>
#include <sys/wait.h>
#include <algorithm>
#include <csignal>
#include <mutex>
#include <set>

extern char** environ;

namespace sys {

namespace {

// The processes this program started and has not yet seen end. It mirrors the operating
// system's process table, so it is not program state that a reset could forget.
struct Children {
    std::mutex lock;
    std::set<int> pids;
    std::set<int> ending;  // signalled, not yet collected
    RunHook hook;
};

Children& children() {
    static auto* c = new Children;
    return *c;
}

// Collects children that ended, so they leave no zombies and their ids are not ended later.
void reapEnded(Children& c) {
    for (std::set<int>* group : {&c.pids, &c.ending}) {
        for (auto it = group->begin(); it != group->end();) {
            int status = 0;
            if (waitpid(*it, &status, WNOHANG) == *it)
                it = group->erase(it);
            else
                ++it;
        }
    }
}

int spawn(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) rt::raise(rt::ErrFileNotFound);
    return pid;
}

}  // namespace

int run(const std::string& program, const std::vector<std::string>& args) {
    Children& c = children();
    RunHook hook;
    {
        std::lock_guard guard(c.lock);
        reapEnded(c);
        hook = c.hook;
    }
    const int pid = hook ? hook(program, args) : spawn(program, args);
    std::lock_guard guard(c.lock);
    c.pids.insert(pid);
    return pid;
}

bool endProcess(int pid) {
    Children& c = children();
    std::lock_guard guard(c.lock);
    if (pid <= 0 || !c.pids.count(pid)) return false;
    if (c.hook) {
        c.pids.erase(pid);
        return true;
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
        c.pids.erase(pid);
        return false;
    }
    ::kill(-pid, SIGTERM);
    c.pids.erase(pid);
    c.ending.insert(pid);
    return true;
}

bool isWebAddress(const std::string& address) {
    const std::string lower = rt::lcase(address);  // same byte length, so offsets carry over
    size_t hostStart = 0;
    if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else
        return false;
    if (hostStart >= address.size() || address[hostStart] == '/') return false;
    return std::none_of(address.begin(), address.end(),
                        [](unsigned char ch) { return ch <= ' ' || ch == 0x7f; });
}

bool openUrl(const std::string& address) {
    if (!isWebAddress(address)) return false;
    try {
        run("xdg-open", {address});
        return true;
    } catch (const rt::Error&) {
        return false;
    }
}

void setRunHook(RunHook hook) {
    Children& c = children();
    std::lock_guard guard(c.lock);
    c.hook = std::move(hook);
    if (!c.hook) reapEnded(c);
}

}  // namespace sys
