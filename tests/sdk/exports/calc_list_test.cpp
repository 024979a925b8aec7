/*
 * Checks the packed list of a family's members that GenCalcList writes into the caller's buffer.
 * List makes the call and gathers its result and outputs, so that a test compares them all at
 * once. The fixture stores a head, a dependant and a spouse, whose records the tests then change.
 */
#include <gmock/gmock.h>

#include "kvw1z/kvw1z.h"
#include "support/stored_family.h"

namespace kvw1z {
namespace {

using namespace std::string_literals;
using testing::FieldsAre;

// An entry has nine bytes: a letter for the role and two 32-bit numbers, low byte first, the
// second being the client. The spouse is client 3, made after the child but listed before it.
const std::string kHead = "A\1\0\0\0\1\0\0\0"s;
const std::string kChild = "D\1\0\0\0\2\0\0\0"s;
const std::string kSpouse = "S\1\0\0\0\3\0\0\0"s;

// The s suffix keeps the zero byte, at which a plain C string would end.
std::string Header(char entries) { return entries + "\0E  "s; }

struct Listing {
  bool complete = false;
  std::string bytes;
  int status = -1;
  int32_t stoppedAt = -1;
};

Listing List(const char* path = "elsewhere\\1.p24", unsigned size = 100) {
  Listing list{.bytes = std::string(size, '#')};
  // Like the '#' filling, a value that the call has to replace.
  unsigned length = 99;
  list.complete =
      GenCalcList(path, list.bytes.data(), size, &length, &list.stoppedAt, &list.status);
  list.bytes.resize(length);
  return list;
}

class CalcListing : public StoredFamilyTest {
 protected:
  CalcListing() {
    Change(NewClient(), 2024);
    for (const MemberRole role : {ROLE_DEP_HH, ROLE_SPS}) Change(NewClient(1, role), 2024);
  }

  static void SetSummary(int client, int code, int year) {
    ChangeHeader(client, 2024, [&](PermRecHeader& header) {
      header.SetSummaryCode(code);
      header.SetSummaryYear(year);
    });
  }

  static void SetYearStatus(int client, uint32_t status) {
    Change(client, 2024, [&](CFamMemAllData& member) {
      member.WriteRec(kRecYear, 0, YearRecHeader{.status = status}.Bytes());
    });
  }
};

TEST_F(CalcListing, ListsHeadSpouseAndDependantsAsFarAsTheyFit) {
  const std::string entries = kHead + kSpouse + kChild;
  EXPECT_THAT(List("1.P024", 33), FieldsAre(true, Header(3) + entries, 0, 0));
  // The whole list has 5 + 3 * 9 = 32 bytes but needs a buffer of 33. With one byte less the last
  // number is left out whole, which gives 5 + 23 bytes, and the count says 2.
  EXPECT_THAT(List("1.p24", 32), FieldsAre(false, Header(2) + entries.substr(0, 23), 3, 0));
  EXPECT_THAT(List("1.p24", 4), FieldsAre(false, "\3\0E"s, 3, 0));
  EXPECT_THAT(List("1.p24", 2), FieldsAre(false, "", 3, 0));
}

TEST_F(CalcListing, ThePathMustNameAStoredFamilyOfItsReturnType) {
  for (const char* path : {"1.p00", "1.p", "1", "x.p24", "1.p23", "1.c24", "2.p24"})
    EXPECT_THAT(List(path), FieldsAre(false, "", 1, 0)) << path;
  EXPECT_FALSE(List(nullptr).complete);
  EXPECT_FALSE(GenCalcList("1.p24", nullptr, 0, nullptr, nullptr, nullptr));
  OpenDatabase(RT_T2);
  EXPECT_TRUE(List("1.p24").complete);
}

TEST_F(CalcListing, InactiveMembersAreSkippedButAnInactiveHeadStopsTheList) {
  const struct {
    int code, year;
    bool listed;
  } cases[] = {
      {1, 2024, true}, {1, 2023, false}, {12, 2024, false}, {16, 2024, false}, {17, 2024, true}};
  for (const auto& c : cases) {
    SetSummary(3, c.code, c.year);
    const std::string bytes = c.listed ? Header(3) + kHead + kSpouse : Header(2) + kHead;
    EXPECT_THAT(List(), FieldsAre(true, bytes + kChild, 0, 0)) << c.code << " " << c.year;
  }
  // Client 1 is the head, without whom nobody is listed.
  SetSummary(1, 2, 2024);
  EXPECT_THAT(List(), FieldsAre(false, Header(0), 1, 1));
}

TEST_F(CalcListing, ErrorsInAReturnStopTheListButThoseOfAPlanDoNot) {
  // Client 3 is the spouse, so the head is already in the list when bit 0 stops it.
  SetYearStatus(3, StatusBit(0) | StatusBit(1));
  EXPECT_THAT(List(), FieldsAre(false, Header(1) + kHead, 1, 3));
  SetYearStatus(3, StatusBit(1));
  ChangeHeader(3, 2024, [](PermRecHeader& header) { header.status = StatusBit(2); });
  EXPECT_TRUE(List().complete);
}

}  // namespace
}  // namespace kvw1z
