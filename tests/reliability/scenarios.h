// Calls that change family 1 of a T1 session of 2024, and the states in which they may leave it.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/kvwflat/fam_file.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "sdk/session/attachment_paths.h"
#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {

inline const Client kHead{"1.p24", "1"};
inline const Client kSpouse{"1.p24", "2"};
// The SINs differ in their first three digits, which are all that StoredState shows of them.
constexpr int kOldSin = 111'111'111;
constexpr int kNewSin = 222'222'222;
constexpr int kSpouseSin = 333'333'333;

// One call and the states that a fault may leave. `prepare` runs once for a test, while `call`
// must also work when it is repeated on a state that a failed attempt left.
struct Scenario {
  std::string name;
  std::function<void(TestSession&)> prepare;
  std::function<Reply()> call;

  // What StoredState may give afterwards.
  std::string done;
  std::vector<std::string> failed;
  std::vector<std::string> doneInPart;  // a result of 0, and an ERRMSG for the rest
  std::vector<std::string> crashed;     // besides `done` and `failed`
};

// GoogleTest finds this by the type of the argument and prints the name in its messages instead of
// raw bytes.
inline void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

// " 111 old [abc]": the start of the SIN, two texts, and what the attachment holds.
inline std::string StateOf(const Client& client) {
  std::string sin, texts, attachment;
  for (const Value& value : ValuesOf(client)) {
    if (value.kwNo == 107) sin = value.text.substr(0, 3);
    if (value.kwNo == 1002 || value.kwNo == 12212) texts += " " + value.text;
    if (value.kwNo == 15048)
      attachment = " [" + ReadFile(StoredAttachmentPath(value.text)).bytes + "]";
  }
  // A SIN that begins with "000" is shown as none, so a member without facts gives an empty text.
  return (sin.empty() || sin == "000" ? "" : " " + sin) + texts + attachment;
}

// "23: 1 111 old; 24: 1 222 new; 24: 2;": each member in each year. Throws for a damaged file.
inline std::string StoredState() {
  // Reads the family files and not the database, so that the two can be compared.
  std::string state;
  for (const int year : {23, 24}) {
    const FlatResult<CFamFile> family = CFamFile::Load(1, 2000 + year);
    // A year without a file is left out; with any other error, value() below throws.
    if (family.Error() == FlatError::kNotFound) continue;
    for (const CFamMemAllData* member : family.value().Members()) {
      const Client client{"1.p" + std::to_string(year), std::to_string(member->GetClientNum())};
      state += (state.empty() ? "" : " ") + std::to_string(year) + ": " + client.number +
               StateOf(client) + ";";
    }
  }
  return state;
}

// Both go out in one update, so a state that mixes "111" with "new" would show a half-written
// record.
inline std::string Facts(int sin, const char* text) {
  return Kw("SIN", std::to_string(sin)) + Kw("1002", text);
}

inline void HaveHead(TestSession&) { Store(CreateClient(), Facts(kOldSin, "old")); }

// Leaves a file for 2023 alone. The first update in 2024 then has to carry the SIN and "kept"
// forward.
inline void HaveLastYear(TestSession& session) {
  session.Reopen(2023);
  Store(CreateClient(), Kw("SIN", std::to_string(kOldSin)) + Kw("12212", "kept"));
  session.Reopen(2024);
}

inline Reply AttachTo(const std::string& name, const char* base64) {
  return Update(kHead, Facts(kNewSin, "new"), Attachment(name, "15048", base64));
}

// Lies in the attachment folder itself, so that a second attachment of this path overwrites the
// stored file. A function, since the folder depends on the open session.
inline std::string SlipPath() { return JoinPath(AttachmentFolder(), "slip.pdf"); }

// The spouse may be there from an attempt that got no further.
inline Reply AddSpouse() {
  char number[KVW1Z_CLIENT_NUMBER_SIZE];
  const SdkResult result =
      KVW1Z_AddSkeletonFamilyMember("1.p24", KVW1Z_ROLE_SPS, number, "Roy", "Ben");
  if (result != KVW1Z_S_OK && result != KVW1Z_E_MEMBER_CONFLICT) return {result};
  // The creation is already stored, so a failure here leaves a spouse without facts, which is the
  // state "24: 2;".
  return Update(kSpouse, Facts(kSpouseSin, "spouse"));
}

