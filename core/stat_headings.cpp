#include "core/stat_headings.h"

#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/files/paths.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"

namespace {

// The file exists and can be opened for reading.
bool canRead(const std::string& path) {
    try {
        const int n = files::freeFile();
        files::open(path, files::Mode::Input, n);
        files::close(n);
        return true;
    } catch (const rt::Error&) {
        rt::recordCurrentError();
        return false;
    }
}

// Left as it stands when the folder refuses the file: nothing more is asked.
void writeDefaults(const StatDefsTable& defs, const std::string& path) {
    rt::ResumeNext()([&] { files::writeFileAtomic(path, headingsFileText(defs)); });
}

}  // namespace

bool namesDefaultProgramFolder(const std::string& folder) {
    return rt::ucase(files::withTrailingSlash(files::mapPath(folder))) ==
           rt::ucase(files::withTrailingSlash(files::mapPath("C:\\RIDAZI")));
}

void normalizeProgramDir() {
    std::string& dir = stats().ProgramDir;
    const std::string windowsForm = rt::ucase(dir);
    if (dir.empty())
        dir = files::defaultProgramDir();
    else if (windowsForm == "C:\\RIDAZI" || windowsForm == "C:\\RIDAZI\\")
        dir = files::withTrailingSlash(files::resolve(files::mapPath(dir)));
}

std::string headingsFilePath() { return files::withTrailingSlash(stats().ProgramDir) + "headings.inf"; }

std::string headingsFileText(const StatDefsTable& defs) {
    std::string text;
    for (int c = 1; c <= StatColumnLast; ++c)
        text += defs(c, StatAbbreviation) + "," + defs(c, StatDescription) + "\r\n";
    return text;
}

void applyHeadingLine(StatDefsTable& defs, int column, std::string_view line) {
    const std::string trimmed = rt::trim(line);
    int comma = rt::instr(trimmed, ",");
    if (comma == 0) comma = rt::len(trimmed) + 1;
    defs(column, StatAbbreviation) = rt::trim(rt::left(trimmed, comma - 1));
    defs(column, StatDescription) = rt::trim(rt::mid(trimmed, comma + 1));
}

int readHeadingLines(StatDefsTable& defs, const std::function<std::optional<std::string>()>& nextLine) {
    for (int c = 1; c <= StatColumnLast; ++c) {
        std::optional<std::string> line;
        try {
            line = nextLine();
        } catch (const rt::Error&) {
            rt::recordCurrentError();
            return c;
        }
        applyHeadingLine(defs, c, line ? *line : ",");
    }
    return 0;
}

HeadingsOutcome applyHeadingsFile(StatDefsTable& defs, bool customHeadings) {
    const std::string path = headingsFilePath();
    if (!canRead(path)) {
        writeDefaults(defs, path);
        return HeadingsOutcome::Done;
    }
    if (!customHeadings) return HeadingsOutcome::Done;

    int n = 0;
    try {
        n = files::freeFile();
        files::open(path, files::Mode::Input, n);
    } catch (const rt::Error&) {
        rt::recordCurrentError();
        writeDefaults(defs, path);
        return HeadingsOutcome::Done;
    }
    const int failedAt = readHeadingLines(defs, [n]() -> std::optional<std::string> {
        if (files::eof(n)) return std::nullopt;
        return files::lineInput(n);
    });
    rt::ResumeNext()([n] { files::close(n); });
    if (failedAt == 0) return HeadingsOutcome::Done;
    if (failedAt == 1) {
        writeDefaults(defs, path);
        return HeadingsOutcome::Done;
    }
    return HeadingsOutcome::Broken;
}
