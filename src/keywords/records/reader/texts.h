// The texts of stored records: a value, perhaps a companion, perhaps annotations.
#pragma once

#include <string>
#include <string_view>

namespace kvw1z {

// Up to the end of the first word.
std::string FirstWord(std::string_view text);
// Up to where the companion starts: the blanks behind the value stay.
std::string CutAtCompanion(std::string_view text);

// A blank and the code follow the whole text.
std::string WithCodeBehind(std::string_view text, int code);
// The text ends behind the new companion, which follows a blank. What stood there is gone.
std::string WithCompanion(std::string_view text, std::string_view companion);

// The word goes between the value and whatever follows it, of which 63 bytes are kept.
std::string InsertCompanionWord(std::string_view text, std::string_view word);
// The value and the annotations remain.
std::string DropCompanion(std::string_view text);

}  // namespace kvw1z
