#pragma once
// The game rule switches (the 3 on 3 rules) and the quarter fouls question, steps of the live
// setting switch for their boxes.

// chkLiveSettings(61), (63) or (73) changed: confirm, rewrite the user stat definitions and the
// box score headings for the rules now in force.
void RuleSwitch(int index);
// chkLiveSettings(94) changed: offer the five-foul bonus counts.
void QuarterFoulsQuestion();
