/*
 * Fills a data folder fast: rows by one SQL statement, names as hard links to a few empty files.
 * The typical clients are saved through the library last, since their rows and names must already
 * be there.
 */
#include "crowd.h"

#include <unistd.h>

#include <filesystem>

#include "requests.h"

namespace kvw1z::bench {
namespace {

constexpr int kTypicalClients = 100;
constexpr int kLinksToOneFile = 50'000;

constexpr char kEnterRows[] = R"(
  WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?)
  INSERT INTO clients
  SELECT n, n, 1, n, '', 'Tremblay', 'Anne', sin_of(n), 19850307, 'TREM-' || n, 2024 FROM numbers)";

void SqlSinOf(sqlite3_context* call, int /*count*/, sqlite3_value** arguments) {
  sqlite3_result_int(call, SinOf(sqlite3_value_int(arguments[0])));
}

std::string FamilyFile(int family) { return "T1/2024/" + std::to_string(family) + ".p24"; }

}  // namespace

Statement::Statement(const Office& office, const char* sql) {
  sqlite3* connection = nullptr;
  sqlite3_open_v2(office.Folder().Path("T1/clients.db").c_str(), &connection,
                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  connection_.reset(connection);
  // Must come before the prepare, which fails on a function it does not know.
  sqlite3_create_function(connection, "sin_of", 1, SQLITE_UTF8, nullptr, SqlSinOf, nullptr,
                          nullptr);
  sqlite3_stmt* statement = nullptr;
  Require(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK, sql);
  statement_.reset(statement);
}

Crowd::Crowd(int size) {
  EnterRows(size);
  AddFileNames(size);
  // `size` must be a positive multiple of 100: 1000 gives clients 1, 11 and so on up to 991.
  for (int number = 1; number <= size; number += size / kTypicalClients) {
    const Client& client =
        typical_.emplace_back(Client{Folder().Path(FamilyFile(number)), std::to_string(number)});
    // Unlinks this name only, so that the save cannot touch the empty file that others share.
    std::filesystem::remove(client.familyPath);
    Update(client, TypicalClient(SinOf(number)));
  }
  // Setup writes that still wait for the disk would otherwise slow the first trials.
  sync();
}

// The first 100 updates send round 1, the next 100 round 2, so a client's amounts change each
// time.
void Crowd::UpdateNext() {
  Update(typical_[updates_ % kTypicalClients], TenValues(1 + updates_ / kTypicalClients));
  ++updates_;
}

void Crowd::EnterRows(int size) const {
  const Statement enter(*this, kEnterRows);
  sqlite3_bind_int(enter.Get(), 1, size);
  Require(sqlite3_step(enter.Get()) == SQLITE_DONE, "fill the database");
}

void Crowd::AddFileNames(int size) const {
  std::string file;
  for (int number = 1; number <= size; ++number) {
    // File systems limit the links to one file, so clients 1, 50,001 and so on start a new one.
    if (number % kLinksToOneFile == 1)
      file = Folder().Write(FamilyFile(number), "");
    else
      std::filesystem::create_hard_link(file, Folder().Path(FamilyFile(number)));
  }
}

Crowd& MillionClients() {
  static Crowd crowd(kMillion);
  return crowd;
}

Crowd& ThousandClients() {
  static Crowd crowd(1000);
  return crowd;
}

}  // namespace kvw1z::bench
