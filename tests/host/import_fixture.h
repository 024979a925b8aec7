// A T1 session of 2024 beside an exchange folder, whose files a test can make up.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/kvwflat/family_image.h"
#include "platform/kvwflat/header_keywords.h"
#include "platform/kvwflat/xml_node.h"
#include "platform/os/numbers.h"
#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {

struct Person {
  int number;
  MemberRole role;
  int sin = 0;
  int who = sin;  // gives the name, the birth date and the time of creation
};

inline std::string YearFile(const std::vector<Person>& people, int fileId = 0,
                            ReturnType type = RT_T1) {
  FamilyImage family{type, fileId != 0 ? fileId : people.front().number};
  for (const Person& person : people) {
    PermRecHeader header{.clientNumber = person.number};
    header.SetText(field::FirstName, std::to_string(person.who));
    header.SetText(field::BirthDate, Format("01-01-%d", 1000 + person.who));
    header.SetText(field::Sin, Format("%09d", person.sin));
    family.members.emplace_back(person.number, person.role, person.who)
        .WriteRec(kRecPermanent, 0, std::string(header.Bytes()));
  }
  return EncodeFamily(family);
}

class Import : public testing::Test {
 protected:
  struct Call {
    const char* families = "1";
    const char* years = "2024 2023";
    const char* mode = "add";
    bool renumber = true;
    const char* account = nullptr;
  };

  // "1 success: 2024 success: family 7: HH 1>7", with any ERRMSG in its place.
  static std::string Outline(const FM_XMLNode& parent) {
    std::string outline;
    for (const FM_XMLNode& node : parent.Children())
      for (const std::string& text : {Label(node), Outline(node)})
        outline += outline.empty() || text.empty() ? text : ": " + text;
    return outline;
  }

  static std::string Label(const FM_XMLNode& node) {
    const auto get = [&](const char* name) { return std::string(node.GetAttrib(name)); };
    if (node.HasAttrib("result")) return get("file_in") + get("taxyear") + " " + get("result");
    if (node.HasAttrib("id")) return get("type") + " " + get("id_in") + ">" + get("id");
    if (node.HasAttrib("file")) return "family " + get("file");
    return node.GetXmlTag() == "ERRMSG" ? node.GetData() : "";
  }

  std::string Run(const Call& call) {
    result_ = KVW1Z_ImportFamilyFile(call.families, folder_.c_str(), "x", call.years, call.mode,
                                     call.renumber, call.account, response_, sizeof response_);
    FM_XMLNode root;
    EXPECT_FALSE(root.Load(response_));
    EXPECT_EQ(root.GetXmlTag(), "KVPRO_IMPORT_FILE_RESPONSE");
    return Outline(root);
  }

  // The outline of a family that is the only one, and is refused.
  static std::string Refused(const std::string& message) {
    return "1 failure: " + message + (message.empty() ? "" : ": ") + "No families imported";
  }

  void Put(const std::string& name, std::string_view bytes) { in_.Write("reçu/" + name, bytes); }

  // A family that the data folder has already.
  void Have(const std::vector<Person>& people) {
    Put("xold.p24", YearFile(people));
    Run({.families = "old"});
    ASSERT_EQ(result_, KVW1Z_S_OK);
  }

  void NewDataFolder(ReturnType type = RT_T1) {
    session_.reset();
    session_.emplace(type, 2024);
  }

  std::optional<TestSession> session_{std::in_place, RT_T1, 2024};
  TempFolder in_;
  std::string folder_ = in_.Path("reçu");
  SdkResult result_ = KVW1Z_S_OK;
  char response_[16000] = {};
};

}  // namespace kvw1z::host
