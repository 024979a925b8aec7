#include "checks/base/vocabulary.h"
#include "checks/shared/gifi_rules.h"

namespace kvw1z {
namespace {

// The amounts that a keyword holds under a code, and the message when they are in doubt.
struct Carried {
  int kw;
  int code;
  int message;

  double Sum() const { return KwSumCodes(kw, code); }
  const KwDataItem* Find() const { return KwFindCode(kw, code); }
};

// Where a net amount is reported when the side that it should be on has no value.
enum Fallback { kOtherSide, kOwnKeyword };

class Reconciliation {
 public:
  Reconciliation(Chk& chk, const GifiTable& table) : chk_(chk), table_(table) {}

  // All of 22050 is the income of line 9999.
  void CheckIncome() const {
    if (!IsSameAmount(GifiSum(table_, {9999}), KwSum(22050))) Report({22050, 0, 1093}, kNotice9);
  }

  // The lines add up to what is carried.
  void CheckSum(const std::vector<int>& lines, Carried carried, ChkPostType type = kNotice9) const {
    if (!IsSameAmount(GifiSum(table_, lines), carried.Sum())) Report(carried, type);
  }

  // The lines add up to the gains less the losses; their sign tells which of the two is in doubt.
  void CheckNet(const std::vector<int>& lines, Carried gains, Carried losses,
                Fallback fallback = kOtherSide) const {
    const double net = GifiSum(table_, lines);
    if (IsSameAmount(net, gains.Sum() - losses.Sum())) return;
    const auto [doubted, other] =
        IsAbove(0, net) ? std::pair(losses, gains) : std::pair(gains, losses);
    Report(doubted, kNotice9, fallback == kOtherSide ? other.Find() : nullptr);
  }

 private:
  void Report(Carried carried, ChkPostType type, const KwDataItem* substitute = nullptr) const {
    if (const KwDataItem* value = carried.Find() ? carried.Find() : substitute)
      chk_.PostNode(type, *value, carried.message);
    else
      chk_.PostKw(type, carried.kw, carried.message);
  }

  Chk& chk_;
  const GifiTable& table_;
};

void CheckCodes22060(const Reconciliation& gifi) {
  if (g_ReturnType == RT_T5013) return gifi.CheckSum({9990}, {22060, 1, 1193}, kWarning2);
  gifi.CheckSum({9990}, {22060, 1, 1073}, kWarning2);
  gifi.CheckSum({9995}, {22060, 2, 1074}, kWarning2);
}

void CheckCodes22065(const Reconciliation& gifi) {
  gifi.CheckSum({8459, 8670, 9791}, {22065, 1, 1075});
  gifi.CheckSum({8460, 8650}, {22065, 2, 1076});
  gifi.CheckSum({8570, 9833, 9832}, {22065, 3, 1077});
}

void CheckGainsAndLosses(const Reconciliation& gifi) {
  gifi.CheckNet({8232}, {27063, 94, 1079}, {27062, 34, 1078}, kOwnKeyword);
  gifi.CheckNet({8210, 8211, 8212, 9609}, {27063, 92, 1080}, {27062, 30, 1081});
  if (T2Only(From(2016)).IncludeSession()) {
    gifi.CheckNet({8235, 9615}, {27063, 87, 1173}, {27062, 6, 1174});
    gifi.CheckNet({8234, 9616}, {27063, 96, 1176}, {27062, 32, 1175});
  } else {
    gifi.CheckNet({8051, 8052, 8234, 8235, 9615, 9616}, {27063, 87, 1088}, {27062, 6, 1089});
  }
}

}  // namespace

void CheckGifiTotals(Chk& chk, const GifiTable& table) {
  if (table.Items().empty()) return;
  const Reconciliation gifi(chk, table);
  gifi.CheckIncome();
  CheckCodes22060(gifi);
  CheckCodes22065(gifi);
  CheckGainsAndLosses(gifi);
  gifi.CheckSum({9282}, {27062, 55, 1090});
}

}  // namespace kvw1z
