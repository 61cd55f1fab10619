#include "team/frmpresub.h"

#include "game/frmgames.h"

namespace {

constexpr int BarSlots = 10;
constexpr int SlotHeight = 285;
constexpr int ColumnWidth = 2400;
constexpr int HomeSortButton = 4;
constexpr int VisitorSortButton = 5;

}  // namespace

FrmPreSub::FrmPreSub() : forms::Form(Name) {
    setCaption("Scorer's Table");
    setVisible(false);
    move(0, 0, 2 * ColumnWidth + 240, (BarSlots + 2) * SlotHeight + 600);
    for (int slot = 1; slot <= BarSlots; ++slot) {
        lblCustom.create(slot).move(60, slot * SlotHeight, ColumnWidth, SlotHeight);
        lblVisitor.create(slot).move(ColumnWidth + 120, slot * SlotHeight, ColumnWidth, SlotHeight);
    }
    const int buttonTop = (BarSlots + 1) * SlotHeight;
    cmdClose.create(HomeSortButton).move(60, buttonTop, 900, SlotHeight);
    cmdClose.create(VisitorSortButton).move(ColumnWidth + 120, buttonTop, 900, SlotHeight);
    for (int button : {HomeSortButton, VisitorSortButton})
        cmdClose[button].setCaption("Sort");
    FORMS_ON_FORM(Load);
}

void FrmPreSub::Form_Load() { frmGames->cmdSub.setTag("presub"); }
