#pragma once
// Program-wide efficiency weights and divide options, kept by frmMVP and read by the metrics.
// Plain data: nothing here raises.
#include <array>
#include <string>

// Settings file of the weights, opened by its bare name (the current folder, normally DataDir).
inline constexpr const char* MvpWeightsFile = "mvp.dat";

struct MvpState {
    // Weight of stat column i in the efficiency sum, 0 to 62; entry 0 holds no weight.
    std::array<double, 63> MvpWeights{};
    // An option is on only when its text is exactly "True"; empty at start.
    std::string EffDivideByMin;
    std::string EffDivideByGames;
};

MvpState& mvp();

// True when a divide option text switches the option on.
inline bool mvpOptionOn(const std::string& option) { return option == "True"; }
