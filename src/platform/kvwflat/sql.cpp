#include "platform/kvwflat/sql.h"

#include <sqlite3.h>
#include <unistd.h>

#include <tuple>

#include "platform/os/clock.h"

namespace kvw1z {
namespace {

constexpr int kPatienceMs = 30'000;
constexpr int kRetryMs = 5;

// When several processes set up a new database at once, SQLite refuses some without waiting.
bool RunSetUp(sqlite3* connection, const char* script) {
  for (int waited = 0; waited < kPatienceMs; waited += kRetryMs) {
    const int status = sqlite3_exec(connection, script, nullptr, nullptr, nullptr);
    if (status != SQLITE_BUSY) return status == SQLITE_OK;
    SleepMilliseconds(kRetryMs);
  }
  return false;
}

int Bind(sqlite3_stmt* statement, int index, int number) {
  return sqlite3_bind_int(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
}

bool BindAll(sqlite3_stmt* statement, SqlValues values) {
  int index = 0;
  const auto bindNext = [&](auto value) { return Bind(statement, ++index, value); };
  for (const auto& value : values)
    if (std::visit(bindNext, value) != SQLITE_OK) return false;
  return true;
}

}  // namespace

int SqlRow::Int(int column) const { return sqlite3_column_int(statement_, column); }

std::string SqlRow::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  return {text, text + sqlite3_column_bytes(statement_, column)};
}

// An inherited connection must leave the log alone, which may be another's by now.
void SqlConnection::Disconnect::operator()(sqlite3* connection) const {
  if (process != getpid())
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(connection);
}

void SqlConnection::Finalize::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqlConnection::SqlConnection(sqlite3* connection, const char* setUp)
    : setUp_(setUp), connection_(connection, {getpid()}) {}

std::optional<SqlConnection> SqlConnection::Open(const std::string& path, const char* setUp) {
  constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  sqlite3* handle = nullptr;
  const int status = sqlite3_open_v2(path.c_str(), &handle, kFlags, nullptr);
  SqlConnection connection(handle, setUp);
  if (status != SQLITE_OK || !RunSetUp(handle, setUp)) return std::nullopt;
  sqlite3_busy_timeout(handle, kPatienceMs);
  connection.path_ = sqlite3_db_filename(handle, "main");
  return connection;
}

// The inherited connection goes first, or the new one would share its idea of the locks.
bool SqlConnection::ConnectThisProcess() {
  if (connection_.get_deleter().process == getpid()) return true;
  statements_.clear();
  connection_.reset();
  std::optional<SqlConnection> own = Open(path_, setUp_);
  if (own) *this = std::move(*own);
  return own.has_value();
}

sqlite3_stmt* SqlConnection::Prepared(const char* sql) {
  auto& statement = statements_[sql];
  if (!statement) {
    sqlite3_stmt* handle = nullptr;
    sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &handle, nullptr);
    statement.reset(handle);
  }
  return statement.get();
}

bool SqlConnection::Run(const char* sql, SqlValues values,
                        const std::function<void(const SqlRow&)>& onRow) {
  if (!ConnectThisProcess()) return false;
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> run(Prepared(sql), sqlite3_reset);
  if (!run || !BindAll(run.get(), values)) return false;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(run.get())) == SQLITE_ROW) onRow(SqlRow(run.get()));
  return status == SQLITE_DONE;
}

SqlTransaction::~SqlTransaction() {
  // After some errors SQLite has rolled back already, and refuses this.
  if (open_) std::ignore = sql_.Run("ROLLBACK");
}

bool SqlTransaction::Commit() {
  if (!open_ || !sql_.Run("COMMIT")) return false;
  open_ = false;
  return true;
}

}  // namespace kvw1z
