// Inspection tables: every named widget and field of a controller, reachable by name for the
// runner, the tests and a debug overlay. No rule of the game reads these tables.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/fields.h"
#include "engine/ui.h"

namespace pf {

using WidgetRef = std::variant<ui::Panel*, ui::Text*, ui::Image*, ui::Button*, ui::Slider*,
                               ui::InputField*, ui::Animator*>;

std::string widgetJson(const WidgetRef& w);
std::string widgetText(const WidgetRef& w);  // the text a widget shows (a button's caption)

class Inspector {
 public:
  template <class W>
  Inspector& widget(const std::string& name, W& w) {
    widgets_[name] = &w;
    return *this;
  }
  template <class T>
  Inspector& field(const std::string& name, T& v) {
    fields_[name] = fields::refTo(v);
    return *this;
  }
  // A value computed on demand, written as JSON.
  Inspector& computed(const std::string& name, std::function<std::string()> f) {
    computed_[name] = std::move(f);
    return *this;
  }

  const WidgetRef* findWidget(const std::string& name) const;
  // JSON of a field or computed value; false when there is none of that name.
  bool fieldJson(const std::string& name, std::string& out) const;
  fields::Ref findField(const std::string& name) const;
  const std::map<std::string, WidgetRef>& widgets() const { return widgets_; }

 private:
  std::map<std::string, WidgetRef> widgets_;
  std::map<std::string, fields::Ref> fields_;
  std::map<std::string, std::function<std::string()>> computed_;
};

class Catalog;

class CatalogToken {
 public:
  CatalogToken() = default;
  CatalogToken(Catalog* c, std::string name) : c_(c), name_(std::move(name)) {}
  CatalogToken(CatalogToken&& o) noexcept : c_(o.c_), name_(std::move(o.name_)) { o.c_ = nullptr; }
  CatalogToken& operator=(CatalogToken&& o) noexcept;
  ~CatalogToken() { reset(); }
  void reset();

 private:
  Catalog* c_ = nullptr;
  std::string name_;
};

// Controllers by name ("StartMenu", "RoomManager").
class Catalog {
 public:
  [[nodiscard]] CatalogToken add(const std::string& controller, const Inspector* table);
  void remove(const std::string& controller) { tables_.erase(controller); }
  const Inspector* find(const std::string& controller) const;
  // "StartMenu.statusText" -> the widget; nullptr when either part is unknown.
  const WidgetRef* widget(const std::string& dotted) const;

 private:
  std::map<std::string, const Inspector*> tables_;
};

}  // namespace pf
