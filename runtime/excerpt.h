#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// The text whole with every byte outside printable ASCII written as an escape (\0, \t, \r,
// \n, \xNN) and a backslash doubled, so that a message naming it stays one line and says
// exactly which bytes it held. Messages print file paths this way.
std::string escaped(std::string_view text);

// What a message quotes of the text it rejects: in single quotes, at most `limit` bytes
// of it (then "..."), escaped as above, so a message stays one short, readable line
// whatever the text held.
std::string excerpt(std::string_view text, std::size_t limit = 40);

}  // namespace rt
