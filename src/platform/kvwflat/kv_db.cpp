/*
 * Reads and writes the client rows over SQLite, and opens or closes the database of the session.
 * Row lookups run through Select, which turns a failed query into kDatabase, and SelectOne, which
 * adds kNotFound for no rows. Whole rows are written by Store, whose statement refuses to move a
 * client to another family. Columns are matched by position, so the table, ToRec, kStore and the
 * value list in Store must keep one order.
 */
#include "platform/kvwflat/kv_db.h"

#include <algorithm>
#include <cstdint>

#include "platform/os/ascii.h"
#include "platform/os/files.h"

namespace kvw1z {
namespace {

// With a write-ahead log, readers wait for nobody.
constexpr char kSetUp[] = R"(
  PRAGMA page_size = 4096;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  CREATE TABLE IF NOT EXISTS clients (
    client     INTEGER PRIMARY KEY,
    family     INTEGER NOT NULL,
    role       INTEGER NOT NULL,
    time_value INTEGER NOT NULL,
    user_code  TEXT NOT NULL,
    last_name  TEXT NOT NULL,
    first_name TEXT NOT NULL,
    sin        INTEGER NOT NULL,
    birth_date INTEGER NOT NULL,
    account    TEXT NOT NULL COLLATE NOCASE,
    facts_year INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS clients_by_family ON clients (family);
  CREATE INDEX IF NOT EXISTS clients_by_sin ON clients (sin);
  CREATE TABLE IF NOT EXISTS newcomers (client INTEGER PRIMARY KEY);
)";

constexpr char kByNumber[] = "SELECT * FROM clients WHERE client = ?";
constexpr char kByFamily[] = "SELECT * FROM clients WHERE family = ? ORDER BY client";
constexpr char kNext[] = "SELECT * FROM clients WHERE client > ? ORDER BY client LIMIT 1";
// An empty ?2 switches the code test off. The account column is NOCASE, so "ab1" finds "AB1".
constexpr char kBySin[] = R"(
  SELECT client FROM clients WHERE sin = ?1 AND (?2 = '' OR account = ?2)
  ORDER BY client LIMIT ?3)";
// When client 7 has a row in family 3, storing it under family 5 selects nothing: the row stays,
// and SQLite reports no error.
constexpr char kStore[] = R"(
  INSERT OR REPLACE INTO clients SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11
  WHERE NOT EXISTS (SELECT 1 FROM clients WHERE client = ?1 AND family <> ?2))";
// Family 0 marks clients still waiting for a family, so this claims every one of them at once.
constexpr char kFoundFamily[] = "UPDATE clients SET family = ? WHERE family = 0";

KvDbRec_t ToRec(const SqlRow& row) {
  return {.clientNum = row.Int(0),
          .fileId = row.Int(1),
          .role = static_cast<MemberRole>(row.Int(2)),
          .timeValue = row.Int(3),
          .userCode = row.Text(4),
          .lastName = row.Text(5),
          .firstName = row.Text(6),
          .sin = row.Int(7),
          .birthDate = row.Int(8),
          .account = row.Text(9),
          .factsYear = row.Int(10)};
}

// SQLite would take the missing end of a page for zeros. With a log beside it, the page may be one
// that a checkpoint has yet to finish.
bool EndsWithinPage(const std::string& path) {
  // Must equal the page_size in kSetUp. A file of 10000 bytes leaves 1808 over and is refused; a
  // missing one counts as 0 and passes, so it can be created.
  constexpr int kPageSize = 4096;
  return FileSize(path).value_or(0) % kPageSize != 0 && !FileExists(path + "-wal");
}

}  // namespace

FlatResult<std::vector<KvDbRec_t>> CKvDb::Select(const char* query, SqlValues values) {
  std::vector<KvDbRec_t> rows;
  if (!sql_.Run(query, values, [&](const SqlRow& row) { rows.push_back(ToRec(row)); }))
    return FlatError::kDatabase;
  return rows;
}