// Leaves a couple's files of two years in the current folder, and the data folder empty.
inline void HaveExchangeFiles(TestSession& session) {
  HaveLastYear(session);
  // Makes the file of 2024 out of that of 2023, which is why the couple's state has "sent" and
  // "kept" together.
  Store(kHead, Kw("1002", "sent"));
  AddSpouse();
  const TempFolder& data = session.DataFolder();
  session.CurrentFolder().Write("x1.p23", data.Read("T1/2023/1.p23"));
  session.CurrentFolder().Write("x1.p24", data.Read("T1/2024/1.p24"));
  // Takes the families and the database in T1 away together, so that the session opened next knows
  // no client.
  std::filesystem::remove_all(data.Path("T1"));
  session.Reopen(2024);
}

// Without renumbering, so that rows left by an earlier attempt would be in the way.
inline Reply ImportFamily(const char* years, const char* mode) {
  char response[4000];
  Reply reply{KVW1Z_ImportFamilyFile("1", ".", "x", years, mode, false, nullptr, response,
                                     sizeof response)};
  // An import can return 0 and still name errors in its response. Copied to `errors`, they let the
  // caller tell a partial import from a full one.
  if (std::string_view(response).find("ERRMSG") != std::string_view::npos)
    reply.errors = {response};
  return reply;
}

// Each name becomes part of a GoogleTest name and so may hold only letters and digits. The
// overwriting import handles two years, and either may fail alone: `couple` without last year
// means that 2023 was not written, and last year with `old` that 2024 was not.
inline std::vector<Scenario> Scenarios() {
  const std::string old = "24: 1 111 old;";
  const std::string lastYear = "23: 1 111 kept;";
  const std::string couple = "24: 1 111 sent kept; 24: 2 333 spouse;";
  return {
      {.name = "NewAttachment",
       .prepare = HaveHead,
       .call = [] { return AttachTo("a.pdf", "TmV3"); },
       .done = "24: 1 222 new [New];",
       .failed = {old},
       .doneInPart = {"24: 1 222 new;"}},
      {.name = "ReplacedAttachment",
       .prepare =
           [](TestSession&) {
             // Stores the slip at the very path that the call uses again. The file and the record
             // change one after the other, so a crash between them may show the old record with
             // the new content.
             Store(CreateClient(), Facts(kOldSin, "old"), Attachment(SlipPath(), "15048", "T2xk"));
           },
       .call = [] { return AttachTo(SlipPath(), "TmV3"); },
       .done = "24: 1 222 new [New];",
       .failed = {"24: 1 111 old [Old];"},
       .doneInPart = {"24: 1 222 new [Old];"},
       .crashed = {"24: 1 111 old [New];"}},
      {.name = "MemberCreation",
       .prepare = HaveHead,
       .call = AddSpouse,
       .done = old + " 24: 2 333 spouse;",
       .failed = {old, old + " 24: 2;"}},
      {.name = "RollForward",
       .prepare = HaveLastYear,
       .call = [] { return Update(kHead, Facts(kNewSin, "new")); },
       .done = lastYear + " 24: 1 222 new kept;",
       .failed = {lastYear, lastYear + " 24: 1 111;", lastYear + " 24: 1 111 kept;"}},
      {.name = "ImportThatAdds",
       .prepare = HaveExchangeFiles,
       .call = [] { return ImportFamily("2024", "addNoDup"); },
       .done = couple,
       .failed = {""}},
      {.name = "ImportThatOverwrites",
       .prepare =
           [](TestSession& session) {
             // Has to come first, because it empties the data folder; the head that the import
             // overwrites is made afterwards.
             HaveExchangeFiles(session);
             HaveHead(session);
           },
       .call = [] { return ImportFamily("2024 2023", "overwriteMustExist"); },
       .done = lastYear + " " + couple,
       .failed = {old},
       .doneInPart = {couple, lastYear + " " + old},
       .crashed = {couple}},
  };
}

}  // namespace kvw1z::host
