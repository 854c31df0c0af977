#pragma once
#include <string>
#include <vector>

#include "runtime/canvas.h"

namespace zeppik {

class TitleScreen;

// One quotation of the title screen's intro: its lines, each with its own point, and the
// attribution line beneath them (fnt_Quote for the lines, fnt_Attribution for the source).
struct Quotation {
    struct Line {
        double x, dy;  // left edge, and offset below the first line's top
        std::string text;
    };
    std::vector<Line> lines;
    Line attribution;
};

inline constexpr int kQuoteSlots = 12;  // slot 11 holds nothing

// The quotation of a slot, or nullptr for slot 11 and any slot outside 0 to 11.
const Quotation* quotation(int slot);

// Quotes: draws the slot of the title screen's `quote` at its `quotey` and `quotealpha`
// while the intro runs, and nothing otherwise.
void Quotes(const TitleScreen& title, rt::Canvas& canvas);

}  // namespace zeppik
