/*
 * Drives the pass over all fields, and the one over query marks and repeated codes, with
 * dictionaries whose words choose the test for each keyword. The cases enter values and expect a
 * message, a type and a place for each failure, or an empty list. Three dictionaries serve them:
 * one for the form of single values, a short one for required levels, and one for tables with
 * sub-rows and linked groups. A changed word in a dictionary therefore changes what the cases
 * below it prove.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// The word after a keyword selects its test: 502 is a date that must also lie near the period, and
// 509 is an amount that needs a text beside it.
constexpr char kForms[] = R"(
  20010 date
  500 code
  501 date
  502 date kind=date-in-period
  503 number
  504 kind=telephone
  505 kind=zip-code
  506 kind=business-number
  507 kind=exact-length length=3
  508 kind=email
  509 amount companion=text kind=needs-companion
)";

TEST(FieldPass, TestsTheFormOfEachValue) {
  // The two long cases pair up keyword by keyword, so each unsound value differs from its sound
  // partner in one respect where possible: 29 February exists in 2020 but not in 2019, a blank may
  // group the digits of a number but a comma may not, and 509 fails when its text is absent. The
  // last two cases show that the day is measured against its month and the month against the year.
  ExpectFindingsOf<ChkT1>(&Chk::CheckAllFields,
                          {
                              {"all sound",
                               2020,
                               {{500, "3"},
                                {501, "29-02-2020"},
                                {502, "01-01-2021"},
                                {503, "-12 345.5"},
                                {504, "6135551234"},
                                {505, "12345"},
                                {506, "1234567890IC0001"},
                                {507, "abc"},
                                {508, "a@b.ca"},
                                {509, "5 why"}},
                               {}},
                              {"all unsound",
                               2020,
                               {{500, "x"},
                                {501, "29-02-2019"},
                                {502, "01-01-2022"},
                                Stored(At(503), "1,234"),
                                {504, "0135551234"},
                                {505, "1234"},
                                {506, "123456789RC0001"},
                                {507, "ab"},
                                {508, "a@b"},
                                Stored(At(509), "5")},
                               {{586, kError1, At(500)},
                                {204, kError1, At(501)},
                                {756, kWarning2, At(502)},
                                {22, kError1, At(503)},
                                {205, kWarning6, At(504)},
                                {947, kNotice7, At(505)},
                                {865, kWarning6, At(506)},
                                {771, kWarning6, At(507)},
                                {990, kWarning6, At(508)},
                                {1141, kWarning6, At(509)}}},
                              {"31 April", 2020, {{501, "31-04-2020"}}, {{204, kError1, At(501)}}},
                              {"month 13", 2020, {{501, "15-13-2020"}}, {{204, kError1, At(501)}}},
                          },
                          kForms);
  // With a period that ends on 31-12-2022, 01-01-2024 is day 366 after it and passes, and
  // 02-01-2024 is day 367. The T1 above is stricter: for 2020 it refuses 01-01-2022, also 366 days
  // after the end of the year. The marked telephone gets a kNotice3 in place of kWarning6, a type
  // that a mark does not waive.
  ExpectFindingsOf<ChkT2>(
      &Chk::CheckAllFields,
      {
          {"366 days after the period", 2022, {{20010, "31-12-2022"}, {502, "01-01-2024"}}, {}},
          {"a day more",
           2022,
           {{20010, "31-12-2022"}, {502, "02-01-2024"}},
           {{756, kWarning2, At(502)}}},
          {"marked telephone",
           2022,
           {{20010, "31-12-2022"}, Stored(At(504), "(155) 555-1234"), Marked(At(504))},
           {{205, kNotice3, At(504)}}},
      },
      kForms);
}

TEST(FieldPass, ReportsMissingKeywordsByTheirLevel) {
  // The levels 1, 2 and 3 give kWarning6, kError5 and kNotice7, the last with message 850. 26901
  // and 20500 have no level in the dictionary and are still reported, so their need comes from the
  // checks themselves. In the second case a stored blank is enough for 501.
  ExpectFindingsOf<ChkT2>(&Chk::CheckAllFields,
                          {
                              {"missing",
                               2024,
                               {},
                               {{851, kWarning6, At(500)},
                                {851, kError5, At(501)},
                                {850, kNotice7, At(502)},
                                {47, kNotice10, At(26901)},
                                {851, kError5, At(20500)}}},
                              {"blanks count; code 16 needs no 26901",
                               2024,
                               {{500, "1"}, Stored(At(501), " "), {502, "1"}, {20500, "16"}},
                               {}},
                          },
                          "500 required=1\n501 required=2\n502 required=3\n26901\n20500 code");
}

// Each sub-row of 512 has its own instance of the linked group, so 521 is needed once for each of
// them. 513 must differ within a row, 530 over the whole table.
constexpr char kTable[] = R"(
  group repeating
    510 code list=240
    511 required=2
    512 code sub-rows links=DETAIL
    513 code sub-rows kind=distinct-codes
  end
  group linked DETAIL
    520
    521 required=1
  end
  group repeating
    530 code unique-codes
  end
)";

TEST(FieldPass, TestsTheRowsOfTables) {
  // A cell without its head is reported at the empty 510, not at the cell. In the linked case 521
  // is filled for the first sub-row of 512, which leaves instance 2 to be reported. Equal rows are
  // judged by their code: 511 differs, and row 1 is still reported.
  ExpectFindingsOf<ChkT1>(&Chk::CheckAllFields,
                          {
                              {"required cell",
                               2024,
                               {{510, "1"}, {511, "x"}, New(510, "2")},
                               {{851, kError5, At(511, 2)}}},
                              {"no head", 2024, {Stored(At(511), "x")}, {{449, kError1, At(510)}}},
                              {"required in each instance",
                               2024,
                               {{510, "1"}, {511, "x"}, {512, "1"}, {521, "x"}, New(512, "2")},
                               {{851, kWarning6, At(521, 2)}}},
                              {"equal rows",
                               2024,
                               {{510, "7"}, {511, "x"}, New(510, "7"), {511, "y"}},
                               {{207, kWarning2, At(510, 1)}}},
                          },
                          kTable);
}

// The codes of the first ten rows are kept for the comparison; later rows take no part.
TEST(FieldPass, ComparesTheCodesOfTheFirstTenRows) {
  // 511 is filled in every row because the dictionary requires it; otherwise its own findings
  // would join the expected ones.
  const auto rowsOfCodes = [](std::initializer_list<const char*> codes) {
    std::vector<Sent> rows;
    for (const char* code : codes) {
      rows.push_back(New(510, code));
      rows.push_back({511, "x"});
    }
    return rows;
  };
  ExpectFindingsOf<ChkT1>(
      &Chk::CheckAllFields,
      {
          {"the tenth row",
           2024,
           rowsOfCodes({"7", "1", "2", "3", "4", "5", "6", "8", "9", "7"}),
           {{207, kWarning2, At(510, 1)}}},
          {"the eleventh row",
           2024,
           rowsOfCodes({"7", "1", "2", "3", "4", "5", "6", "8", "9", "10", "7"}),
           {}},
      },
      kTable);
}

TEST(FieldPass, ReportsQueryMarksAndRepeatedCodes) {
  // Three equal codes in 530 make the pairs 1-2, 1-3 and 2-3. Each pair is reported at its later
  // row, which gives one finding for row 2 and two for row 3. In 513 the code 4 of row 2 is not
  // compared with those of row 1.
  ExpectFindingsOf<ChkT1>(
      &Chk::CheckQueryMarksAndDuplicateCodes,
      {
          {"query mark on a marked value",
           2024,
           {{510, "1"}, Queried(At(510)), Marked(At(510))},
           {{138, kNotice11, At(510)}}},
          {"once for each pair",
           2024,
           {Stored(At(530, 1), "4"), Stored(At(530, 2), "4"), Stored(At(530, 3), "4")},
           {{476, kError1, At(530, 2)}, {476, kError1, At(530, 3)}, {476, kError1, At(530, 3)}}},
          {"within a row only",
           2024,
           {Stored(At(513, 1, 1), "4"), Stored(At(513, 1, 2), "4"), Stored(At(513, 2), "4")},
           {{475, kError1, At(513, 1, 2)}}},
      },
      kTable);
}

}  // namespace
}  // namespace kvw1z
