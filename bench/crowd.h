// Data folders with many clients.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <vector>

#include "office.h"

namespace kvw1z::bench {

// A bare connection to an office's client database, with one statement prepared.
class Statement {
 public:
  Statement(const Office& office, const char* sql);
  sqlite3_stmt* Get() const { return statement_.get(); }

 private:
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr, sqlite3_finalize};
};

// A T1 office with the clients 1 to `size`, each with SinOf their number. A hundred of them, evenly
// spread, are typical clients. The others, whose durable saves would take most of an hour, have a
// row that goes straight into the database and a name in the year folder.
class Crowd : public Office {
 public:
  explicit Crowd(int size);

  // Of the typical clients, in turn.
  void UpdateNext();

 private:
  void EnterRows(int size) const;
  void AddFileNames(int size) const;

  std::vector<Client> typical_;
  int updates_ = 0;
};

inline constexpr int kMillion = 1'000'000;

// Made at their first use. Open the one that you need.
Crowd& MillionClients();
Crowd& ThousandClients();

}  // namespace kvw1z::bench
