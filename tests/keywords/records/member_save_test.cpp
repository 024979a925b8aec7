/*
 * Checks what a save writes: the rebuilt permanent header, the permanent and year bodies, the
 * diagnostics, and the effect on other members of the family. A test loads a client, changes the
 * table with Put, saves, and reads the raw records back; TrySave is used where the save is
 * expected to fail. Some tests reload and save again, since a second pass must not alter what the
 * first one stored.
 */
#include "keywords/records/member_save.h"

#include <gtest/gtest.h>

#include "keywords/store/client_facts.h"
#include "keywords/store/queries.h"
#include "platform/kvwflat/header_keywords.h"
#include "sdk/session/session.h"
#include "support/file_faults.h"
#include "support/stored_client.h"

namespace kvw1z {
namespace {

// Gives the keyword values whose records take exactly this many bytes.
void Fill(int kwNo, size_t bytes) {
  // A record is its text plus three bytes. For 450 bytes, three rows of 97 characters use 300 and
  // a last one of 147 uses the other 150. The last row needs at least three bytes, or the unsigned
  // length would wrap.
  int row = 1;
  for (; bytes > 200; bytes -= 100) Put(kwNo, std::string(97, 'x'), {row++});
  Put(kwNo, std::string(bytes - 3, 'x'), {row});
}

// The load supplies 703 and 7001 itself. Emptied, they leave no records, so that the bytes counted
// by Fill are the whole body.
void LoadEmptied(StoredClient& client, int plan = 0) {
  client.Load(plan);
  Put(703, "");
  Put(7001, "");
}

TEST(MemberSave, RebuildsTheT1HeaderAndKeepsItsOtherBytes) {
  StoredClient client;
  PermRecHeader header = client.PermHeader();
  // Letters Z in bytes that no keyword uses, to show that the rebuilt header carries them over.
  header.unused129[0] = header.unused133 = header.unused136[13] = 0x5A;
  client.WritePermHeader(header);
  client.Load();
  Put(102, std::string(31, 'L')).noteNo = 3;
  Put(103, "Ann").questionMark = true;
  Put(106, "\xE9vb");
  Put(107, "130-692-544").state = ValueState::kMarked;
  Put(108, "07-03-1965");
  Put(701, "03");
  Put(703, "12");
  Put(705, "2");
  Put(706, "2");
  client.Save();

  const std::string record = client.Record(kRecPermanent);
  // 106 loses its accent, is put in capitals and padded to four places; the 31 letters of 102 are
  // cut to 30.
  EXPECT_EQ(record.substr(4, 64), "EVB " + std::string(30, 'L') + "Ann" + std::string(27, ' '));
  // The literal is split after the byte 3 because the digits 0 and 7 would otherwise be read as
  // part of the octal escape.
  EXPECT_EQ(record.substr(82, 30),
            "130-692-544\3"
            "07-03-19653 01121 ");
  // The length is given because the text has a zero byte in it, at which a plain literal would
  // end.
  EXPECT_EQ(record.substr(124, 10), std::string("2  \4\0Z  \1Z", 10));
  EXPECT_EQ(record[149], 'Z');
  EXPECT_EQ(client.PermHeader().summary & 0x303F, kSummaryKw701);
  // What the header has no place for goes to the body: the note on 102 as 9992 and the question
  // mark on 103 as 9991.
  EXPECT_EQ(client.PermBody(), (Recs{{7001, "1"}, {9992, "102 3"}, {9991, "103"}}));
  EXPECT_EQ(client.YearBody(), (Recs{{703, "12"}}));
  EXPECT_EQ(client.YearHeader().saveCounter, 2);

  client.Load();
  client.Save();
  const std::string again = client.Record(kRecPermanent);
  // A second save may change only the eight bytes from 116 to 123.
  EXPECT_EQ(again.substr(0, 116) + again.substr(124), record.substr(0, 116) + record.substr(124));
  EXPECT_EQ(client.PermHeader().saveCounter, 3);
}

TEST(MemberSave, KeepsACorporationsNameInTheBodyAndItsKeysInTheHeader) {
  StoredClient client(RT_T2);
  client.Load();
  // The 150 letters come back as pieces of 60, 60 and 30 in three records.
  Put(102, std::string(150, 'N'));
  Put(103, "Trade name").state = ValueState::kMarked;
  Put(20010, "30-06-2024");
  Put(20030, "123456789");
  client.Save();

  const PermRecHeader header = client.PermHeader();
  // The year end 30-06 is kept as month times 100 plus day: 6 x 100 + 30.
  EXPECT_EQ(header.partnerId, 630);
  EXPECT_EQ(header.Text(field::BusinessNumber), "123456789");
  EXPECT_EQ(client.PermBody(), (Recs{{102, std::string(60, 'N')},
                                     {27362, std::string(60, 'N')},
                                     {27363, std::string(30, 'N')},
                                     {20030, "123456789"}}));
  client.Load();
  EXPECT_EQ(Dump({103}), Texts{"103 1.1:0=Trade name"});
  EXPECT_TRUE(KwFirstNode(103)->IsMarked());
}

// It makes no difference whether the head becomes a spouse or the spouse becomes the head. Loading
// and saving both members afterwards must not change the places back.
TEST(MemberSave, HeadAndSpouseChangePlacesForGood) {
  for (const bool askedByHead : {true, false}) {
    StoredClient client;
    const int spouse = client.AddSpouse();
    client.Load(0, askedByHead ? client.Id() : spouse);
    Put(705, askedByHead ? "2" : "1");
    client.Save();
    for (const int member : {spouse, client.Id()}) {
      client.Load(0, member);
      EXPECT_EQ(GetMemberRole(), member == spouse ? ROLE_HH : ROLE_SPS);
      client.Save();
      EXPECT_EQ(client.Stored().GetFamilyHeadId(), spouse);
    }
    EXPECT_EQ(client.PermHeader().partnerId, spouse);
  }
}

TEST(MemberSave, PlanLeavesTheReturnAlone) {
  StoredClient client;
  PermRecHeader header = client.PermHeader();
  // A status bit on the permanent header, set beforehand to show that saving a plan does not clear
  // it.
  header.status = StatusBit(10);
  client.WritePermHeader(header);
  client.Load(2);
  Put(703, "5");
  Put(5001, "what if");
  client.Save();
  EXPECT_EQ(client.YearBody(2), (Recs{{703, "5"}, {5001, "what if"}}));
  EXPECT_EQ(client.PermHeader().status, StatusBit(10));

  client.Load();
  EXPECT_EQ(Dump({703, 5001}), Texts{"703 1.1:0=01"});

  LoadEmptied(client, 2);
  Put(5001, "");
  client.Save();
  // A plan left without values keeps no record at all, not even an empty one.
  EXPECT_EQ(client.Record(kRecYear, 2), "");
}

// The largest body that can be saved is one byte short of the capacity; the error names the
// capacity.
TEST(MemberSave, SavesNothingOfValuesThatDoNotFit) {
  for (const auto& [kwNo, capacity] :
       {std::pair(5001, kYearBodyCapacity), std::pair(5002, kPermBodyCapacity)}) {
    StoredClient client;
    const std::string before = client.Record(kRecPermanent);
    LoadEmptied(client);
    Fill(kwNo, capacity);
    EXPECT_NE(client.TrySave().error.find(std::to_string(capacity)), std::string::npos);
    // The client has no year record yet, so the joined text also shows that none was created.
    EXPECT_EQ(client.Record(kRecPermanent) + client.Record(kRecYear), before);

    LoadEmptied(client);
    Fill(kwNo, capacity - 1);
    client.Save();
    if (kwNo != 5002) continue;
    // The name itself goes to the header, but its note needs a record in the permanent body, which
    // is full.
    Put(102, "no room for its note").noteNo = 1;
    EXPECT_FALSE(client.TrySave());
  }
}

TEST(MemberSave, StoresDiagnosticsAndShowsErrorsWhenTheyAreCut) {
  StoredClient client;
  LoadEmptied(client);
  // The second entry has no position, and its record ends after the number with a blank.
  const Diagnostics warnings{.listA = {{PosOf(5001), 4, 722, ""}, {{}, 0, 15, ""}}, .listB = {}};
  client.Save(warnings);
  EXPECT_EQ(client.YearBody(), (Recs{{9995, "722 NOTES\xF1 2"}, {9995, "15 "}, {9996, "2"}}));
  EXPECT_FALSE(GetStatusBit(0, client.YearHeader().status));

  client.Save({.listA = {{PosOf(5001), 2, 7, ""}}, .listB = {{PosOf(5001), 5, 214, ""}}});
  // The diagnostics of the save before are replaced, not added to, and those of listB come first.
  EXPECT_EQ(client.YearBody(), (Recs{{9995, "214"}, {9995, "7 NOTES"}, {9996, "3"}}));

  // With the body filled to its limit there is no room for diagnostics. The save still succeeds
  // and records the cut in the status bits of both headers.
  Fill(5001, kYearBodyCapacity - 1);
  client.Save(warnings);
  EXPECT_TRUE(GetStatusBit(0, client.YearHeader().status));
  EXPECT_TRUE(GetStatusBit(2, client.PermHeader().status));
}

TEST(MemberSave, ReportsAFailedCommit) {
  StoredClient client;
  client.Load();
  Put(5001, "new");
  {
    // Confined to this block so that the check afterwards reads the file undisturbed.
    const FileFault fault(FaultKind::kFullDisk, 1);
    EXPECT_FALSE(client.TrySave());
  }
  EXPECT_EQ(client.YearBody(), Recs{});
}

// The change is made to the client and the results dropped are the spouse's. 5002 is kept in the
// permanent record, which plans read too, so it also ends the plan's results; 5001 belongs to the
// year and ends only those of the return.
TEST(MemberSave, DropsTheFamilysResultsThatAChangeMakesStale) {
  const struct {
    int kwNo;
    bool returnStands, planStands;
  } cases[] = {{5004, true, true}, {106, true, true}, {5001, false, true}, {5002, false, false}};
  for (const auto& c : cases) {
    StoredClient client;
    const int spouse = client.AddSpouse();
    client.WriteRecord(kRecYear, YearRecHeader{.status = StatusBit(3) | 2}.Bytes(), 0, spouse);
    for (const int plan : {0, 1}) client.WriteRecord(kRecCalculation, "results", plan, spouse);
    client.Load();
    Put(c.kwNo, "x");
    client.Save();
    // The spouse starts with bit 3 and the value 2, together 8 + 2 = 10. A stale result clears the
    // bit alone and leaves 2.
    EXPECT_EQ(client.YearHeader(0, spouse).status, c.returnStands ? 10U : 2U) << c.kwNo;
    EXPECT_EQ(!client.Record(kRecCalculation, 0, spouse).empty(), c.returnStands) << c.kwNo;
    EXPECT_EQ(!client.Record(kRecCalculation, 1, spouse).empty(), c.planStands) << c.kwNo;
  }
}

}  // namespace
}  // namespace kvw1z
