#include "shell/prefs_rule_switches.h"

void RuleSwitch(int /*index*/) {}

void QuarterFoulsQuestion() {}
