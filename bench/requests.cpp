/*
 * Builds update requests as text: Kw and Amount make single entries, SlipEntries and Employment
 * join them into slips, and Request wraps the whole. Order matters, since entries after an
 * inserted one land in its row. Nothing is escaped, so texts must already be fit for XML.
 */
#include "requests.h"

#include <cstdio>

#include "kvw1z/kvw1z.h"

namespace kvw1z::bench {
namespace {

// The head of a repeating table, which holds a code; the payer's name; and three amounts.
struct SlipForm {
  const char* head;
  const char* payer;
  const char* amounts[3];
};

// As of a dividend, its taxable amount and its credit.
constexpr double kAmountRates[] = {1, 1.38, 0.2073};

// T2 and T5013 share the last form.
SlipForm SlipFormOf(int returnType) {
  switch (returnType) {
    case KVW1Z_RT_T1: return {"SLIP-TYPE", "12458", {"14903", "14904", "14905"}};
    case KVW1Z_RT_T3: return {"30113", "30127", {"30124", "30228", "30229"}};
    default: return {"20890", "22145", {"20900", "20940", "20945"}};
  }
}

std::string Kw(const std::string& keyword, const std::string& text, const char* attribs = "") {
  return "<KW id='" + keyword + "'" + attribs + ">" + text + "</KW>";
}

std::string Amount(const std::string& keyword, double dollars, const char* attribs = "") {
  char text[20];
  std::snprintf(text, sizeof text, "%.2f", dollars);
  return Kw(keyword, text, attribs);
}

std::string Request(const std::string& entries) {
  return "<CLIENT><KEYWORDS>" + entries + "</KEYWORDS></CLIENT>";
}

// A slip keeps its payer in every round, and only the amounts change. Round 1 gives slip 0 the
// payer "Fund 1000" and the amounts 101.00, 139.38 and 20.94.
std::string SlipEntries(int returnType, int slips, int round) {
  const SlipForm form = SlipFormOf(returnType);
  std::string entries;
  for (int slip = 0; slip < slips; ++slip) {
    entries += Kw(form.head, "1") + Kw(form.payer, "Fund " + std::to_string(1000 + slip));
    for (int i = 0; i < 3; ++i)
      entries += Amount(form.amounts[i], (100 + round % 100) * kAmountRates[i]);
  }
  return entries;
}

// The insert makes a new row, so two calls give two employment slips. TenValues leaves it out, to
// change what is there.
std::string Employment(double income) {
  return Amount("EMPLOYMENT-INCOME", income, " insert='true'") + Kw("EMPLOYMENT-PROVINCE", "6") +
         Amount("EI-PREMIUMS", income * 0.0166) + Amount("EI-INSURABLE-EARNINGS", income) +
         Amount("CPP-CONTRIBUTIONS", (income - 3500) * 0.0595) +
         Amount("CPP-PENSIONABLE-EARNINGS", income) + Amount("13134", income / 5) +
         Amount("13098", 400) + Amount("12125", 120);
}

std::string Person(int sin) {
  return Kw("LASTNAME", "Bélanger") + Kw("FIRSTNAME", "Anne") + Kw("SIN", std::to_string(sin)) +
         Kw("BIRTHDATE", "07031985") + Kw("702", "2") + Kw("STATUS", "1") + Kw("PROVINCE", "6") +
         Kw("TELEPHONE", "613 555 1234") + Kw("CLIENT-CODE", "BEL-001") +
         Kw("STREET", "24 Maple Street") + Kw("UNIT", "3") + Kw("1017", "Ottawa") +
         Kw("MAILING-PROVINCE", "6") + Kw("POSTAL-CODE", "K1A 0B1") +
         Kw("NOTE", "Changed employers in November.");
}

}  // namespace

// 7919 shares no factor with 10,000,000, so the remainders differ for clients 1 to 10,000,000; the
// product would overflow an int from about 271,000 on. Client 1 gives the digits 10007919, the sum
// 27 and the check digit 3: 100079193.
int SinOf(int client) {
  const int digits = 10'000'000 + static_cast<int>(client * 7919LL % 10'000'000);
  int sum = 0;
  // Takes two digits a turn from the right. The first is doubled and the digits of that are added:
  // 9 gives 18, so 8 + 1.
  for (int rest = digits; rest > 0; rest /= 100)
    sum += rest % 10 * 2 % 10 + rest % 10 / 5 + rest / 10 % 10;
  return digits * 10 + (10 - sum % 10) % 10;
}

// Sends 98 entries: 15 on the person, 9 for each of two employers, and 5 for each of 13 slips.
std::string TypicalClient(int sin) {
  return Request(Person(sin) + Employment(52000) + Employment(8000) +
                 SlipEntries(KVW1Z_RT_T1, 13, 0));
}

// The slip is "Fund 1000", the first of the typical client's. Rounds that are 100 apart send the
// same values.
std::string TenValues(int round) {
  return Request(Kw("TELEPHONE", "613 555 " + std::to_string(1000 + round % 100)) +
                 Amount("EMPLOYMENT-INCOME", 52000 + round % 100) +
                 Amount("EI-PREMIUMS", 800 + round % 100) +
                 Amount("CPP-CONTRIBUTIONS", 2800 + round % 100) +
                 Amount("13134", 9000 + round % 100) + SlipEntries(KVW1Z_RT_T1, 1, round));
}

// Whole slips only: 2000 entries give 400, and a remainder is dropped.
std::string Slips(int returnType, int entries, int round) {
  return Request(SlipEntries(returnType, entries / kSlipEntries, round));
}

}  // namespace kvw1z::bench
