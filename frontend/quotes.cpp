/*
 * Holds the intro's quotations and draws the one the title screen has picked. The title screen
 * owns the choice, the height and the opacity; the table adds fixed left edges and line offsets,
 * so moving or fading a quotation shifts its lines and attribution together.
 */
#include "frontend/quotes.h"

#include <iterator>

#include "frontend/title_screen.h"
#include "runtime/color.h"

namespace zeppik {

namespace {

// Real words, with the person who said or wrote them. Every slot but the formula's opens
// and closes with a double quotation mark, and every attribution starts with a hyphen.
const Quotation kQuotations[] = {
    // 0: four lines
    {{{130, 0, "\"We choose to go to the Moon"},
      {150, 50, "in this decade and do the other things,"},
      {150, 100, "not because they are easy,"},
      {150, 150, "but because they are hard.\""}},
     {900, 200, "-John F. Kennedy"}},
    // 1
    {{{130, 0, "\"Earth is the cradle of humanity,"},
      {150, 50, "but one cannot live in a cradle forever.\""}},
     {900, 120, "-Konstantin Tsiolkovsky"}},
    // 2: one line
    {{{430, 0, "\"Magnificent desolation.\""}}, {630, 50, "-Buzz Aldrin"}},
    // 3
    {{{110, 0, "\"Space is big. Really big. You just won't believe"},
      {130, 50, "how vastly, hugely, mind-bogglingly big it is.\""}},
     {900, 100, "-Douglas Adams"}},
    // 4
    {{{130, 0, "\"That's one small step for man,"}, {150, 50, "one giant leap for mankind.\""}},
     {900, 100, "-Neil Armstrong"}},
    // 5
    {{{130, 0, "\"The Earth is a very small stage"}, {150, 50, "in a vast cosmic arena.\""}},
     {800, 100, "-Carl Sagan"}},
    // 6: the formula, without quotation marks
    {{{430, 0, "E = mc\xC2\xB2"}}, {630, 50, "-Albert Einstein"}},
    // 7
    {{{130, 0, "\"Houston, Tranquility Base here."}, {150, 50, "The Eagle has landed.\""}},
     {900, 100, "-Neil Armstrong"}},
    // 8: the formula again
    {{{430, 0, "E = mc\xC2\xB2"}}, {630, 50, "-Albert Einstein"}},
    // 9
    {{{130, 0, "\"The cosmos is within us."}, {150, 50, "We are made of star-stuff.\""}},
     {900, 100, "-Carl Sagan"}},
    // 10
    {{{130, 0, "\"Space: the final frontier."},
      {150, 50, "These are the voyages of the starship Enterprise.\""}},
     {900, 100, "-Star Trek"}},
};
// Ties the table's length to the slot count: adding a quotation means raising kQuoteSlots too, and
// the last slot stays empty.
static_assert(std::size(kQuotations) == kQuoteSlots - 1, "the quotations kQuotations need one for every slot but the last");

}  // namespace

// The pointer leads into the static table, so the caller must not free it and may keep it. The
// range test covers negative slots as well as the empty one, 11.
const Quotation* quotation(int slot) {
    constexpr int filled = int(std::size(kQuotations));
    return slot >= 0 && slot < filled ? &kQuotations[slot] : nullptr;
}

void Quotes(const TitleScreen& title, rt::Canvas& canvas) {
    if (title.pressanykey != 1) return;
    const Quotation* q = quotation(title.quote);
    // The empty slot draws nothing, neither lines nor attribution.
    if (!q) return;
    // With `quotey` at 100, slot 0 puts its four lines at 100, 150, 200 and 250 and its
    // attribution at 300.
    const double top = title.quotey, alpha = title.quotealpha;
    for (const Quotation::Line& line : q->lines)
        canvas.text("fnt_Quote", line.text, line.x, top + line.dy, rt::kWhite, alpha, rt::HAlign::Left);
    // The attribution has its own offset, which must grow with the number of lines above it; it is
    // not worked out from them.
    const Quotation::Line& source = q->attribution;
    canvas.text("fnt_Attribution", source.text, source.x, top + source.dy, rt::kWhite, alpha,
                rt::HAlign::Left);
}

}  // namespace zeppik
