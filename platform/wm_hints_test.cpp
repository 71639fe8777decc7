// The Motif hints a form's window carries.
#include "platform/wm_hints.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

// One row of the table: the offer going in and the two words expected out. The form text only
// labels a failure.
struct OfferCase {
  const char* form;
  WindowOffer offer;
  unsigned long functions;
  unsigned long decorations;
};

// Functions: move 4, minimise 8, maximise 16, close 32. Decorations:
// border 2, title 8, window menu 16, minimise 32, maximise 64.
TEST(WmHints, EachFormOffersOnlyWhatItHas) {
  // Offers list decorated, movable, closable, minimisable, maximisable in that order. The second
  // row has no decorations yet keeps close (32), which pins the two words as independent.
  const OfferCase cases[] = {
      {"base main window: fixed, closes through its exit", {true, false, true, false, false}, 32, 2 | 8 | 16},
      {"themed main window: no border", {false, false, true, false, false}, 32, 0},
      {"start-up window: no control box", {true, true, false, false, false}, 4, 2 | 8},
      {"confirmation window, chooser, viewer", {true, false, false, false, false}, 0, 2 | 8},
      {"message box with OK", {true, true, true, false, false}, 4 | 32, 2 | 8 | 16},
      {"a form with both buttons", {true, true, true, true, true}, 4 | 8 | 16 | 32, 2 | 8 | 16 | 32 | 64},
  };
  for (const OfferCase& c : cases) {
    MotifHints hints = MotifHintsFor(c.offer);
    // 3 is functions (1) plus decorations (2), expected even in rows where a word is 0.
    EXPECT_EQ(hints.flags, 3u) << c.form;
    EXPECT_EQ(hints.functions, c.functions) << c.form;
    EXPECT_EQ(hints.decorations, c.decorations) << c.form;
  }
}

}  // namespace
}  // namespace plat
