// The shipped dictionaries, as a host meets them.
#include "keywords/dictionary/dictionary.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "host/keyword_conditions.h"
#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/import/keyword_traits.h"
#include "keywords/rules/applicability.h"
#include "keywords/store/value_table.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"
#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

// Walks the dictionary by index and sends samples of its keywords as a host would, expecting the
// same text and companion back. SampleOf picks a text by value type, and Request places before an
// entry whatever has to open its row. Keywords named in kConditions are first expected to be
// passed over, then accepted once their condition and its year hold. ConditionOf and Request read
// g_ReturnType and g_TaxYear, so a session must be open before they are used. The last tests pin
// down particular rows of RT_T1.
std::string SampleOf(ValueType type) {
  switch (type) {
    case kTypeNone: return "";
    case kTypeCode: return "1";
    case kTypeAmount: return "12.50";
    case kTypeDate:
    case kTypeDate17:
    case kTypeDate19: return "15-06-2024";
    case kTypeSin: return "130-692-544";
    case kTypePostalCode: return "K1A 0B1";
    case kTypeTelephone: return "(514) 555-1234";
    case kTypeMonthDate: return "00-06-2024";
    default: return "12";
  }
}

// An index is the place in the dictionary; the number kwNo is what a request carries.
std::string NumberOf(int kwIndex) { return std::to_string(AttrOf(kwIndex).kwNo); }
std::string SampleValue(int kwIndex) { return SampleOf(GetKeywordDisplayType(kwIndex)); }

// The library finds the companion of a relationship by itself.
std::string SampleCompanion(int kwIndex) {
  return AttrOf(kwIndex).kwNo == kw::Relationship ? "" : SampleOf(GetKeywordDataType(kwIndex));
}

std::string SampleText(int kwIndex) {
  const std::string value = SampleValue(kwIndex);
  const std::string companion = SampleCompanion(kwIndex);
  if (companion.empty()) return value;
  // With the value 12.50 and the companion 1, a coded companion gives "12.50 1" and another kind
  // gives "1 12.50".
  return KwUsesCodedCompanion(kwIndex) ? value + " " + companion : companion + " " + value;
}

// What must be sent before the keyword: the value that links to its group, or the group's head.
int OwnerOf(int kwIndex) {
  // 0 can stand for no owner because the keywords start at index 1. A keyword that neither leads a
  // row nor is linked needs the first one of its group.
  if (!IsLinked(kwIndex)) return LeadsRow(kwIndex) ? 0 : GetGroupFirstIndex(kwIndex);
  for (int linking = FirstDataKwIndex(); linking < KwCount(); ++linking)
    if (LinksTo(linking, kwIndex)) return linking;
  ADD_FAILURE() << "nothing links to " << NumberOf(kwIndex);
  return 0;
}

const Condition* ConditionOf(int kwNo) {
  // A condition without a type counts for the type that is open. The first match wins, and the
  // pointer leads into kConditions, so Open can compare two results by address.
  for (const Condition& condition : kConditions)
    if (condition.only.value_or(g_ReturnType) == g_ReturnType &&
        std::ranges::count(condition.keywords, kwNo) != 0)
      return &condition;
  return nullptr;
}

// Entries, each behind those that open its row or its linked instance, and an owner behind what
// makes it applicable.
class Request {
 public:
  explicit Request(const char* conditions = "") { AddConditions(conditions); }
  // Owners go without what makes them applicable, as that may make the keyword applicable too.
  static Request Bare() {
    Request request;
    request.meetsOwnersConditions_ = false;
    return request;
  }

  // Calls recurse through Add and Open: when the owner of a keyword needs an owner itself, the
  // outermost one comes first in the string. The entries accumulate, so the result includes the
  // conditions added by the constructor.
  std::string With(int kwIndex) {
    Add(kwIndex, NumberOf(kwIndex), SampleText(kwIndex));
    return entries_;
  }

 private:
  void AddConditions(const char* conditions) {
    std::istringstream words(conditions);
    for (std::string word; words >> word;) AddCondition(word);
  }

  void AddCondition(const std::string& word) {
    const int kwIndex = FindKeywordIndex(ToInt(word));
    const size_t equals = word.find('=');
    // Three forms are taken: number=text splits at the first equals sign, number(code) already
    // holds its companion and gets the value alone, and a bare number gets value and companion.
    if (equals != word.npos) return Add(kwIndex, word.substr(0, equals), word.substr(equals + 1));
    Add(kwIndex, word, word.ends_with(')') ? SampleValue(kwIndex) : SampleText(kwIndex));
  }

  void Add(int kwIndex, const std::string& specifier, const std::string& text) {
    if (const int owner = OwnerOf(kwIndex); owner != 0 && !IsOpen(kwIndex)) Open(owner, kwIndex);
    // The owner's entries have to be in the string before this one. A keyword sent for the second
    // time goes as Insert, since another Kw could replace the earlier value instead of adding one.
    entries_ += sent_.insert(kwIndex).second ? Kw(specifier, text) : Insert(specifier, text);
  }

