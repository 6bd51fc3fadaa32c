// PostgreSQL through libpq: a connection per request thread at most, each statement sent with
// its values as parameters ($1, $2, ...), never spliced into the text.
#include <libpq-fe.h>

#include <mutex>

#include "db.h"

namespace pfs {

namespace {

// Our statements are written with `?`; PostgreSQL numbers its placeholders. None of our
// statements holds a `?` inside a literal.
std::string numbered(const std::string& sql) {
  std::string out;
  int n = 0;
  for (char c : sql) {
    if (c == '?')
      out += "$" + std::to_string(++n);
    else
      out += c;
  }
  return out;
}

class PostgresDb final : public Db {
 public:
  explicit PostgresDb(std::string url) : url_(std::move(url)) {}
  ~PostgresDb() override {
    for (PGconn* c : free_) PQfinish(c);
  }

  bool start(std::string& problem) {
    PGconn* c = open(problem);
    if (!c) return false;
    give(c);
    // Instances starting together on one database: the schema is made by one at a time.
    run("SELECT pg_advisory_lock(7400172)", {});
    for (const auto& sql : schema()) {
      Result r = run(sql, {});
      if (!r.ok) {
        problem = r.error;
        run("SELECT pg_advisory_unlock(7400172)", {});
        return false;
      }
    }
    run("SELECT pg_advisory_unlock(7400172)", {});
    return true;
  }

  Result run(const std::string& sql, const std::vector<Param>& params) override {
    Result r;
    std::string problem;
    PGconn* c = take(problem);
    if (!c) {
      r.error = problem;
      return r;
    }
    std::vector<std::string> texts;
    texts.reserve(params.size());
    for (const auto& p : params) {
      if (const auto* n = std::get_if<std::int64_t>(&p))
        texts.push_back(std::to_string(*n));
      else
        texts.push_back(std::get<std::string>(p));
    }
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const auto& t : texts) {
      values.push_back(t.c_str());
      lengths.push_back(static_cast<int>(t.size()));
    }
    PGresult* res = PQexecParams(c, numbered(sql).c_str(), static_cast<int>(values.size()), nullptr,
                                 values.data(), lengths.data(), nullptr, 0);
    const auto status = PQresultStatus(res);
    r.ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!r.ok) r.error = PQerrorMessage(c);
    if (status == PGRES_TUPLES_OK) {
      const int rows = PQntuples(res), cols = PQnfields(res);
      for (int i = 0; i < rows; ++i) {
        Row row;
        for (int j = 0; j < cols; ++j) {
          if (PQgetisnull(res, i, j))
            row.cols.emplace_back();
          else
            row.cols.emplace_back(std::string(PQgetvalue(res, i, j),
                                              static_cast<std::size_t>(PQgetlength(res, i, j))));
        }
        r.rows.push_back(std::move(row));
      }
    }
    PQclear(res);
    // A connection the database dropped (a restart) is not given back: the next call opens
    // a fresh one.
    if (PQstatus(c) == CONNECTION_OK)
      give(c);
    else
      PQfinish(c);
    return r;
  }

  const char* engine() const override { return "postgresql"; }

 private:
  PGconn* open(std::string& problem) {
    PGconn* c = PQconnectdb(url_.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
      problem = PQerrorMessage(c);
      PQfinish(c);
      return nullptr;
    }
    PGresult* res = PQexec(c, "SET client_min_messages TO warning");
    PQclear(res);
    return c;
  }

  PGconn* take(std::string& problem) {
    {
      std::lock_guard<std::mutex> lock(poolMutex_);
      if (!free_.empty()) {
        PGconn* c = free_.back();
        free_.pop_back();
        return c;
      }
    }
    return open(problem);
  }

  void give(PGconn* c) {
    std::lock_guard<std::mutex> lock(poolMutex_);
    free_.push_back(c);
  }

  std::string url_;
  std::mutex poolMutex_;
  std::vector<PGconn*> free_;
};

}  // namespace

std::unique_ptr<Db> openPostgres(const std::string& url, std::string& problem) {
  auto db = std::make_unique<PostgresDb>(url);
  if (!db->start(problem)) return nullptr;
  return db;
}

}  // namespace pfs
