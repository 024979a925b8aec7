// The client database: one row for each client of a return type. It hands out the client numbers
// and serves the searches; the family files hold the data.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kvwflat/flat_error.h"
#include "platform/kvwflat/kv_db_rec.h"

namespace kvw1z {

class CKvDb {
 public:
  FlatResult<KvDbRec_t> GetKvDbRec(int clientNum);

  // Stores a new client under an unused number, and gives that number. With a `fileId` of 0 the
  // client starts a family of that number; another family must exist, and gets no second spouse.
  FlatResult<int> AddClient(KvDbRec_t client);

  // In ascending order, `limit` at most. An empty client code matches every client.
  FlatResult<std::vector<int>> FindClientIDsMatchingSinAndClientcode(int sin,
                                                                     std::string_view clientCode,
                                                                     int limit);
};

// Null while no database is open.
inline std::unique_ptr<CKvDb> g_pCKvDb;

// Closes what was open, sets g_pCKVFileDir, and opens g_pCKvDb, creating the database when it is
// missing. There is no database when the data folder does not exist or the database is damaged.
void OpenClientDatabase(std::string_view dataFolder, ReturnType type, int taxYear);
void CloseClientDatabase();

}  // namespace kvw1z
