#pragma once
// The efficiency weights' presets and their settings file mvp.dat (MvpWeightsFile), read and
// written by the efficiency formula editor. readMvpFile raises nothing: a missing or short file
// gives no value.
#include "core/mvp_state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int MvpWeightCount = 62;  // stat columns 1 to 62

// The three weight presets: "Tendex" (the default formula), "ABCD" and "Novarel".
enum class MvpPreset { Tendex, Abcd, Novarel };

// A preset's weight texts for columns 1 to 62 (index 0 unused); consoleActive leaves the four
// defensive weights of "Novarel" at "0".
std::array<std::string, MvpWeightCount + 1> mvpPreset(MvpPreset preset, bool consoleActive);

// mvp.dat as read: the 62 weight texts (empty lines as "0") and the option lines present. No
// value when the file is missing or ends before line 62.
struct MvpFile {
    std::array<std::string, MvpWeightCount + 1> weights;
    std::optional<std::string> divideByMinutes;
    std::optional<std::string> divideByGames;
};
std::optional<MvpFile> readMvpFile();
// The 64 lines, each ended by CR LF.
std::string mvpFileText(const std::array<std::string, MvpWeightCount + 1>& weights,
                        std::string_view divideByMinutes, std::string_view divideByGames);
