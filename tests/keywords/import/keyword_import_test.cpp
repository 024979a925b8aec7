/*
 * Drives KeywordImport with short written requests and compares the whole value table, and the
 * messages returned, with an expected text. Send turns the requests into XML and applies them in
 * order to one table; Store then prints that table through Describe. The table and g_ClientCtx are
 * global, so Expect clears the first before each case and SetUp resets the second before each
 * test.
 */
#include "keywords/import/keyword_import.h"

#include <gtest/gtest.h>

#include <sstream>

#include "keywords/dictionary/dictionary.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/link_slots.h"
#include "keywords/store/value_table.h"
#include "platform/os/numbers.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

// SLIP, KEY, PAY and FORM head the groups whose rows the cases fill. LINK, TAG and OWN are codes
// whose sub-rows own instances of the linked group DETAIL. Single-use code 7 of list 2 serves the
// BOX cases.
constexpr std::string_view kDictionary = R"(
102 LAST load-only
703 PROV code load-only
705 REL  code companion=code load-only
12469 WORKS code repeating
200 ONE
201 MANY repeating
202 CODES code repeating unique-codes
203 KEPT permanent
204 QUEBEC jurisdictions=2
205 SHARE amount companion=code repeating
206 PAID amount companion=code
207 KIND code companion=code
group repeating
  300 SLIP   code
  301 PAYER
  302 AMT    amount
  303 BOX    amount companion=code sub-rows list=2
  304 LINK   code sub-rows links=DETAIL
  305 TAG    code sub-rows unique-codes links=DETAIL
  306 TAIL   amount
end
group linked DETAIL
  400 WHAT
  401 COST amount
end
group repeating
  500 KEY code unique-codes
  501 PER amount
  502 OWN code sub-rows unique-codes links=DETAIL
end
group repeating
  600 PAY amount
  601 TAX amount
end
group single
  700 FORM code
  706 LINE amount
end
list 2
  7 "Once" single-use
end
)";

// The views own no text. Strings built for a case must live until Expect returns, which
// temporaries inside the call's own argument list do.
struct Case {
  const char* name;
  // "SLIP=1, +AMT=5; AMT=6" is two requests. A plus inserts, and a star marks the value.
  std::string_view requests;
  // In dictionary order: NAME<row>[.sub-row][:column]=value[|companion][@row.sub-row of its owner]
  std::string_view values;
  // A case that names no errors asserts that none were reported.
  std::string_view errors = "";
};

// Skips blanks before a piece but keeps those after it, so "SLIP=1, AMT=5" gives "SLIP=1" and
// "AMT=5". A separator at the very end adds no empty piece, because the read then fails at the end
// of the stream.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream{std::string(text)};
  for (std::string piece; std::getline(stream >> std::ws, piece, separator);)
    pieces.push_back(piece);
  return pieces;
}

// Builds the KEYWORDS element of one request. An entry must contain an equals sign, and its value
// can hold neither a comma nor a semicolon, since those have already split the text.
FM_XMLNode Request(std::string_view entries) {
  FM_XMLNode keywords("KEYWORDS");
  for (const std::string& entry : Split(entries, ',')) {
    const size_t equals = entry.find('=');
    // The flag doubles as the length of the prefix. In "+AMT=5" the equals sign is at 4, so the id
    // is the 3 characters from position 1, "AMT".
    const bool insert = entry[0] == '+';
    std::string text = entry.substr(equals + 1);
    // The mark is the single byte FB at the start of the text; the star only keeps the cases
    // readable.
    if (text.starts_with('*')) text[0] = '\xFB';
    keywords.MakeChildEnd("KW", text)
        .SetAttrib("id", entry.substr(insert, equals - insert))
        .SetAttrib("insert", insert ? "TRUE" : "no");
  }
  return keywords;
}