  // A condition that the owner shares with its keyword is the caller's to send.
  void Open(int owner, int kwIndex) {
    const Condition* condition = ConditionOf(AttrOf(owner).kwNo);
    // Two keywords share a condition when both lookups give the same entry. A condition of another
    // year is left out, because entries cannot meet it in the session that is open.
    const bool isShared = condition == ConditionOf(AttrOf(kwIndex).kwNo);
    if (condition && !isShared && meetsOwnersConditions_ && condition->year == g_TaxYear)
      AddConditions(condition->entries);
    With(owner);
  }

  bool IsOpen(int kwIndex) const {
    if (!IsLinked(kwIndex)) return sent_.contains(OwnerOf(kwIndex));
    // OwnerOf returns the first keyword that links here, but a condition may have sent another
    // one, so the whole set is searched.
    return std::ranges::any_of(sent_, [&](int sent) { return LinksTo(sent, kwIndex); });
  }

  std::set<int> sent_;
  std::string entries_;
  bool meetsOwnersConditions_ = true;
};

void ExpectBackAsSent(int kwIndex, Request request) {
  const Client client = CreateClient();
  Store(client, request.With(kwIndex));
  // The empty request saves and loads the client once more, so that the values compared have been
  // through the file.
  Store(client, "");
  EXPECT_THAT(ValuesOf(client, NumberOf(kwIndex)),
              Contains(AllOf(Field(&Value::text, SampleValue(kwIndex)),
                             Field(&Value::companion, SampleCompanion(kwIndex)))));
}

void ExpectPassedOver(int kwIndex) {
  const Client client = CreateClient();
  const Reply reply = Update(client, Request::Bare().With(kwIndex));
  EXPECT_THAT(reply.errors, Contains(StartsWith("Passed over KW " + NumberOf(kwIndex) + ": ")));
  EXPECT_THAT(ValuesOf(client, NumberOf(kwIndex)), IsEmpty());
}

// A command to the save, and the pieces into which the save cuts a long name.
bool IsNeverReadBack(int kwNo) {
  return kwNo == kw::YearBitCommand || kwNo == 27362 || kwNo == 27363;
}

bool IsReported(int message, const std::string& entries) {
  const Client client = CreateClient();
  Store(client, g_ReturnType == RT_T1 ? entries : Kw("YEAR-END", "31-12-2024") + entries);
  return HasDiagnostic(client, message);
}

class DictionaryOfType : public testing::TestWithParam<ReturnType> {
 protected:
  TestSession session_{GetParam(), kUsualYear};
};

INSTANTIATE_TEST_SUITE_P(, DictionaryOfType, testing::Values(RT_T1, RT_T2, RT_T3, RT_T5013));

TEST_P(DictionaryOfType, EveryKeywordWithoutAConditionComesBackAsSent) {
  for (int kwIndex = 1; kwIndex < KwCount(); ++kwIndex) {
    const int kwNo = AttrOf(kwIndex).kwNo;
    if (!IsCurrentKw(kwIndex) || IsNeverReadBack(kwNo) || ConditionOf(kwNo)) continue;
    SCOPED_TRACE("keyword " + NumberOf(kwIndex));
    ExpectBackAsSent(kwIndex, Request());
  }
}

TEST_P(DictionaryOfType, EveryOtherKeywordIsPassedOverUntilItsConditionHolds) {
  session_.CurrentFolder().Write("KV1WAD05.XML", "");  // for 15616
  for (int kwIndex = 1; kwIndex < KwCount(); ++kwIndex) {
    const Condition* condition = ConditionOf(AttrOf(kwIndex).kwNo);
    if (!condition) continue;
    SCOPED_TRACE("keyword " + NumberOf(kwIndex));
    // The keyword before may have left the session in another year, and the refusal is expected in
    // kUsualYear.
    if (g_TaxYear != kUsualYear) session_.Reopen(kUsualYear);
    ExpectPassedOver(kwIndex);
    if (g_TaxYear != condition->year) session_.Reopen(condition->year);
    ExpectBackAsSent(kwIndex, Request(condition->entries));
  }
}

TEST_P(DictionaryOfType, TheRowsOfARepeatingGroupStayApart) {
  for (const KwRange& group : KeywordGroups()) {
    const int head = group.first;
    // Heads with unique codes are skipped because a repeated sample code could not make a second
    // row.
    if (!Repeats(head) || HasUniqueCodes(head) || !IsCurrentKw(head)) continue;
    SCOPED_TRACE("keyword " + NumberOf(head));
    const Client client = CreateClient();
    const std::string row = Insert(NumberOf(head), SampleText(head));
    Store(client, row + row);
    // The skip needs both parts: when row 2 is applicable and the second value still did not
    // arrive, the test goes on and fails below.
    if (ValuesOfIndex(head).size() < 2 && !PosIsApplicable({head, 2})) continue;
    Store(client, "");
    EXPECT_THAT(ValuesOf(client, NumberOf(head)), Contains(Field(&Value::row, 2)));
  }
}

