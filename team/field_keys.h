#pragma once
// The key filter of the player fields and the team header boxes: the roster file's separators
// "|" and "~" never get typed into a field. Never raises.

// Sets keyAscii to 0 (the key is dropped) for "|" and "~"; leaves every other key alone.
inline void FilterFieldKey(int& keyAscii) {
    if (keyAscii == '|' || keyAscii == '~') keyAscii = 0;
}
