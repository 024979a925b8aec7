// The rows of 241, and the details that 27664 and 246 link to them. The rules begin in 2018.
#include <algorithm>

#include "checks/base/vocabulary.h"
#include "checks/shared/status_settings.h"
#include "checks/t2/chk_t2.h"
#include "sdk/text/words.h"

namespace kvw1z {
namespace {

constexpr int kFirstYear = 2018;

// In a row of 241 with that code, the first value of `linkingKw` has that code of 27804.
bool HasLinked27804(int rowCode, int linkingKw, int code) {
  return std::ranges::any_of(ValuesWithCode(241, rowCode), [&](const KwDataItem& head) {
    const KwDataItem* owner = Row(head).First(linkingKw);
    return owner && Instance(*owner).HasCode(27804, code);
  });
}

bool IsExemptFromStatus() {
  return KwHasCode(241, {3, 6}) || (g_TaxYear >= 2019 && KwHasValue(27424));
}

bool LacksStatusForSettings() {
  return !KwHasCode(kw::ReturnStatus, 58) && !KwHasCode(241, 2) && !HasLinked27804(1, 27664, 2) &&
         DoSettingsCallForStatus('4');
}

// Once a row has code 1 of 27804, code 1 of 241 needs status 58, and code 2 needs status 59.
bool LacksStatusForRows() {
  const auto lacks = [](int code, int status) {
    return KwHasCode(241, code) && !KwHasCode(kw::ReturnStatus, status);
  };
  return (lacks(1, 58) || lacks(2, 59)) &&
         (HasLinked27804(1, 27664, 1) || HasLinked27804(2, 246, 1));
}

void RequireAnyLinked(Chk& chk, const KwDataItem& owner, std::initializer_list<int> kwNos,
                      int message) {
  if (!Instance(owner).HasAny(kwNos)) chk.PostNode(kWarning6, owner, message);
}

void RequireDetails(Chk& chk, const KwDataItem& owner) {
  RequireAnyLinked(chk, owner, {28311, 27805, 27803}, 783);
}

// Code 4 needs its details, and 27265 too when its 27804 is 1.
void CheckDetails27664(Chk& chk) {
  for (const KwDataItem& owner : ValuesWithCode(27664, 4)) {
    RequireDetails(chk, owner);
    if (Instance(owner).Code(27804) == 1) chk.RequireInInstance(kWarning6, owner, 27265);
  }
}

// Code 2 needs its details. From 2024 so does code 1, and 28311 no longer counts.
void CheckDetails246(Chk& chk) {
  if (g_TaxYear < 2024)
    for (const KwDataItem& owner : ValuesWithCode(246, 2)) RequireDetails(chk, owner);
  else
    for (const KwDataItem& owner : ValuesWithCode(246, {1, 2}))
      RequireAnyLinked(chk, owner, {27805, 27803}, 63000);
}

// What follows the first word, if anything does, has four characters or more.
bool IsValid27808(std::string_view text) {
  const std::string_view rest = SkipWord(text);
  return rest.empty() || rest.size() >= 4;
}

// It begins with exactly seven letters and digits, has no '|', and is at most 78 characters long.
bool IsValid27805(std::string_view text) {
  return std::ranges::find_if_not(text, IsLetterOrDigit) - text.begin() == 7 &&
         text.find('|') == std::string_view::npos && text.size() <= 78;
}

}  // namespace

void ChkT2::CheckRows27664() {
  if (g_TaxYear < kFirstYear || IsExemptFromStatus()) return;
  if (LacksStatusForRows() || LacksStatusForSettings()) PostKw(kWarning2, 241, 229);
}

void ChkT2::CheckRows27803() {
  if (g_TaxYear < kFirstYear) return;
  CheckDetails27664(*this);
  CheckDetails246(*this);
  CheckEach(kError5, 27808, 784, IsValid27808);
  CheckEach(kError5, 27805, 785, IsValid27805);
}

}  // namespace kvw1z
