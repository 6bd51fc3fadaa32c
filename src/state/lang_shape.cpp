/*
 * Finds the places where a language file falls short of the record it was read into. The text is
 * parsed again and its JSON walked beside two records: the loaded one gives the actual list
 * lengths, a default-built one the least expected. Walk's record and value call each other down
 * through nested records and lists, extending a path and appending to one shared list.
 */
#include "state/lang_shape.h"

#include <algorithm>
#include <utility>

#include "engine/json.h"
#include "state/lang_fields.h"

namespace pf {

namespace {

// Lists whose length the game's own tables set, beyond the length a fresh record has: the
// shops' goods, the engine functions, the dated articles, the tutorials' groups, and the lists
// something is drawn from.
struct Needed {
  std::string_view path;
  std::size_t count;
};
constexpr Needed kNeeded[] = {
    {"Console", 8},
    {"Phone", 22},
    {"Litra", 12},
    {"funcTexnol", 6},
    {"funcDisain", 5},
    {"funcSound", 4},
    {"NameTematic", 42},
    {"NamePlatforms", 11},
    {"TitelConcept", 5},
    {"StartTutorStage", 6},
    {"CreatTutorStage", 5},
    {"StudioTutorStage", 5},
    {"NewsArray", 155},
    {"MiniGame_1", 1},
    {"FirstNameG", 1},
    {"LastNameG", 1},
    {"FirstNameM", 1},
    {"LastNameM", 1},
    {"InfWorker", 1},
    {"Funs", 1},
    {"ServicesTexts.Sponsors", 1},
    {"TutorPages.Start", 6},
    {"TutorPages.Creat", 5},
    {"TutorPages.Studio", 5},
};

// Only a whole path matches, so a list inside a list element, whose path holds an index, falls
// back to its default length.
std::size_t needed(const std::string& path, std::size_t created) {
  for (const Needed& n : kNeeded)
    if (n.path == path) return std::max(n.count, created);
  return created;
}

std::string join(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

struct Walk {
  std::vector<std::string>& out;

  template <class T>
  void value(simdjson::dom::element e, const T& loaded, const T& created, const std::string& path) {
    // Plain values get no check here beyond their key being present.
    if constexpr (fields::IsVector<T>::value) {
      simdjson::dom::array arr;
      if (e.get_array().get(arr) != simdjson::SUCCESS) return;  // the reader names the wrong kind
      const std::size_t need = needed(path, created.size());
      // Longer lists pass; 150 loaded articles give "NewsArray (150/155)".
      if (loaded.size() < need)
        out.push_back(path + " (" + std::to_string(loaded.size()) + "/" + std::to_string(need) +
                      ")");
      using U = typename T::value_type;
      if constexpr (fields::Record<U>) {
        std::size_t i = 0;
        for (simdjson::dom::element item : arr) {
          // The JSON array may hold more items than were loaded, so this keeps the index in range.
          if (i >= loaded.size()) break;
          // Compared with a fresh element, since the default list may be shorter than the loaded
          // one.
          record(item, loaded[i], U{}, path + "[" + std::to_string(i) + "]");
          ++i;
        }
      }
    } else if constexpr (fields::Record<T>) {
      record(e, loaded, created, path);
    }
  }

  template <class T>
  void record(simdjson::dom::element e, const T& loaded, const T& created,
              const std::string& path) {
    simdjson::dom::object obj;
    if (e.get_object().get(obj) != simdjson::SUCCESS) return;
    // Runs over the record's own field table, so extra keys in the file go unnoticed.
    std::apply(
        [&](const auto&... f) {
          (
              [&] {
                simdjson::dom::element child;
                // A missing record is named once, without its inner keys.
                if (obj[f.name].get(child) != simdjson::SUCCESS)
                  out.push_back(join(path, f.name));
                else
                  value(child, loaded.*(f.ptr), created.*(f.ptr), join(path, f.name));
              }(),
              ...);
        },
        fields::Table<T>::fields);
  }
};

}  // namespace

std::vector<std::string> languageShapeIssues(std::string_view text, const Lang& loaded,
                                             const std::vector<std::string>& wrong) {
  std::vector<std::string> out = wrong;
  auto doc = parseJson(text);
  // Text that does not parse adds nothing to the reader's own findings.
  if (!doc.ok) return out;
  static const Lang created;
  Walk{out}.record(doc.root, loaded, created, "");
  return out;
}

}  // namespace pf
