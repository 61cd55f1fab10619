#include "core/stat_order.h"

#include "core/stat_headings.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/files/paths.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"

namespace {

constexpr const char* StatOrderFile = "STATORD.INF";
// A file of exactly 62 lines comes from an older release with fewer columns; the new ones
// follow in their own order.
constexpr int OlderReleaseEnd = 63;

void closeQuietly(int n) {
    rt::ResumeNext()([n] { files::close(n); });
}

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
    order.fill(0);
    for (int p = 1; p <= StatColumnLast; ++p) {
        try {
            order[static_cast<size_t>(p)] = rt::cint(rt::val(files::lineInput(n)));
        } catch (const rt::Error&) {
            rt::recordCurrentError();
            closeQuietly(n);
            return {false, p};
        }
    }
    closeQuietly(n);
    return {true, 0};
}

void LoadStatOrder() {
    StatOrderTable& order = stats().StatOrder;
    const StatOrderRead read = readStatOrderFile(statOrderFilePath(false), order);
    if (read.complete) return;
    const int q = read.stoppedAt;
    if (q == OlderReleaseEnd || q >= 65) {
        defaultStatOrder(order, q);
        return;
    }
    rt::ResumeNext()([] {
        forms::msgBox(
            "ZarvoStats has detected a problem with your stat order file statorder.inf.  To repair this file "
            "use TABLE> SET STAT ORDER then press RESET.  You can then re customize your stat order.",
            forms::vbOKOnly);
    });
    order[0] = 0;
    defaultStatOrder(order);
}

void SaveStatOrder() {
    StatState& s = stats();
    const std::int16_t onEntry = s.StatOrderChanged;
    if (onEntry == 1) {
        const int answer =
            forms::msgBox("Do you want to make the changes you made to the stat order permanent?",
                          forms::vbYesNo, "Save Stat Order");
        bool saved = true;
        // The new order replaces the file whole or not at all, so a failed write loses nothing.
        if (answer == forms::vbYes)
            saved = rt::ResumeNext()(
                [&] { files::writeFileAtomic(statOrderFilePath(true), statOrderFileText(s.StatOrder)); });
        if (saved) s.StatOrderChanged = 2;
    }
    if (onEntry != 0) return;
    const StatOrderRead read = readStatOrderFile(statOrderFilePath(true), s.StatOrder);
    if (read.complete) {
        s.StatOrderChanged = 2;
        return;
    }
    s.StatOrder[0] = 0;
    defaultStatOrder(s.StatOrder, read.stoppedAt == OlderReleaseEnd ? OlderReleaseEnd : 1);
}
