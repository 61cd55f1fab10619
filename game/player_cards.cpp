#include "game/player_cards.h"

#include "game/frmgames.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "shell/frmprefs.h"

namespace {

// The elements of card k (1 to 5) of a side: 0 home (pctStats 6), 1 visitor (pctStats 7).
struct Card {
    forms::Label& name;
    forms::Image& photo;
    forms::Label& ptsHead;
    forms::Label& ptsVal;
    forms::Label& foulHead;
    forms::Label& foulVal;
    forms::Label& plusHead;
    forms::Label& plusVal;
    forms::Label& runHead;
    forms::Label& runVal;
    forms::Label& dptsVal;
    forms::Label& rebHead;
    forms::Label& reb1;
    forms::Label& reb2;
};

Card card(FrmGames& g, int side, int k) {
    const int zero = k - 1 + 5 * side;
    const int one = k + 5 * side;
    const int reb = k + 9 + 5 * side;
    return Card{g.lblName[one],    side == 0 ? g.PhotoHome[k] : g.PhotoVisitor[k],
                g.lblPicPts[zero], g.lblPts[zero],
                g.lblPicHead[one], g.lblFoul[zero],
                g.lblPicplus[one], g.lblCombo[zero],
                g.lblPicrun[one],  g.lblRun[zero],
                g.lblDPts[zero],   g.lblPicPts[reb],
                g.lblPts[reb],     g.lblPts[reb + 10]};
}

int right(const forms::Control& c) { return c.left() + c.width(); }

enum class Arrangement { Wide, Medium, Narrow };

class Layout {
public:
    Layout(FrmGames& games, const CardOptions& options) : g_(games), o_(options) {}

    void run() {
        step([&] { w6_ = g_.pctStats[6].width(); });
        step([&] { w7_ = g_.pctStats[7].width(); });
        if (o_.photos)
            photosOn();
        else
            photosOff();
        const Arrangement a = !o_.rebounds && !o_.photos ? Arrangement::Wide
                              : !o_.plusMinus && !o_.run ? Arrangement::Medium
                                                         : Arrangement::Narrow;
        for (int side = 0; side < 2; ++side)
            for (int k = 1; k <= 5; ++k)
                step([&] { arrange(a, side, k); });
    }

private:
    template <class F>
    void step(F&& f) {
        resume_(std::forward<F>(f));
    }
    Card at(int side, int k) { return card(g_, side, k); }

    void photosOn() {
        for (int k = 1; k <= 5; ++k) {
            step([&] { g_.PhotoHome[k].setVisible(true); });
            step([&] { g_.PhotoVisitor[k].setVisible(true); });
            step([&] {
                const int w = g_.PhotoHome[1].left();
                if (w > 0) g_.lblName[k].setWidth(w);
            });
            step([&] {
                const forms::Image& photo1 = g_.PhotoVisitor[1];
                const int w = w7_ - photo1.width() - photo1.left() - 30;
                if (w > 0) g_.lblName[k + 5].setWidth(w);
            });
            step([&] { g_.lblName[k + 5].setLeft(right(g_.PhotoVisitor[1]) + 10); });
        }
        showRebounds(false);
        for (int k = 1; k <= 5; ++k) {
            step([&] { placeRebounds(0, k); });
            step([&] { placeRebounds(1, k); });
        }
        for (int k = 1; k <= 5; ++k) {
            step([&] {
                Card c = at(1, k);
                const int column = right(at(1, 1).foulHead);
                step([&] { c.foulVal.setLeft(column); });
                step([&] { c.plusVal.setLeft(column); });
                step([&] { c.runVal.setLeft(column); });
                step([&] { c.dptsVal.setLeft(w7_ - c.dptsVal.width() - 70); });
            });
        }
    }

    // The visitor panel's width serves both teams here.
    void placeRebounds(int side, int k) {
        Card c = at(side, k);
        const int anchor = right(at(0, 1).foulVal);
        const int rw = w7_ - anchor - 70;
        step([&] { c.reb1.setWidth(rw); });
        step([&] { c.reb2.setWidth(rw); });
        step([&] { c.rebHead.setWidth(rw + 50); });
        step([&] { c.rebHead.setLeft(side == 0 ? anchor : 10); });
        step([&] { c.reb1.setLeft(c.rebHead.left() + 30); });
        step([&] { c.reb2.setLeft(c.rebHead.left() + 30); });
        if (side == 1) {
            step([&] { c.foulHead.setLeft(right(c.rebHead)); });
            step([&] { c.plusHead.setLeft(right(c.rebHead)); });
            step([&] { c.runHead.setLeft(right(c.rebHead)); });
        }
    }

