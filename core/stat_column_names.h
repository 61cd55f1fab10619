#pragma once
// The stat columns by name, so that code and test rows say which figure they mean (S[FGA], not
// S[21]). The names follow the default abbreviations; a rate column (per game or per minutes, as
// the report options choose) ends in _RATE. Column 0 is never used; 77 and 78 are spares.

enum StatColumnName : int {
    MINS = 1,    // minutes played
    PRD,         // periods
    PF,          // personal fouls
    FGA2,        // 2-point attempts
    FGM2,        // 2-point made
    FGA3,        // 3-point attempts
    FGM3,        // 3-point made
    FTA,         // free throw attempts
    FTM,         // free throws made
    AST,         // assists
    OREB,        // offensive rebounds
    DREB,        // defensive rebounds
    DISQ,        // disqualified
    FG2_PCT,     // 2-point %
    FG3_PCT,     // 3-point %
    FT_PCT,      // free throw %
    PTS,         // total points
    PTS_RATE,    // points per game or per minutes
    MIN_RATE,    // minutes per game or per minutes
    RECENT_AVG,  // points average of the recent games
    FGA,         // field goal attempts
    FGM,         // field goals made
    FG_PCT,      // field goal %
    OREB_PCT,    // offensive rebounds of those available
    REB,         // total rebounds
    HI,          // high game
    AST_RATE,    // assists per game or per minutes
    PLUS_MINUS,  // +/- points
    AST_TO,      // assists per turnover
    EFF,         // efficiency
    GS,          // games started
    DE,          // defensive effort
    LSS,         // last second shots
    ORA,         // offensive rebounds available
    DRA,         // defensive rebounds available
    AST3,        // assists for threes
    UNA2,        // unassisted 2-point made
    UNA3,        // unassisted 3-point made
    EPOS,        // team possessions (estimated or actual)
    IPOS,        // individual possessions
    TS_PCT,      // true shooting %
    USER1,       // user-defined columns 42 to 45
    USER2,
    USER3,
    USER4,
    TRAV,     // traveling
    STOLEN,   // stolen from
    DD,       // double dribble
    OF,       // offensive fouls
    BP,       // bad passes
    TO_RATE,  // turnovers per game or per minutes
    TO,       // total turnovers
    STL,      // steals
    TK,       // charges drawn
    BLK,      // blocked shots
    DPTS,     // defensive points given up
    USER5,    // user-defined columns 57 to 59
    USER6,
    USER7,
    GP,        // games
    REB_RATE,  // rebounds per game or per minutes
    USG,       // usage rate
    STL_RATE,  // steals per game or per minutes
    EFF_MIN,   // efficiency per minute
    BLK_RATE,  // blocks per game or per minutes
    EFF_RATE,  // efficiency per game or per minutes
    PF_RATE,   // fouls per game or per minutes
    EFG_PCT,   // effective field goal %
    PPP,       // points per possession (iQ with actual possessions)
    NET,       // normalized efficiency total
    AST_PCT,   // assists per individual possession
    TO_PCT,    // turnovers per individual possession
    FTM_FGA,   // free throws made per field goal attempt (4-point % in four-point mode)
    DPTS_MIN,  // defensive points given up per minute
    DREB_PCT,  // defensive rebounds of those available
    TEAM_PTS,  // team points
};