// Leaves out sub-row 1 and column 0, the usual place of a value. BOX1.2:3=4 is therefore row 1,
// sub-row 2, column 3, while BOX1=5|1 is the main value 5 with companion 1.
std::string Describe(const KwDataItem& item) {
  std::string text = KeywordName(item.kwIndex) + std::to_string(item.row);
  if (item.subRow != 1) text += Format(".%d", item.subRow);
  if (item.column != 0) text += Format(":%d", item.column);
  text += "=" + item.value + (item.companion.empty() ? "" : "|" + item.companion);
  const KwLinkSlot* slot = KwLinkSlotAt(item.linkSlot);
  if (slot != nullptr && !AttrOf(item.kwIndex).HasStorage())
    text += Format("@%d.%d", slot->owner.row, slot->owner.subRow);
  return text;
}

// Follows the keyword index, which is not quite the order of the dictionary text: WHAT and COST
// come out ahead of SLIP, although their group is written after it. Expected values have to be
// listed that way.
std::string Store() {
  std::string text;
  for (int kwIndex = 1; kwIndex < KwCount(); ++kwIndex)
    for (const KwDataItem& item : ValuesOfIndex(kwIndex))
      text += (text.empty() ? "" : " ") + Describe(item);
  return text;
}

std::string Send(std::string_view requests) {
  FM_XMLNode response;
  // A new importer for each request means that the row reached in one request is not carried into
  // the next, while the stored values are. In "SLIP=1, AMT=5, SLIP=2; AMT=6" the last amount thus
  // goes to row 1, not row 2.
  for (const std::string& entries : Split(requests, ';'))
    KeywordImport(response).ApplyKeywords(Request(entries));
  // The response collects the messages of all the requests, so an expected text does not tell
  // which request drew which message.
  std::string errors;
  for (const FM_XMLNode& error : response.Children())
    errors += (errors.empty() ? "" : "; ") + error.GetData();
  return errors;
}

class KeywordImportTest : public testing::Test {
 protected:
  static void Expect(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      // Clears the values only. What a test has put in g_ClientCtx stays in force for its
      // remaining cases.
      KwTableClear();
      EXPECT_EQ(Send(c.requests), c.errors) << c.name;
      EXPECT_EQ(Store(), c.values) << c.name;
    }
  }

  // Tests below set a plan and family ids in the global context, which would otherwise leak into
  // the next test.
  void SetUp() override { ClientCtxReset(); }

  TestSession session_{RT_T1, 2024, kDictionary};
};

// Without a plus, a value replaces what stands in the first row, or in the row of its own code
// where codes are unique or the companion is a code. An empty value deletes: every row when sent
// without a code, one row when sent with it.
TEST_F(KeywordImportTest, UngroupedKeywords) {
  // QUEBEC applies while PROV or some WORKS row is 2. In the case "until that is replaced",
  // WORKS=1 without a plus overwrites the 2 in row 1, no 2 is left, and QUEBEC is passed over.
  Expect({
      {"replaced", "ONE=a; ONE=b, +ONE=c", "ONE1=c"},
      {"a repeating one too", "MANY=a, MANY=b", "MANY1=b"},
      {"unless inserted", "+MANY=a, +MANY=b", "MANY1=a MANY2=b"},
      {"deleted in every row", "+MANY=a, +MANY=b; MANY=", ""},
      {"a unique code has its row", "CODES=3, CODES=4; CODES=4, CODES(3)=3", "CODES1=3 CODES2=4"},
      {"deleted by its code", "CODES=3, CODES=4; CODES(3)=", "CODES2=4"},
      {"or altogether", "CODES=3, CODES=4; CODES=", ""},
      {"a row for each code", "SHARE(1)=5, SHARE(2)=6; SHARE(2)=7", "SHARE1=5|1 SHARE2=7|2"},
      {"also without repeating", "PAID(1)=5, PAID(2)=6; PAID(2)=7", "PAID1=5|1 PAID2=7|2"},
      {"a single value stays single", "PROV=1; PROV(2)=2", "PROV1=2"},
      {"applies once the province says so", "QUEBEC=a, PROV=2; QUEBEC=b", "PROV1=2 QUEBEC1=b"},
      {"or a further one", "+WORKS=1, +WORKS=1, +WORKS=2, QUEBEC=a",
       "WORKS1=1 WORKS2=1 WORKS3=2 QUEBEC1=a"},
      {"until that is replaced", "+WORKS=2, +WORKS=1, WORKS=1, QUEBEC=a", "WORKS1=1 WORKS2=1",
       "Passed over KW QUEBEC: it does not apply to this client"},
      {"does not apply", "PROV=2, PROV=1, QUEBEC=a", "PROV1=1",
       "Passed over KW QUEBEC: it does not apply to this client"},
  });
}

