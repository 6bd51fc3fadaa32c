// The server's database: one small interface over SQLite (one machine, no set-up) and PostgreSQL
// (several instances on one database). Every statement is written once, with `?` placeholders,
// in the SQL both engines speak (upserts with ON CONFLICT, RETURNING), and every value is bound:
// no text from a request ever becomes part of a statement.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pfs {

using Param = std::variant<std::int64_t, std::string>;

// One result row, every column as text (or absent for NULL).
struct Row {
  std::vector<std::optional<std::string>> cols;
  const std::string& text(std::size_t i) const;  // NULL reads as ""
  std::int64_t integer(std::size_t i) const;     // NULL or not a number reads as 0
};

struct Result {
  bool ok = false;
  std::string error;  // for the log: the engine's message, never a bound value
  std::vector<Row> rows;
};

class Db {
 public:
  virtual ~Db() = default;
  // Runs one statement with its parameters bound, on a connection of the calling thread.
  virtual Result run(const std::string& sql, const std::vector<Param>& params = {}) = 0;
  virtual const char* engine() const = 0;  // "sqlite" or "postgresql"
};

// `where`: a file path, ":memory:" (for the fuzz target), or a postgresql:// URL. Creates the
// tables when missing. Null, with the reason in `problem`, when the database cannot be opened.
std::unique_ptr<Db> openDb(const std::string& where, std::string& problem);

std::unique_ptr<Db> openSqlite(const std::string& path, std::string& problem);
std::unique_ptr<Db> openPostgres(const std::string& url, std::string& problem);

// The tables, in SQL both engines read.
const std::vector<std::string>& schema();

}  // namespace pfs
