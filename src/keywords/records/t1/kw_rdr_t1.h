// The record reader of personal returns.
#pragma once

#include <cstdint>
#include <map>

#include "keywords/records/reader/kw_rdr.h"

namespace kvw1z {

inline constexpr int kProvinceQuebec = 1;
inline constexpr int kColumn6 = kCtlColumnBase + 6;

// What the first pass finds of the amounts that change their table: cents, by year.
struct CarriedAmounts {
  struct WithColumn {
    int64_t cents = 0;
    int64_t column1 = 0;
  };

  std::map<int, int64_t> amounts14453;
  int64_t sum14453 = 0;
  bool seen14592 = false;
  std::map<int, WithColumn> amounts14567;
  bool code8Seen14143 = false;
};

// Its groupValue is that of the group's first record, in the groups whose rules ask for it.
class KwRdrT1 final : public KwRdr {
 public:
  static constexpr int kDefaultYear12636 = 1998;

  explicit KwRdrT1(const KwRdrInput& input);

  // The rules keep these.
  CarriedAmounts carried;
  bool bucket7Placed = false;  // the latest bucket 7 went behind a 13608, not in place of a 13341
  int pendingTag7 = 0;
  int prevGroupValue = 0;
  int bucketSel = 0;  // takes the amounts of the current row; 0 leaves them in place
  int groupYear = -1;
  int savedYear17048 = -1;
  int savedYear12636 = kDefaultYear12636;
  int count14170 = 0;

 private:
  void PreScanRec() override;
  void PreScanOtherRec() override;
  void BeginGroup() override;
  bool EndGroup() override;
  void ConvertRec() override;
  void ConvertOtherRec() override;
};

}  // namespace kvw1z