// A slip is found by its keys, here SLIP and PAYER, and a row taken once in a request is not taken
// again. With stored heads 2, 1, 1, three slips sent as SLIP=1 go to rows 2 and 3 and then to a
// new row 4. Names match in any case, accents included, and the spelling sent last is the one
// kept.
TEST_F(KeywordImportTest, SlipsAndTheirRows) {
  // In a group without keys a repeated keyword opens the next slip: PAY=5, TAX=6, PAY=7, PAY=9
  // fill rows 1, 2 and 3, and the older TAX2=4 stays. When a head is refused, its followers are
  // refused too; otherwise AMT=6 would overwrite the amount of the slip before.
  Expect({
      {"two slips", "SLIP=1, AMT=5, SLIP=2, AMT=6", "SLIP1=1 SLIP2=2 AMT1=5 AMT2=6"},
      {"inserted", "+SLIP=1, AMT=5, +SLIP=1, +AMT=6", "SLIP1=1 SLIP2=1 AMT1=5 AMT2=6"},
      {"told apart by a name, and found by it in any case",
       "SLIP=1, PAYER=a, AMT=5, SLIP=1, PAYER=b, AMT=6; SLIP=1, PAYER=B, AMT=7",
       "SLIP1=1 SLIP2=1 PAYER1=a PAYER2=B AMT1=5 AMT2=7"},
      {"accented letters as well", "SLIP=1, PAYER=\xE9t\xE9, AMT=5; SLIP=1, PAYER=\xC9T\xC9, AMT=7",
       "SLIP1=1 PAYER1=\xC9T\xC9 AMT1=7"},
      {"keys that fit several rows take them in turn",
       "+SLIP=2, +SLIP=1, +SLIP=1; SLIP=1, AMT=5, SLIP=1, AMT=6, SLIP=1, AMT=7",
       "SLIP1=2 SLIP2=1 SLIP3=1 SLIP4=1 AMT2=5 AMT3=6 AMT4=7"},
      {"unless all are keys", "+SLIP=1, +SLIP=1, SLIP=1", "SLIP1=1 SLIP2=1"},
      {"two slips of one type", "SLIP=1, AMT=5, SLIP=1, PAYER=a, AMT=6, SLIP=1, PAYER=a, AMT=7",
       "SLIP1=1 SLIP2=1 SLIP3=1 PAYER2=a PAYER3=a AMT1=5 AMT2=6 AMT3=7"},
      {"after the stored one", "SLIP=1, AMT=5; SLIP=1, AMT=6, SLIP=1, AMT=7",
       "SLIP1=1 SLIP2=1 AMT1=6 AMT2=7"},
      {"slips without keys take the rows in turn",
       "PAY=1, TAX=2, ONE=x, PAY=3, TAX=4; PAY=5, TAX=6, PAY=7, PAY=9",
       "ONE1=x PAY1=5 PAY2=7 PAY3=9 TAX1=6 TAX2=4"},
      {"a late head joins its slip", "AMT=5, SLIP=1", "SLIP1=1 AMT1=5"},
      {"a group of one row", "LINE=5, ONE=x, +FORM=1, FORM=2", "ONE1=x FORM1=2 LINE1=5"},
      {"sent alone, to the first row", "SLIP=1, AMT=5, SLIP=2; AMT=6", "SLIP1=1 SLIP2=2 AMT1=6"},
      {"with sub-rows, to the only row", "SLIP=1; BOX(1)=6", "SLIP1=1 BOX1=6|1"},
      {"but not to one of two", "SLIP=1, SLIP=2; BOX(1)=6", "SLIP1=1 SLIP2=2",
       "Could not place KW BOX(1) in import"},
      {"a deletion stays in its slip",
       "SLIP=1, AMT=5, SLIP=2, AMT=6; SLIP=2, AMT=, SLIP=", "SLIP1=1 AMT1=5"},
      {"an emptied name deletes it from the slip that the other keys name",
       "SLIP=1, PAYER=a, AMT=5, SLIP=2, PAYER=b; SLIP=1, PAYER=",
       "SLIP1=1 SLIP2=2 PAYER2=b AMT1=5"},
      {"a blank inserted slip deletes nothing", "SLIP=1, AMT=5, +SLIP=, AMT=", "SLIP1=1 AMT1=5"},
      {"what follows a refused head stays out of the slip before",
       "SLIP=1, AMT=5, SLIP=2\xF1!, AMT=6", "SLIP1=1 AMT1=5",
       "The text of KW SLIP cannot be stored as it was sent; "
       "Did not store KW AMT: the entry that opens its row was not stored"},
  });
}

