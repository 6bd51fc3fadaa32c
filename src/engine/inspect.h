// Inspection tables: every named widget and field of a controller, reachable by name for the
// runner, the tests and a debug overlay. No rule of the game reads these tables.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/fields.h"
#include "engine/ui.h"

namespace pf {

using WidgetRef = std::variant<ui::Panel*, ui::Text*, ui::Image*, ui::Button*, ui::Slider*,
                               ui::InputField*, ui::Animator*>;

std::string widgetJson(const WidgetRef& w);
std::string widgetText(const WidgetRef& w);  // the text a widget shows (a button's caption)

// Names to values, filled while a controller binds and looked up by the runner, the tests and
// the window's scripted presses. A game registers thousands of names at every start and looks up
// a few: appending costs nothing, and the table is sorted at the first look-up after a change. A
// name registered again takes its latest value, as an assignment would.
template <class V>
class NameTable {
 public:
  void set(std::string name, V v) {
    items_.emplace_back(std::move(name), std::move(v));
    sorted_ = false;
  }
  const V* find(std::string_view name) const {
    sort();
    auto it = std::lower_bound(items_.begin(), items_.end(), name,
                               [](const auto& item, std::string_view n) { return item.first < n; });
    return it != items_.end() && it->first == name ? &it->second : nullptr;
  }
  // Every name held, sorted (a name registered twice once).
  std::vector<std::string> names() const {
    sort();
    std::vector<std::string> out;
    out.reserve(items_.size());
    for (const auto& item : items_) out.push_back(item.first);
    return out;
  }

 private:
  void sort() const {
    if (sorted_) return;
    std::stable_sort(items_.begin(), items_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Of each run of one name keep the last registered.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (i + 1 < items_.size() && items_[i + 1].first == items_[i].first) continue;
      if (kept != i) items_[kept] = std::move(items_[i]);
      ++kept;
    }
    items_.resize(kept);
    sorted_ = true;
  }

  mutable std::vector<std::pair<std::string, V>> items_;
  mutable bool sorted_ = true;
};

class Inspector {
 public:
  template <class W>
  Inspector& widget(std::string name, W& w) {  // by value: most names are built for the call
    widgets_.set(std::move(name), &w);
    return *this;
  }
  // Every element of an array as "base[0]", "base[1]", ...
  template <class A>
  Inspector& widgets(const std::string& base, A& arr) {
    for (std::size_t i = 0; i < arr.size(); ++i)
      widget(base + "[" + std::to_string(i) + "]", arr[i]);
    return *this;
  }
  template <class T>
  Inspector& field(std::string name, T& v) {
    fields_.set(std::move(name), fields::refTo(v));
    return *this;
  }
  // A value computed on demand, written as JSON.
  Inspector& computed(std::string name, std::function<std::string()> f) {
    computed_.set(std::move(name), std::move(f));
    return *this;
  }

  const WidgetRef* findWidget(const std::string& name) const;
  // JSON of a field or computed value; false when there is none of that name.
  bool fieldJson(const std::string& name, std::string& out) const;
  // The names held, for listings: widgets, then fields, then computed values, each sorted.
  std::vector<std::string> widgetNames() const { return widgets_.names(); }
  std::vector<std::string> fieldNames() const { return fields_.names(); }
  std::vector<std::string> computedNames() const { return computed_.names(); }

 private:
  NameTable<WidgetRef> widgets_;
  NameTable<fields::Ref> fields_;
  NameTable<std::function<std::string()>> computed_;
};

class Catalog;

class CatalogToken {
 public:
  CatalogToken() = default;
  CatalogToken(Catalog* c, std::string name, const Inspector* table)
      : c_(c), name_(std::move(name)), table_(table) {}
  CatalogToken(CatalogToken&& o) noexcept : c_(o.c_), name_(std::move(o.name_)), table_(o.table_) {
    o.c_ = nullptr;
  }
  CatalogToken& operator=(CatalogToken&& o) noexcept;
  ~CatalogToken() { reset(); }
  void reset();

 private:
  Catalog* c_ = nullptr;
  std::string name_;
  const Inspector* table_ = nullptr;
};

// Controllers by name ("StartMenu", "RoomManager"). Several classes may share one controller
// name, each with a table of its own (the main screen's panels are all "MenuManager"): a look-up
// asks each table of that name, the latest added first, as a table added again under its name
// would replace the old one.
class Catalog {
 public:
  [[nodiscard]] CatalogToken add(const std::string& controller, const Inspector* table);
  void remove(const std::string& controller, const Inspector* table);
  bool has(const std::string& controller) const { return tables_.count(controller) != 0; }
  // The widget, or the JSON of a field or computed value, of one controller by name.
  const WidgetRef* findWidget(const std::string& controller, const std::string& name) const;
  bool fieldJson(const std::string& controller, const std::string& name, std::string& out) const;
  // "StartMenu.statusText" -> the widget; nullptr when either part is unknown.
  const WidgetRef* widget(const std::string& dotted) const;
  // Every name registered, as "widget Controller.name", "field ..." and "computed ...", sorted by
  // controller and kind: what the runner and recorded sessions may read.
  std::vector<std::string> listing() const;

 private:
  std::map<std::string, std::vector<const Inspector*>> tables_;
};

}  // namespace pf
