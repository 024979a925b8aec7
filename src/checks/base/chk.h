#pragma once

#include <string_view>

#include "keywords/store/diagnostics.h"
#include "keywords/store/scopes.h"

namespace kvw1z {

// How a finding is filed. Errors go to list B, the others to list A; a warning is not raised on a
// marked value, a notice is. Each name ends in the type's number, which also decides the kind.
enum ChkPostType : int {
  kNoPost = 0,
  kError1 = 1,
  kWarning2 = 2,
  kNotice3 = 3,
  kError5 = 5,
  kWarning6 = 6,
  kNotice7 = 7,
  kNotice8 = 8,
  kNotice9 = 9,
  kNotice10 = 10,
  kNotice11 = 11,
};

// The messages that rules of every kind post.
inline constexpr int kMsgMissing = 850;
inline constexpr int kMsgRequired = 851;
inline constexpr int kMsgWithdrawnCode = 1114;

// One check run over the values in the store. Each return type has a subclass whose rules post
// their findings here; a full list drops further posts, so the order of the rules matters.
class Chk {
 public:
  static constexpr size_t kListACapacity = 100;
  static constexpr size_t kListBCapacity = 10;

  virtual ~Chk() = default;
  virtual void Run() = 0;

  const Diagnostics& Findings() const { return findings_; }
  // The list to which the post type goes takes no more.
  bool IsFull(ChkPostType type) const;

  // A message of 0 or less posts nothing.
  void Post(ChkPostType type, const KwPos& pos, int message, std::string_view text = {});
  // At a value.
  void PostNode(ChkPostType type, const KwDataItem& value, int message, std::string_view text = {});
  // At a keyword in row 1.
  void PostKw(ChkPostType type, int kwNo, int message, std::string_view text = {});
  // At a keyword in a row.
  void PostKwRow(ChkPostType type, int kwNo, int row, int message, std::string_view text = {});
  // At a keyword beside a value: with its row, sub-row, column and link slot.
  void PostKwAtNode(ChkPostType type, int kwNo, const KwPos& value, int message,
                    std::string_view text = {});

  // Posts at each value of the keyword whose text `isValid` refuses.
  template <typename Validator>
  void CheckEach(ChkPostType type, int kwNo, int message, Validator isValid) {
    for (const KwDataItem& value : Values(kwNo))
      if (!isValid(std::string_view(value.value))) PostNode(type, value, message);
  }

  // Posts kMsgWithdrawnCode at each value of the keyword that has the code.
  void RefuseCode(ChkPostType type, int kwNo, int code);

  // The row of `cause` needs a value of the keyword. The two differ in where they post: like
  // PostKwRow, and like PostKwAtNode.
  void RequireInRow(ChkPostType type, const KwPos& cause, int kwNo, int message = kMsgRequired);
  void RequireBeside(ChkPostType type, const KwPos& cause, int kwNo, int message = kMsgRequired);
  // The linked instance of `cause` needs a value of the keyword; posts beside `cause`.
  void RequireInInstance(ChkPostType type, const KwPos& cause, int kwNo,
                         int message = kMsgRequired);

  // The first step of every run.
  void BeginRun();

  // The generic passes, which the dictionary drives.
  void CheckAllFields();
  void CheckQueryMarksAndDuplicateCodes();

  // Posts at B in the first row of A in which B is applicable and missing; true when there is one.
  bool CheckRowsMatch(ChkPostType type, int kwA, int kwB, int message);
  // Every row of the keyword's table group needs it, unless the code of the row's head rules it
  // out.
  void CheckRequiredKw(int kwNo, int message);
  // The year of each date of these keywords lies in `years`.
  void CheckDatesAgainstRef(Interval years, std::initializer_list<int> kwNos, int message);
  // Percentages add up to no more than 100.
  void CheckPercentRows12521();
  void CheckPercent16896();
  // A value of 1002 is reported, and so is 14431 without the one code that lets a return pass. True
  // when either is the case.
  bool CheckKw14431And1002();
  // From 2019, the identifiers in the program's settings are valid.
  void CheckSetupIds();

 private:
  Diagnostics findings_;
};

}  // namespace kvw1z