FlatResult<KvDbRec_t> CKvDb::SelectOne(const char* query, SqlValues values) {
  auto rows = Select(query, values);
  if (!rows) return rows.Error();
  if (rows->empty()) return FlatError::kNotFound;
  return std::move(rows->front());
}

bool CKvDb::Store(const KvDbRec_t& client) {
  return sql_.Run(kStore, {client.clientNum, client.fileId, int{client.role}, client.timeValue,
                           client.userCode, client.lastName, client.firstName, client.sin,
                           client.birthDate, client.account, client.factsYear});
}

FlatResult<KvDbRec_t> CKvDb::GetKvDbRec(int clientNum) { return SelectOne(kByNumber, {clientNum}); }

FlatResult<KvDbRec_t> CKvDb::StepNext(int previousClientNum) {
  return SelectOne(kNext, {previousClientNum});
}

FlatResult<std::vector<KvDbRec_t>> CKvDb::GetFamilyRows(int fileId) {
  return Select(kByFamily, {fileId});
}

FlatResult<std::vector<int>> CKvDb::FindClientIDsMatchingSinAndClientcode(
    int sin, std::string_view clientCode, int limit) {
  std::vector<int> clients;
  const auto collect = [&](const SqlRow& row) { clients.push_back(row.Int(0)); };
  if (!sql_.Run(kBySin, {sin, Trim(clientCode), limit}, collect)) return FlatError::kDatabase;
  return clients;
}

bool CKvDb::FoundFamily(int fileId) { return sql_.Run(kFoundFamily, {fileId}); }

bool CKvDb::Supersedes(const KvDbRec_t& member, const KvDbRec_t& row) const {
  // Equal rows need no write. Otherwise a row from 2023 yields to facts of 2022 only when the
  // family's 2023 file is gone.
  if (member == row) return false;
  return member.factsYear >= row.factsYear || !dir_.FamFileExists(row.fileId, row.factsYear);
}

bool CKvDb::UpdateFamilyRows(std::span<const KvDbRec_t> members) {
  if (members.empty()) return true;
  // The first member's family stands for all, so the span must hold one family.
  const auto rows = GetFamilyRows(members.front().fileId);
  if (!rows) return false;
  std::optional<SqlTransaction> transaction;
  for (const KvDbRec_t& member : members) {
    // A member without a row here may be new or belong to another family; kStore tells the two
    // apart.
    const auto row = std::ranges::find(*rows, member.clientNum, &KvDbRec_t::clientNum);
    if (row != rows->end() && !Supersedes(member, *row)) continue;
    // Begun at the first difference, so an unchanged family starts no transaction.
    if (!transaction) transaction.emplace(sql_);
    if (!*transaction || !Store(member)) return false;
  }
  return !transaction || transaction->Commit();
}

bool CKvDb::RestoreFamilyRows(std::span<const KvDbRec_t> rows) {
  SqlTransaction transaction(sql_);
  const auto store = [&](const KvDbRec_t& row) { return Store(row); };
  // The first failure ends all_of, and then Commit is not reached.
  return transaction && std::ranges::all_of(rows, store) && transaction.Commit();
}

void OpenClientDatabase(std::string_view dataFolder, ReturnType type, int taxYear) {
  CloseClientDatabase();
  // Set before the checks, so the paths are known even when no database opens.
  const CKVFileDir& dir = g_pCKVFileDir.emplace(dataFolder, type, taxYear);
  if (!IsFolder(dataFolder) || !MakeFolders(dir.Folder()) || EndsWithinPage(dir.DatabasePath()))
    return;
  auto sql = SqlConnection::Open(dir.DatabasePath(), kSetUp);
  if (!sql) return;
  auto database = std::make_unique<CKvDb>(std::move(*sql), dir);
  // Rows of an import that broke off go first, or they could make a lost database look filled.
  database->WithdrawAbandonedNewcomers();
  if (database->RecoverIfEmpty()) g_pCKvDb = std::move(database);
}

void CloseClientDatabase() {
  g_pCKvDb.reset();
  g_pCKVFileDir.reset();
}

}  // namespace kvw1z
