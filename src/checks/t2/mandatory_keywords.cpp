// What every corporation must enter, and what some of its jurisdictions ask for besides.
#include "checks/shared/filing_rows.h"
#include "checks/t2/chk_t2.h"
#include "keywords/rules/reduced_return.h"

namespace kvw1z {
namespace {

// A finding goes to the instance's own row, or beside the linking value when that has no link.
void PostInInstance(Chk& chk, const KwDataItem& owner, int kwNo) {
  KwPos place = owner;
  if (const Instance instance(owner); instance.IsLinked()) {
    place.row = instance.LinkedRow();
    place.subRow = 1;
  }
  chk.PostKwAtNode(kNotice7, kwNo, place, 1054);
}

// The instance has all three details; only the first that it lacks is reported.
void RequireDetailsOf22219(Chk& chk, const KwDataItem& owner) {
  for (const int kwNo : {26793, 26794, 26797})
    if (!Instance(owner).Has(kwNo)) return PostInInstance(chk, owner, kwNo);
}

}  // namespace

void ChkT2::CheckMandatoryKeywords() {
  for (const int kwNo : {kw::Name, 20080, kw::YearEnd, 20290, 20170}) {
    const bool isExempt = kwNo == 20080 && AsksForReducedReturn();
    if (KwIsBlank(kwNo) && !isExempt) PostKw(kError5, kwNo, kMsgRequired);
  }
  RequireJurisdictions(*this);
}

void ChkT2::CheckJurisdiction9Rows() {
  for (const KwDataItem& jurisdiction : ValuesWithCode(kw::Jurisdiction, 9))
    for (const KwDataItem& owner : Row(jurisdiction).Values(22219))
      RequireDetailsOf22219(*this, owner);
}

// Only the first row of that jurisdiction counts, and none in a reduced return.
void ChkT2::CheckJurisdiction12Rows() {
  const KwDataItem* jurisdiction = KwFindCode(kw::Jurisdiction, 12);
  if (!jurisdiction || AsksForReducedReturn()) return;
  RequireInRow(kError1, *jurisdiction, 20504, 942);
  if (!KwHasValue(20663)) PostKw(kWarning2, 20663, 943);
  if (!KwHasValue(20664) && !KwHasValue(22345)) PostKw(kWarning2, 20664, 944);
}

}  // namespace kvw1z
