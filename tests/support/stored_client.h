#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "keywords/records/member_load.h"
#include "keywords/records/member_save.h"
#include "keywords/store/value.h"
#include "platform/kvwflat/fam_file.h"
#include "support/conversion_fixture.h"
#include "support/test_session.h"

namespace kvw1z {

using Texts = std::vector<std::string>;

// A new client in a session on a small dictionary, to be loaded, changed and saved.
class StoredClient {
 public:
  explicit StoredClient(ReturnType returnType = RT_T1, int taxYear = 2024);

  int Id() const { return id_; }
  int AddSpouse();
  // The client joins the family file of that year, and stays in that session.
  void MoveToYear(int taxYear);

  // Each load starts from the family file. Member 0 is the client itself.
  RecordOutcome TryLoad(int plan = 0, int memberId = 0);
  void Load(int plan = 0, int memberId = 0);
  RecordOutcome TrySave(const Diagnostics& diagnostics = {});
  void Save(const Diagnostics& diagnostics = {});

  // What the family file holds.
  CFamFile Stored() const;
  std::string Record(int type, int plan = 0, int memberId = 0) const;
  PermRecHeader PermHeader(int memberId = 0) const;
  YearRecHeader YearHeader(int plan = 0, int memberId = 0) const;
  Recs PermBody() const;
  Recs YearBody(int plan = 0) const;

  void WriteRecord(int type, const std::string& bytes, int plan = 0, int memberId = 0);
  void WritePermHeader(const PermRecHeader& header);
  void WriteYearBody(const Recs& records, uint32_t status = 2);

 private:
  void Open();
  int Member(int memberId) const { return memberId != 0 ? memberId : id_; }

  TestSession session_;
  int id_ = 0;
  std::optional<CFamFile> family_;
  LoadedMember loaded_;
};

struct Place {
  int row = 1;
  int subRow = 1;
  int column = 0;
  int linkSlot = 0;
};

// Sets a value as an update does.
KwDataItem& Put(int kwNo, std::string_view value, Place place = {},
                std::string_view companion = {});

// The values in the store, each as "keyword row.subRow:column=value|companion".
Texts Dump(std::initializer_list<int> kwNos);

}  // namespace kvw1z
