#include "core/mvp_file.h"

#include "platform/files/file_table.h"
#include "platform/rt/error.h"

#include <utility>

namespace {

// Preset texts by stat column: "Tendex", "ABCD", "Novarel"; defensive marks the four Novarel
// weights that the scoring console keeps at "0".
struct PresetRow {
    int column;
    const char* tendex;
    const char* abcd;
    const char* novarel;
    bool defensive;
};
constexpr PresetRow PresetRows[] = {
    {4, "-1", "-1", "-1", false}, {5, "2", "4", "2", false},     {6, "-1", "-1", "-.75", false},
    {7, "3", "5", "3", false},    {8, "-1", "-1", "-.5", false}, {9, "1", "1", "1", false},
    {10, "1", "2", "1", false},   {11, "1", "2", "1", false},    {12, "1", "1.5", "1", false},
    {32, "0", "0", "1", true},    {43, "0", "0", ".5", true},    {52, "-1", "-2", "-1", false},
    {53, "1", "1.5", "1", false}, {54, "0", "0", "1.5", true},   {55, "1", "2", "1", false},
    {56, "0", "0", "-.5", true},
};

}  // namespace

std::array<std::string, MvpWeightCount + 1> mvpPreset(MvpPreset preset, bool consoleActive) {
    std::array<std::string, MvpWeightCount + 1> texts;
    texts.fill("0");
    texts[0].clear();
    for (const PresetRow& row : PresetRows) {
        if (preset == MvpPreset::Novarel && row.defensive && consoleActive) continue;
        texts[static_cast<std::size_t>(row.column)] = preset == MvpPreset::Abcd      ? row.abcd
                                                      : preset == MvpPreset::Novarel ? row.novarel
                                                                                     : row.tendex;
    }
    return texts;
}

std::optional<MvpFile> readMvpFile() {
    const int f = files::freeFile();
    MvpFile file;
    try {
        files::open(MvpWeightsFile, files::Mode::Input, f);
        for (int i = 1; i <= MvpWeightCount; ++i) {
            std::string line = files::lineInput(f);  // raises 62 past the end: a short file
            file.weights[static_cast<std::size_t>(i)] = line.empty() ? "0" : std::move(line);
        }
        if (!files::eof(f)) file.divideByMinutes = files::lineInput(f);
        if (!files::eof(f)) file.divideByGames = files::lineInput(f);
        files::close(f);
    } catch (const rt::Error&) {
        rt::recordCurrentError();
        files::close(f);
        return std::nullopt;
    }
    return file;
}

std::string mvpFileText(const std::array<std::string, MvpWeightCount + 1>& weights,
                        std::string_view divideByMinutes, std::string_view divideByGames) {
    std::string text;
    for (int i = 1; i <= MvpWeightCount; ++i)
        text += weights[static_cast<std::size_t>(i)] + "\r\n";
    text.append(divideByMinutes).append("\r\n");
    text.append(divideByGames).append("\r\n");
    return text;
}