// A column entry attaches to the value sent just before it, so BOX:3 after an inserted BOX lands
// in sub-row 2. A column sent without a main value creates one of 0, and deleting the main value
// takes its columns along, but not the reverse.
TEST_F(KeywordImportTest, SubRowsAndColumns) {
  // Single use is counted within a slip: the second BOX(7) of slip 1 is passed over, while slip 2
  // may have its own. Deleting a sub-row does not renumber the others, so BOX1.2 remains after
  // BOX1.1 has gone.
  Expect({
      {"by code", "BOX(1)=5, BOX(2)=6; BOX(2)=7", "BOX1=5|1 BOX1.2=7|2"},
      {"inserted", "BOX=5 1, +BOX=6 1", "BOX1=5|1 BOX1.2=6|1"},
      {"a single-use code", "SLIP=1, BOX(7)=5, +BOX(7)=6, SLIP=2, BOX(7)=8",
       "SLIP1=1 SLIP2=2 BOX1=5|7 BOX2=8|7",
       "Passed over KW BOX(7): its code is used once and stands already"},
      {"which can be deleted", "BOX(7)=5, BOX(1)=6; BOX(7)=", "BOX1.2=6|1"},
      {"an inserted unique code", "TAG=1, +TAG=2, +TAG=1", "TAG1=1 TAG1.2=2"},
      {"a column of a jurisdiction", "PROV=3, AMT=9, AMT:3=4, AMT:2=5", "PROV1=3 AMT1=9 AMT1:3=4",
       "Passed over KW AMT:2: its column is outside the return's jurisdictions"},
      {"of the value before it", "PROV=3, BOX=1 1, +BOX=2 1, BOX:3=4",
       "PROV1=3 BOX1=1|1 BOX1.2=2|1 BOX1.2:3=4"},
      {"of the slip before it", "PROV=3, +PAY=1, +PAY=2, TAX=1, PAY:3=4",
       "PROV1=3 PAY1=1 PAY2=2 PAY2:3=4 TAX2=1"},
      {"without a main value", "PROV=3, BOX(2):3=4", "PROV1=3 BOX1=0|2 BOX1:3=4"},
      {"deleted alone", "PROV=3, AMT=9, AMT:3=4, AMT:3=", "PROV1=3 AMT1=9"},
      {"deleted with its main value", "PROV=3, AMT=9, AMT:3=4; AMT=", "PROV1=3"},
  });
}