    void photosOff() {
        for (int k = 1; k <= 5; ++k) {
            step([&] { g_.PhotoHome[k].setVisible(false); });
            step([&] { g_.PhotoVisitor[k].setVisible(false); });
            step([&] { g_.lblName[k].setWidth(w6_ - 20); });
            step([&] { g_.lblName[k + 5].setWidth(w7_ - 80); });
            step([&] { g_.lblName[k + 5].setLeft(20); });
        }
        if (o_.rebounds) showRebounds(true);
    }

    void showRebounds(bool on) {
        for (int side = 0; side < 2; ++side)
            for (int k = 1; k <= 5; ++k) {
                step([&] { at(side, k).rebHead.setVisible(on); });
                step([&] { at(side, k).reb1.setVisible(on); });
                step([&] { at(side, k).reb2.setVisible(on); });
            }
    }

    void arrange(Arrangement a, int side, int k) {
        Card c = at(side, k);
        const bool home = side == 0;
        const int panel = home ? w6_ : w7_;
        const double share = a == Arrangement::Wide ? 0.4 : a == Arrangement::Medium ? 0.325 : 0.285;
        step([&] { c.ptsHead.setWidth(rt::clng(share * panel)); });
        step([&] { c.foulHead.setCaption(a == Arrangement::Narrow ? "PF" : "FOULS"); });
        step([&] { c.ptsVal.setWidth(c.ptsHead.width()); });
        if (!home) {
            step([&] { c.ptsHead.setLeft(w7_ - c.ptsHead.width() - 15); });
            step([&] { c.ptsVal.setLeft(c.ptsHead.left()); });
        }
        if (a == Arrangement::Narrow) {
            narrow(c, home);
            return;
        }
        if (a == Arrangement::Wide) {
            step([&] { c.foulHead.setLeft(home ? c.ptsHead.width() : 15); });
            step([&] {
                c.foulHead.setWidth(home ? right(c.photo) - c.foulHead.left() : w7_ - c.ptsHead.width());
            });
        } else {
            step([&] { c.foulHead.setLeft(home ? right(c.ptsHead) : right(at(1, 1).photo)); });
            step([&] {
                c.foulHead.setWidth(home ? at(0, 1).photo.left() - c.foulHead.left()
                                         : c.ptsHead.left() - c.foulHead.left());
            });
        }
        step([&] { c.foulHead.setHeight(c.ptsHead.height()); });
        step([&] { c.foulVal.setWidth(c.foulHead.width()); });
        step([&] { c.foulVal.setLeft(c.foulHead.left()); });
        step([&] { c.foulVal.setTop(c.plusHead.top()); });
        step([&] { c.foulVal.setFontSize(c.ptsVal.font().size); });
    }

    void narrow(Card& c, bool home) {
        step([&] { c.foulHead.setLeft(home ? c.runHead.left() : right(c.photo)); });
        step([&] { c.foulHead.setWidth(c.plusHead.width()); });
        step([&] { c.foulHead.setHeight(c.foulVal.height()); });
        step([&] { c.foulVal.setLeft(right(c.foulHead)); });
        if (!home) step([&] { c.runVal.setLeft(c.foulVal.left()); });
        step([&] { c.foulVal.setTop(c.foulHead.top()); });
        step([&] { c.foulVal.setWidth(home ? c.plusVal.width() : c.plusHead.width()); });
        step([&] { c.foulVal.setFontSize(c.plusVal.font().size); });
    }

    FrmGames& g_;
    CardOptions o_;
    rt::ResumeNext resume_;
    int w6_ = 0;
    int w7_ = 0;
};

}  // namespace

CardOptions readCardOptions() {
    FrmPrefs& prefs = *frmPrefs;
    auto on = [](const forms::CheckBox& box) { return box.value() == forms::vbChecked; };
    return CardOptions{on(prefs.chkLiveSettings[4]), on(prefs.chkPlayerStats[5]), on(prefs.chkPlayerStats[3]),
                       on(prefs.chkPlayerStats[4])};
}

void layoutPlayerCards(const CardOptions& options) { Layout(*frmGames, options).run(); }

void ShowPlayerCards() { layoutPlayerCards(readCardOptions()); }
