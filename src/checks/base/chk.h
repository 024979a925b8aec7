#pragma once

#include <string_view>

#include "keywords/store/diagnostics.h"
#include "keywords/store/value.h"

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

// One check run over the values in the store. Each return type has a subclass whose rules post
// their findings here; a full list drops further posts, so the order of the rules matters.
class Chk {
 public:
  static constexpr size_t kListACapacity = 100;
  static constexpr size_t kListBCapacity = 10;

  virtual ~Chk() = default;
  virtual void Run() = 0;

  const Diagnostics& Findings() const { return findings_; }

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

  // The first step of every run.
  void BeginRun();

  // The generic passes, which the dictionary drives.
  void CheckAllFields();
  void CheckQueryMarksAndDuplicateCodes();

 private:
  Diagnostics findings_;
};

}  // namespace kvw1z
