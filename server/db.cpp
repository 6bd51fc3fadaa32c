#include "db.h"

#include <charconv>

namespace pfs {

const std::string& Row::text(std::size_t i) const {
  static const std::string empty;
  return i < cols.size() && cols[i] ? *cols[i] : empty;
}

std::int64_t Row::integer(std::size_t i) const {
  const std::string& t = text(i);
  std::int64_t v = 0;
  std::from_chars(t.data(), t.data() + t.size(), v);
  return v;
}

const std::vector<std::string>& schema() {
  static const std::vector<std::string> tables = {
      "CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, created BIGINT NOT NULL)",
      // A player's devices: each holds its own secret, of which only the hash is kept.
      "CREATE TABLE IF NOT EXISTS credentials(secret_hash TEXT PRIMARY KEY,"
      " player_id TEXT NOT NULL, created BIGINT NOT NULL)",
      // Codes that link another device: found by their public handle, checked by the hash of
      // the rest, removed when used, after too many tries, or once expired.
      "CREATE TABLE IF NOT EXISTS link_codes(handle TEXT PRIMARY KEY, code_hash TEXT NOT NULL,"
      " player_id TEXT NOT NULL, expires BIGINT NOT NULL, tries INTEGER NOT NULL)",
      "CREATE TABLE IF NOT EXISTS achievements(player_id TEXT NOT NULL,"
      " achievement TEXT NOT NULL, at BIGINT NOT NULL, PRIMARY KEY(player_id, achievement))",
      "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, player_id TEXT NOT NULL,"
      " score BIGINT NOT NULL, at BIGINT NOT NULL, PRIMARY KEY(board, player_id))",
      "CREATE INDEX IF NOT EXISTS scores_rank ON scores(board, score)",
      "CREATE TABLE IF NOT EXISTS slots(player_id TEXT PRIMARY KEY, version BIGINT NOT NULL,"
      " play_time BIGINT NOT NULL, description TEXT NOT NULL, data TEXT NOT NULL,"
      " updated BIGINT NOT NULL)",
  };
  return tables;
}

std::unique_ptr<Db> openDb(const std::string& where, std::string& problem) {
  if (where.rfind("postgresql://", 0) == 0 || where.rfind("postgres://", 0) == 0)
    return openPostgres(where, problem);
  return openSqlite(where, problem);
}

}  // namespace pfs
