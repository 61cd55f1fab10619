#pragma once
// The report runs' handling of the display order file: LoadStatOrder warns about a damaged file,
// SaveStatOrder asks before making a moved order permanent. Neither raises.

void LoadStatOrder();
void SaveStatOrder();