TEST_P(DictionaryOfType, SpareFieldsAreCheckedByTheirForm) {
  const struct {
    int message;
    std::string wrong, right;
  } kCases[] = {
      {947, Kw("SPARE-ZIP-CODE", "1234"), Kw("SPARE-ZIP-CODE", "12345")},
      {865, Kw("SPARE-BUSINESS-NUMBER", "12"), Kw("SPARE-BUSINESS-NUMBER", "1234567890AB1234")},
      {771, Kw("SPARE-REFERENCE", "1234567"), Kw("SPARE-REFERENCE", "12345678")},
      {756, Kw("SPARE-DATE", "15-06-2027"), Kw("SPARE-DATE", "15-06-2024")},
      {1141, Kw("SPARE-AMOUNT", "5"), Kw("SPARE-AMOUNT", "5 Rent")},
      {475, Kw("SPARE-ROW", "1") + Insert("SPARE-CODES", "3") + Insert("SPARE-CODES", "3"),
       Kw("SPARE-ROW", "1") + Insert("SPARE-CODES", "3") + Insert("SPARE-CODES", "4")},
  };
  for (const auto& c : kCases) {
    EXPECT_TRUE(IsReported(c.message, c.wrong)) << c.message;
    EXPECT_FALSE(IsReported(c.message, c.right)) << c.message;
  }
  // Two rows of the same code bring 207 unless the type is T2 or T5013, and the postal code 12345
  // brings 208 unless it is RT_T1.
  const std::string row = Insert("SPARE-ROW", "1");
  EXPECT_EQ(IsReported(207, row + row), !IsT2OrT5013());
  EXPECT_EQ(IsReported(208, Kw("SPARE-POSTAL-CODE", "12345")), GetParam() != RT_T1);
}

class PersonalDictionary : public testing::Test {
 protected:
  TestSession session_{RT_T1, 2024};
  Client client_ = CreateClient();
};

TEST_F(PersonalDictionary, EachEmploymentSlipKeepsItsAmountsAndExemptions) {
  // The second Insert of 15079 opens row 2, so what follows belongs to it. The two 14317 values
  // stay in row 1 at places 1 and 2; an expected Value that gives neither means row 1 and place 1.
  Store(client_, Insert("15079", "52000") + Kw("12469", "6") + Kw("13908", "2885.75") +
                     Insert("14317", "3") + Insert("14317", "5") + Kw("12512(1)", "0") +
                     Insert("15079", "8000") + Kw("12469", "1") + Kw("13096", "288") +
                     Kw("14833", "39.52"));
  Store(client_, "");
  EXPECT_THAT(ValuesOf(client_), IsSupersetOf<Value>({{15079, "52000"},
                                                      {13908, "2885.75"},
                                                      {14317, "3"},
                                                      {14317, "5", 1, 2},
                                                      {12512, "0", 1, 1, "1"},
                                                      {15079, "8000", 2},
                                                      {13096, "288", 2},
                                                      {14833, "39.52", 2}}));
}

TEST_F(PersonalDictionary, ASlipOfAnyTypeTakesDividendsAndWhatOnlySomeTypesRequire) {
  Store(client_, Kw("SLIP-TYPE", "1") + Kw("14903", "100") + Kw("12487", "4") + Kw("12534", "7") +
                     Kw("SLIP-TYPE", "21") + Kw("12428", "200"));
  EXPECT_THAT(ValuesOf(client_),
              IsSupersetOf<Value>({{14903, "100"}, {12487, "4"}, {12534, "7"}, {12428, "200", 2}}));
  EXPECT_TRUE(OptionRequiresCode(FindKeywordIndex(12487), 5));
  EXPECT_FALSE(OptionRequiresCode(FindKeywordIndex(12487), 1));
}

TEST_F(PersonalDictionary, SeveralValuesShareARowWhereNoHeadOpensOne) {
  Store(client_, Kw("14220(4)", "200") + Kw("14220(10)", "300") + Kw("13414", "1") +
                     Insert("13416", "2") + Insert("13416", "3"));
  Store(client_, "");
  // Neither entry opens a row, so 4 and 10 share row 1 and take places 1 and 2 in the order sent.
  EXPECT_THAT(ValuesOf(client_, "14220"),
              ElementsAre(Value{14220, "200", 1, 1, "4"}, Value{14220, "300", 1, 2, "10"}));
  EXPECT_THAT(ValuesOf(client_, "13416"), ElementsAre(Value{13416, "2"}, Value{13416, "3", 1, 2}));
}

}  // namespace
}  // namespace kvw1z::host
