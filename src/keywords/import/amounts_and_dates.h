// The forms in which an update takes amounts, dates and codes. The checks and the rules read a
// number, a date or a code from the start of a text and pass over whatever follows, so a text of
// another form would be stored and read as something else: the update refuses it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "keywords/import/value_format.h"

namespace kvw1z {

// An optional sign, digits, and a point with decimals (1234, -5, 60000.50, .05), with white space
// around it. Carets and question marks may follow (5^, 1200?), and a question mark may stand
// alone. The whole part may stand in groups of three digits parted by single blanks, as in
// 1 234 567, which mean nothing else; they are joined. Nothing for any other text.
std::optional<std::string> PlainNumber(std::string_view text);

// The code of a text that is a number, which carets and question marks may follow as they may any
// code of a list. Nothing for any other text.
std::optional<int> MarkedCode(std::string_view text);

// Why the stored form of an entry cannot stand for what was sent: an amount or a number that is not
// a plain number, a date that is not dd-mm-yyyy, a code that is not a number, or a code too long
// for its field of the header. Empty when it can.
std::string WhyNotStored(int kwIndex, const ValueTexts& stored);

}  // namespace kvw1z
