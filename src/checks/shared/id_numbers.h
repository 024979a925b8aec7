// Tests of identification numbers, which each return type applies to keywords of its own.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "checks/base/vocabulary.h"

namespace kvw1z {

// A row of a table: in these years, every value of the keyword passes the test.
struct NumberRule {
  int kw;
  bool (*isValid)(std::string_view text);
  ChkPostType type;
  int message;
  Interval years;
};

void CheckNumbers(Chk& chk, std::span<const NumberRule> rules);

// A business number of any program, or "NR" or "PE".
bool IsAnyBusinessNumber(std::string_view text);
bool IsRzAccount(std::string_view text);
// The text begins with nine digits that have their check digit, the first not 0.
bool HasBusinessNumberRoot(std::string_view text);

inline constexpr std::string_view kTenDigitPicture = "1234567890";

// A text of any other form passes.
bool HasCheckDigitIfTenDigits(std::string_view text);

// The business numbers of schedules, from 2000; each keyword has a message of its own.
void CheckScheduleBusinessNumbers(Chk& chk, std::span<const Field> fields);
void CheckBusinessNumbersFrom2021(Chk& chk, std::initializer_list<int> kwNos);

// The program that a ten-digit account number must name, and the message for one that does not.
struct AccountProgram {
  std::string_view code;
  int message;
};

inline constexpr AccountProgram kProgramIc = {"IC", 1119};
inline constexpr AccountProgram kProgramSp = {"SP", 1121};

bool IsIcAccount(std::string_view text);

struct ProgramAccount {
  int kw;
  AccountProgram program;
  Interval years = From(2003);
  ChkPostType type = kWarning6;
};

void CheckProgramAccounts(Chk& chk, std::span<const ProgramAccount> accounts);

// Where the return types differ in what they post for a Quebec enterprise number.
struct QuebecNumberPosts {
  int wrongForm = 1143;
  int wrongThirdDigit = 996;
  ChkPostType typeOfWrongPrefix = kWarning6;
};

void CheckQuebecEntNumbers(Chk& chk, std::initializer_list<int> kwNos,
                           const QuebecNumberPosts& posts = {});

}  // namespace kvw1z
