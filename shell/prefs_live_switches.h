#pragma once
// The live setting switch: what changes at once when a box of chkLiveSettings changes its value.

// The boxes of chkLiveSettings that switches and scoring modes read or set, by index.
enum LiveSetting {
    TabletModeSetting = 0,
    LeftRightMouseSetting = 2,
    LargeEventsSetting = 3,
    PlayerPhotosSetting = 4,
    SeparateTurnoversSetting = 6,
    DefensivePointsHomeSetting = 8,
    DefensivePointsOpponentSetting = 9,
    PlayListSetting = 10,
    AutoCompleteSetting = 11,
    CollegeLineSetting = 16,
    UncontestedShotsSetting = 17,
    GameFactorsGridSetting = 26,
    PlayerPointsSelectSetting = 28,
    MaximumShotChartSetting = 29,
    BottomButtonsSetting = 31,
    SilhouetteSetting = 33,
    ReboundPercentSetting = 35,
    PointGuardsSetting = 37,
    NetRatingSetting = 46,
    WebcastSetting = 47,
    CheckInBarSetting = 48,
    BoldFontSetting = 49,
    BenchPlayersSetting = 56,
    ExtraLargeXOSetting = 57,
    LargeXOSetting = 58,
    PopUpNewGamesSetting = 60,
    FourPointSetting = 61,
    FreeThrowPointsSetting = 63,
    TwoAndOneSetting = 73,
    PlayByPlaySetting = 74,
    SubEventsSetting = 75,
    TwoFilesSetting = 76,
    OutputShotsSetting = 77,
    ChartlessSetting = 79,
    NoMissSetting = 84,
    PointsPerPossessionSetting = 88,
    QuarterFoulsSetting = 94,
};

// Runs after every change of chkLiveSettings(index), whoever makes it. A box that is not visible
// acts only for the play list (10) and uncontested shots (17). Every step goes on after a failing
// one; nothing is reported to the caller.
void ApplyLiveSetting(int index);

// Rebuilds the game window's plays breakdown grid while its plays panel is visible and shows
// plays (its heading reads neither "Players" nor "Metrics").
void RefreshPlayCountGrid();
