/*
 * Draws the word and its dots as separate texts, so each dot keeps its own fixed x.
 */
#include "base/title_word.h"

#include "runtime/color.h"

namespace zeppik {

void drawTitleWord(rt::Canvas& canvas, double alpha) {
    canvas.text("fnt_Brennix", "Zeppik", 400, 90, rt::kWhite, alpha, rt::HAlign::Left);
    for (double x : {500.0, 590.0, 740.0})
        canvas.text("fnt_Dot", ".", x, 170, rt::kWhite, alpha, rt::HAlign::Left);
}

}  // namespace zeppik