// An entry of DETAIL belongs to the link sent before it and gets a row of its own, apart from the
// slip's row. After LINK=2 in slip 2, COST=6 is row 2 owned by 2.2, and TAIL=7 returns to slip row
// 2.
TEST_F(KeywordImportTest, LinkedInstances) {
  // Links of one code are told apart by the text in their instance: two LINK=1 with WHAT a and b
  // are found again, and only the COST under b changes to 7. Deleting the owner deletes its
  // instance, and COST without an owner is refused.
  Expect({
      {"and back to the outer row", "SLIP=1, SLIP=2, LINK=1, COST=5, LINK=2, COST=6, TAIL=7",
       "COST1=5@2.1 COST2=6@2.2 SLIP1=1 SLIP2=2 LINK2=1 LINK2.2=2 TAIL2=7"},
      {"found again", "LINK=1, WHAT=a, COST=5, LINK=1, WHAT=b, COST=6; LINK=1, WHAT=b, COST=7",
       "WHAT1=a@1.1 WHAT2=b@1.2 COST1=5@1.1 COST2=7@1.2 LINK1=1 LINK1.2=1"},
      {"and so is their slip",
       "SLIP=1, LINK=1, WHAT=a, LINK=2, WHAT=b; SLIP=1, LINK=1, WHAT=a, LINK=2, WHAT=b",
       "WHAT1=a@1.1 WHAT2=b@1.2 SLIP1=1 LINK1=1 LINK1.2=2"},
      {"an emptied text is deleted in the instance of its slip",
       "SLIP=1, LINK=1, WHAT=a, COST=5; SLIP=1, LINK=1, WHAT=", "COST1=5@1.1 SLIP1=1 LINK1=1"},
      {"deleted with their owner", "TAG=1, COST=5, TAG=2, COST=6; TAG(1)=", "COST2=6@1.2 TAG1.2=2"},
      {"without an owner", "SLIP=1, COST=5", "SLIP1=1", "Could not place KW COST in import"},
      {"two of one code", "SLIP=1, LINK=1, COST=5, LINK=1, WHAT=a, COST=6, LINK=1, WHAT=a, COST=7",
       "WHAT2=a@1.2 WHAT3=a@1.3 COST1=5@1.1 COST2=6@1.2 COST3=7@1.3 SLIP1=1 LINK1=1 LINK1.2=1 "
       "LINK1.3=1"},
  });
}

// A path such as KEY(2)/OWN(1)/COST names the row by its key and then the sub-row by its link,
// creating what does not exist yet. Entries that follow stay there: WHAT=a joins OWN(1), and
// OWN(4)/COST is looked up in the row of KEY 2.
TEST_F(KeywordImportTest, Qualifiers) {
  // A deletion along a path creates no rows, and a path that leads nowhere leaves no KEY row
  // behind. A name that exists but does not fit the path is "Could not place"; an unknown name is
  // "Could not recognize".
  Expect({
      {"a key names its row", "KEY(2)/PER=5, KEY(3)/PER=6; KEY(2)/PER=7",
       "KEY1=2 KEY2=3 PER1=7 PER2=6"},
      {"a deletion creates nothing", "KEY(2)/PER=, KEY(2)/OWN(1)/COST=", ""},
      {"the key of a single row is replaced", "FORM=1; FORM(2)/LINE=5", "FORM1=2 LINE1=5"},
      {"a link names its instance",
       "KEY(2)/OWN(1)/COST=5, WHAT=a, OWN(4)/COST=6; KEY(2)/OWN(4)/COST=7",
       "WHAT1=a@1.1 COST1=5@1.1 COST2=7@1.2 KEY1=2 OWN1=1 OWN1.2=4"},
      {"within the carried row", "KEY=2, KEY=3, OWN(1)/COST=5, OWN(2)/COST=6",
       "COST1=5@2.1 COST2=6@2.2 KEY1=2 KEY2=3 OWN2=1 OWN2.2=2"},
      {"that lead nowhere", "KEY(2)/AMT=1, KEY(2)/KEY=1, OWN(1)/PER=1, SLIP(1)/OWN(1)/COST=1, NO=1",
       "",
       "Could not place KW KEY(2)/AMT in import; Could not place KW KEY(2)/KEY in import; "
       "Could not place KW OWN(1)/PER in import; Could not place KW SLIP(1)/OWN(1)/COST in import; "
       "Could not recognize KW NO in import"},
  });
}

// The mark is kept apart from the text, which is why the expected values show no FB byte. A
// passed-over PAY=3 still claims row 1, so the TAX=4 after it joins that row.
TEST_F(KeywordImportTest, MarkedValuesAreKept) {
  Expect({
      {"from updates and deletions", "ONE=*a; ONE=b, ONE=", "ONE1=a",
       "Passed over KW ONE: the value there is marked; Passed over KW ONE: the value there is "
       "marked"},
      {"and their row is still found", "PAY=*1, PAY=2; PAY=3, TAX=4", "PAY1=1 PAY2=2 TAX1=4",
       "Passed over KW PAY: the value there is marked"},
  });
  // The last case has left its rows in the table, and this part calls Send directly instead of
  // Expect.
  KwTableClear();
  Send("ONE=*a");
  FM_XMLNode response;
  // An attachment name replaces even a marked value, unlike an ordinary entry.
  KeywordImport(response).ApplyAttachmentName("ONE", "1_01.pdf");
  EXPECT_EQ(Store(), "ONE1=1_01.pdf");
}

