// The stored keys of every record, against the list in stored_keys.txt. The keys are what
// stores, language files, the runner's paths and recorded sessions name; the members behind
// them may be renamed freely (PF_FIELD_AS keeps the key), so a change in this list is a change
// of the stored form, never a side effect of a rename.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/late_career.h"
#include "engine/fields.h"
#include "engine/json.h"
#include "events/message_log.h"
#include "events/push_sent.h"
#include "market/rating_review.h"
#include "player/stats_views.h"
#include "state/lang_fields.h"
#include "state/player_settings.h"
#include "state/save.h"

namespace pf {
namespace {

// Every key a record can hold, as a path from the record: "engines.name" is a field of a
// record field, "gameReliz[].idShanr" a field of the records of a list.
template <class T>
void keysOf(const std::string& at, std::vector<std::string>& out);

template <class M>
void keysBelow(const std::string& path, std::vector<std::string>& out) {
  if constexpr (fields::Record<M>) {
    keysOf<M>(path + ".", out);
  } else if constexpr (fields::IsVector<M>::value) {
    keysBelow<typename M::value_type>(path + "[]", out);
  }
}

template <class T>
void keysOf(const std::string& at, std::vector<std::string>& out) {
  std::apply(
      [&](const auto&... f) {
        ((out.push_back(at + std::string(f.name)),
          keysBelow<std::remove_cvref_t<decltype(std::declval<T&>().*(f.ptr))>>(
              at + std::string(f.name), out)),
         ...);
      },
      fields::Table<T>::fields);
}

std::vector<std::string> everyStoredKey() {
  std::vector<std::string> out;
  keysOf<Save>("Save.", out);
  keysOf<Settings>("Settings.", out);
  keysOf<Lang>("Lang.", out);
  keysOf<StoredLog>("StoredLog.", out);
  keysOf<News>("News.", out);
  keysOf<SMS>("SMS.", out);
  keysOf<RatingNotes>("RatingNotes.", out);
  keysOf<CareerChartEntry>("CareerChartEntry.", out);
  return out;
}

// The keys a stored text holds, as paths in the same form.
void keysIn(simdjson::dom::element e, const std::string& at, std::set<std::string>& out) {
  simdjson::dom::object obj;
  simdjson::dom::array arr;
  if (e.get_object().get(obj) == simdjson::SUCCESS) {
    for (auto kv : obj) {
      const std::string path = at + (at.empty() ? "" : ".") + std::string(kv.key);
      out.insert(path);
      keysIn(kv.value, path, out);
    }
  } else if (e.get_array().get(arr) == simdjson::SUCCESS) {
    for (auto item : arr) keysIn(item, at + "[]", out);
  }
}

std::set<std::string> keysOfText(const std::string& json) {
  auto doc = parseJson(json);
  EXPECT_TRUE(doc.ok) << doc.error;
  std::set<std::string> out;
  if (doc.ok) keysIn(doc.root, "", out);
  return out;
}

TEST(StoredKeys, EveryRecordKeepsTheKeysOfItsList) {
  std::ifstream in(PF_SOURCE_DIR "/tests/state/stored_keys.txt");
  ASSERT_TRUE(in) << "tests/state/stored_keys.txt is missing";
  std::vector<std::string> listed;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') listed.push_back(line);

  const std::vector<std::string> now = everyStoredKey();
  const std::set<std::string> nowSet(now.begin(), now.end()),
      listedSet(listed.begin(), listed.end());
  std::ostringstream gone, added, all;
  for (const auto& k : listed)
    if (!nowSet.count(k)) gone << "  " << k << "\n";
  for (const auto& k : now) {
    if (!listedSet.count(k)) added << "  " << k << "\n";
    all << k << "\n";
  }
  EXPECT_TRUE(now == listed) << "keys no longer stored:\n"
                             << gone.str() << "keys stored that the list does not hold:\n"
                             << added.str()
                             << "(a stored form that changes needs its readers of old records "
                                "first; the keys now, in order:)\n"
                             << all.str();
}

// What the writer puts down is that list: a fresh career and a grown one (every list filled)
// name no key outside it, and the grown one every key of the career's record.
TEST(StoredKeys, FreshAndGrownCareersWriteTheListedKeys) {
  std::set<std::string> listed;
  for (const auto& k : everyStoredKey())
    if (k.rfind("Save.", 0) == 0) listed.insert(k.substr(5));

  for (const Save& s : {Save(), bench::lateCareerSave()}) {
    for (const auto& k : keysOfText(fields::toJson(s))) EXPECT_TRUE(listed.count(k)) << k;
  }
  const std::set<std::string> grown = keysOfText(fields::toJson(bench::lateCareerSave()));
  for (const auto& k : listed) EXPECT_TRUE(grown.count(k)) << "a grown career does not write " << k;
}

}  // namespace
}  // namespace pf
