#pragma once
// The score widget's player line and time-out display after a recorded event. Every step runs
// on its own under continue-on-error; nothing is raised. Callers call it only while the widget
// is open (ScoreWidgetOpen = 1).
#include <string>

struct WidgetLineSettings {
    bool stats = false;    // " Stats": show the scorer's line
    std::string holdTime;  // seconds the line stays up; 0 or no number: no timed hold
};

// The settings as the preferences window holds them; " Stats" that cannot be read is off.
WidgetLineSettings readWidgetLineSettings();

void showWidgetPlayerLine(const std::string& source, const std::string& eventText, int points,
                          const WidgetLineSettings& settings);

// source: the event's team ("Clock" from the clock button); points: 0 to 4.
void ShowWidgetPlayerLine(const std::string& source, const std::string& eventText, int points);
