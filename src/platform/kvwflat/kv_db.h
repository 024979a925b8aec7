// The client database: one row for each client of a return type. It hands out the client numbers
// and serves the searches; the family files hold the data.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/kvwflat/file_dir.h"
#include "platform/kvwflat/flat_error.h"
#include "platform/kvwflat/kv_db_rec.h"
#include "platform/kvwflat/sql.h"

namespace kvw1z {

inline constexpr int kClientNumMin = 1;
inline constexpr int kClientNumMax = 99'999'999;

class CKvDb {
 public:
  CKvDb(SqlConnection sql, CKVFileDir dir) : sql_(std::move(sql)), dir_(std::move(dir)) {}

  FlatResult<KvDbRec_t> GetKvDbRec(int clientNum);

  // Walk the clients by rising number, and give kNotFound at the end. Nothing is held between
  // steps.
  FlatResult<KvDbRec_t> StepFirst() { return StepNext(kClientNumMin - 1); }
  FlatResult<KvDbRec_t> StepNext(int previousClientNum);

  // Stores a new client under an unused number, and gives that number. With a `fileId` of 0 the
  // client starts a family of that number; another family must exist, and gets no second spouse.
  FlatResult<int> AddClient(KvDbRec_t client);

  // In ascending order, `limit` at most. An empty client code matches every client.
  FlatResult<std::vector<int>> FindClientIDsMatchingSinAndClientcode(int sin,
                                                                     std::string_view clientCode,
                                                                     int limit);

  // Makes the rows say what a family file says of its members, and writes only where they differ.
  // The facts of a later year stand, and so does the row of another family's client.
  [[nodiscard]] bool UpdateFamilyRows(std::span<const KvDbRec_t> members);

  // By rising number.
  FlatResult<std::vector<KvDbRec_t>> GetFamilyRows(int fileId);
  // Puts back what GetFamilyRows gave.
  [[nodiscard]] bool RestoreFamilyRows(std::span<const KvDbRec_t> rows);

  // The client has a row, or its number names a family file in any year.
  FlatResult<bool> IsNumberInUse(int clientNum);

  // The next two belong in a transaction. A client keeps the number of its row unless that is in
  // use, and gets a new one otherwise. Those entered with a `fileId` of 0 wait for FoundFamily.
  SqlTransaction BeginTransaction() { return SqlTransaction(sql_); }
  FlatResult<int> EnterClient(KvDbRec_t client);
  [[nodiscard]] bool FoundFamily(int fileId);

  // The clients whom an import enters are newcomers until it has stored a file. The note outlasts a
  // crash, so that the numbers of those who reached no family file can be freed. These three
  // need the imports' lock.
  FlatResult<int> EnterNewcomer(const KvDbRec_t& client);
  bool KeepNewcomers();
  bool WithdrawNewcomers();
  // Withdraws them unless their import is still running.
  void WithdrawAbandonedNewcomers();

  // A database without clients beside family files was lost: their members get their rows back.
  [[nodiscard]] bool RecoverIfEmpty();

 private:
  FlatResult<std::vector<KvDbRec_t>> Select(const char* query, SqlValues values);
  FlatResult<KvDbRec_t> SelectOne(const char* query, SqlValues values);
  bool Store(const KvDbRec_t& client);
  bool RecoverYear(int year);
  FlatError CheckRoomInFamily(const KvDbRec_t& client);
  FlatResult<KvDbRec_t> HighestClient();
  FlatResult<int> GetNewClientNum(int highestInUse);
  bool Supersedes(const KvDbRec_t& member, const KvDbRec_t& row) const;

  SqlConnection sql_;
  CKVFileDir dir_;
  int firstGap_ = kClientNumMin;  // no number below it is free
};

// Null while no database is open.
inline std::unique_ptr<CKvDb> g_pCKvDb;

// Closes what was open, sets g_pCKVFileDir, and opens g_pCKvDb, creating the database when it is
// missing. There is no database when the data folder does not exist or the database is damaged.
void OpenClientDatabase(std::string_view dataFolder, ReturnType type, int taxYear);
void CloseClientDatabase();

}  // namespace kvw1z
