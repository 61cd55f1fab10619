#pragma once
// Program-wide values of the game window's live webcast driver.

struct WebcastState {
    // Event rows of the plays list already sent; 0 makes the next webcast send the whole list again.
    int PlaysPosted = 0;
};
WebcastState& webcast();
