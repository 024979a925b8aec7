// Families made and stored without the keyword engine.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/header_keywords.h"
#include "platform/kvwflat/kv_db.h"
#include "support/temp_folder.h"

namespace kvw1z {

// A T1 client database of 2024 on a new data folder.
class StoredFamilyTest : public testing::Test {
 protected:
  StoredFamilyTest() { OpenDatabase(); }
  ~StoredFamilyTest() override { CloseClientDatabase(); }

  void OpenDatabase(ReturnType type = RT_T1, int taxYear = 2024);

  // Enters a client in the database only; `fileId` 0 starts a family.
  static int NewClient(int fileId = 0, MemberRole role = ROLE_HH);
  static KvDbRec_t Row(int clientNum) { return g_pCKvDb->GetKvDbRec(clientNum).value(); }

  // Changes a client, who joins the family's file of that year when missing from it, and commits.
  static FlatError Change(int clientNum, int year,
                          const std::function<void(CFamMemAllData&)>& change = {});
  static FlatError ChangeHeader(int clientNum, int year,
                                const std::function<void(PermRecHeader&)>& change,
                                std::string_view body = {});
  static FlatError SetSin(int clientNum, int year, std::string_view sin,
                          std::string_view body = {});

  TempFolder data_;
};

}  // namespace kvw1z
