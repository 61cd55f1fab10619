#include "reports/frmcombinations.h"

FrmCombinations::FrmCombinations() : Form(Name) { setVisible(false); }