// Expect would clear the defaults, so the request is sent directly.
TEST_F(KeywordImportTest, AnEmptyDefaultGivesWayToTheFirstValue) {
  // If the blank MANY counted as a value, the inserted one would become MANY2; the same holds for
  // the blank SLIP and BOX.
  for (int kwNo : {201, 300, 303}) KwSetIfAbsent(kwNo, "");
  Send("+MANY=a, SLIP=1, BOX(2)=5");
  EXPECT_EQ(Store(), "MANY1=a SLIP1=1 BOX1=5|2");
}

// Code 3 needs to say whose relative is meant, so the companion receives the head's id 11 or the
// spouse's id 12 according to memberClass. Code 1 gets no companion, and "03" is stored as 3.
TEST_F(KeywordImportTest, RelationshipsNameTheRelative) {
  g_ClientCtx = {.headId = 11, .spouseId = 12, .memberClass = ROLE_DEP_HH};
  Expect({{"the head", "REL=1", "REL1=1"}, {"of the head", "REL=03", "REL1=3|11"}});
  // Only the class changes; both ids remain from the assignment above, so the companion 12 is the
  // spouse.
  g_ClientCtx.memberClass = ROLE_DEP_SPS;
  Expect({{"of the spouse", "REL=3", "REL1=3|12"}});
}

// An entry that would come back altered is refused whole, and nothing of it is stored.
TEST_F(KeywordImportTest, RefusesWhatWouldNotBeSavedAsSent) {
  Expect({{"a word that would run into its code", "KIND(1)=a b", "",
           "The text of KW KIND(1) cannot be stored as it was sent"}});
  // A plan takes ONE but not permanent data. PROV counts as permanent here although its dictionary
  // line does not say so.
  g_ClientCtx.plan = 1;
  Expect({{"permanent data in a plan", "KEPT=a, PROV=1, ONE=b", "ONE1=b",
           "Cannot import permanent data KW KEPT in a plan; "
           "Cannot import permanent data KW PROV in a plan"}});
}

// The checks of the update read a text as the save keeps it, and the count is of what was sent.
TEST_F(KeywordImportTest, HoldsACutTextAsTheSaveKeepsIt) {
  const std::string l(30, 'l'), o(254, 'o'), m(253, 'm');
  // The texts run to 33, 256 and 257 characters, mark included. The mark uses up one of the 254
  // places, so 253 letters of the third survive, yet the message still says 254.
  const std::string sent[] = {"LAST=" + l + "ast", "ONE=" + o + "ne", "ONE=*" + m + "ark"};
  Expect({{"in the header", sent[0], "LAST1=" + l, "Stored KW LAST cut to 30 characters"},
          {"in its record", sent[1], "ONE1=" + o, "Stored KW ONE cut to 254 characters"},
          {"with its mark", sent[2], "ONE1=" + m, "Stored KW ONE cut to 254 characters"}});
}

// A body that repeats a column record loads two values at one place; the one replaced is measured.
TEST_F(KeywordImportTest, MeasuresTheCutTextWhereAnotherValueSharesItsPlace) {
  // Both values go to row 1, sub-row 1, since KwInsert does not replace what stands there.
  const KwPos at{FindKeywordIndex(200), 1, 1, 0, 0};
  KwInsert(KwNewItem(at, "a"));
  KwInsert(KwNewItem(at, "b"));
  // Had the length been read from the neighbour "b", the message could not say 254.
  EXPECT_EQ(Send("ONE=" + std::string(300, 'o')), "Stored KW ONE cut to 254 characters");
  EXPECT_EQ(Store(), "ONE1=b ONE1=" + std::string(254, 'o'));
}

}  // namespace
}  // namespace kvw1z
