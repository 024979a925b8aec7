// The little of SQLite that the client database needs. Values reach it only as bound parameters.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace kvw1z {

using SqlValues = std::initializer_list<std::variant<int, std::string_view>>;

class SqlRow {
 public:
  explicit SqlRow(sqlite3_stmt* statement) : statement_(statement) {}

  int Int(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3_stmt* statement_;
};

// A process that inherits one through fork() connects anew at its first use: it has none of the
// locks that the inherited connection believes it holds.
class SqlConnection {
 public:
  // Creates the file when it is missing. `setUp` must be a constant, and may run more than once.
  static std::optional<SqlConnection> Open(const std::string& path, const char* setUp);

  // `sql` must be a constant: it is prepared once, and known again by its address.
  [[nodiscard]] bool Run(const char* sql, SqlValues values = {},
                         const std::function<void(const SqlRow&)>& onRow = {});

 private:
  struct Disconnect {
    int process;  // the one that connected
    void operator()(sqlite3* connection) const;
  };
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };

  SqlConnection(sqlite3* connection, const char* setUp);
  bool ConnectThisProcess();
  sqlite3_stmt* Prepared(const char* sql);

  std::string path_;  // absolute
  const char* setUp_;
  std::unique_ptr<sqlite3, Disconnect> connection_;
  std::map<const char*, std::unique_ptr<sqlite3_stmt, Finalize>> statements_;
};

// Shuts out other writers from its start, and is undone unless it is committed. False when it could
// not begin.
class SqlTransaction {
 public:
  explicit SqlTransaction(SqlConnection& sql) : sql_(sql), open_(sql.Run("BEGIN IMMEDIATE")) {}
  SqlTransaction(const SqlTransaction&) = delete;
  SqlTransaction& operator=(const SqlTransaction&) = delete;
  ~SqlTransaction();

  explicit operator bool() const { return open_; }
  [[nodiscard]] bool Commit();

 private:
  SqlConnection& sql_;
  bool open_;
};

}  // namespace kvw1z
