#include "core/stat_order.h"

#include "core/stat_headings.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/files/paths.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"

namespace {

constexpr const char* StatOrderFile = "STATORD.INF";
// A file of exactly 62 lines comes from an older release with fewer columns; the new ones
// follow in their own order.
constexpr int OlderReleaseEnd = 63;

}  // namespace

std::string statOrderFilePath(bool emptyIsDefault) {
    const std::string& dir = stats().ProgramDir;
    if (namesDefaultProgramFolder(dir) || (emptyIsDefault && dir.empty()))
        return files::withTrailingSlash(files::mapPath("c:\\ridazi")) + StatOrderFile;
    return StatOrderFile;
}

std::string statOrderFileText(const StatOrderTable& order) {
    std::string text;
    for (int p = 1; p <= StatColumnLast; ++p)
        text += rt::str(order[static_cast<size_t>(p)]) + " \r\n";
    return text;
}

void defaultStatOrder(StatOrderTable& order, int from) {
    for (int p = from; p <= StatColumnLast; ++p)
        order[static_cast<size_t>(p)] = static_cast<std::int16_t>(p);
}

StatOrderRead readStatOrderFile(const std::string& path, StatOrderTable& order) {
    int n = 0;
    try {
        n = files::freeFile();
        files::open(path, files::Mode::Input, n);
    } catch (const rt::Error&) {
        rt::recordCurrentError();
        return {false, 0};
    }
    files::FileCloser closer(n);
    order.fill(0);
    for (int p = 1; p <= StatColumnLast; ++p) {
        try {
            order[static_cast<size_t>(p)] = rt::cint(rt::val(files::lineInput(n)));
        } catch (const rt::Error&) {
            rt::recordCurrentError();
            return {false, p};
        }
    }
    return {true, 0};
}

bool loadStatOrder() {
    StatOrderTable& order = stats().StatOrder;
    const StatOrderRead read = readStatOrderFile(statOrderFilePath(false), order);
    if (read.complete) return true;
    const int q = read.stoppedAt;
    if (q == OlderReleaseEnd || q >= 65) {
        defaultStatOrder(order, q);
        return true;
    }
    order[0] = 0;
    defaultStatOrder(order);
    return false;
}

void keepStatOrderChanges(bool permanent) {
    StatState& s = stats();
    // The new order replaces the file whole or not at all, so a failed write loses nothing.
    const bool saved = !permanent || rt::ResumeNext()([&] {
        files::writeFileAtomic(statOrderFilePath(true), statOrderFileText(s.StatOrder));
    });
    if (saved) s.StatOrderChanged = 2;
}

void settleStatOrder() {
    StatState& s = stats();
    const StatOrderRead read = readStatOrderFile(statOrderFilePath(true), s.StatOrder);
    if (read.complete) {
        s.StatOrderChanged = 2;
        return;
    }
    s.StatOrder[0] = 0;
    defaultStatOrder(s.StatOrder, read.stoppedAt == OlderReleaseEnd ? OlderReleaseEnd : 1);
}
