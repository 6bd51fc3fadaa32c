/*
 * Turns widgets and fields into JSON or plain text and finds them by controller and name. An
 * Inspector answers for one table of names; the Catalog keeps a list of such tables under each
 * controller name and asks the one added last first. It holds bare pointers, so a table must stay
 * alive and in place while it is registered. A CatalogToken stands for one registration and takes
 * it out again on reset.
 */
#include "engine/inspect.h"

#include "engine/json.h"

namespace pf {

namespace {
// Ends without a comma, so the caller writes one before its own keys.
void common(JsonOut& o, const ui::Widget& w) {
  o.key("active");
  o.boolean(w.active);
  o.raw(',');
  o.key("visible");
  o.boolean(w.visible());
}
}  // namespace

std::string widgetJson(const WidgetRef& ref) {
  JsonOut o;
  o.raw('{');
  std::visit(
      [&](auto* w) {
        using W = std::remove_pointer_t<decltype(w)>;
        if constexpr (std::is_same_v<W, ui::Panel>) {
          o.key("kind"), o.string("panel"), o.raw(',');
          o.key("active"), o.boolean(w->active), o.raw(',');
          o.key("visible"), o.boolean(w->visible());
        } else if constexpr (std::is_same_v<W, ui::Animator>) {
          o.key("kind"), o.string("animator"), o.raw(',');
          o.key("bools"), o.raw('{');
          bool first = true;
          for (const auto& [k, v] : w->bools) {
            if (!first) o.raw(',');
            first = false;
            o.key(k), o.boolean(v);
          }
          o.raw("},");
          o.key("lastTrigger"), o.string(w->lastTrigger), o.raw(',');
          o.key("triggers"), o.int64(w->triggers);
        } else if constexpr (std::is_same_v<W, ui::Text>) {
          o.key("kind"), o.string("text"), o.raw(',');
          common(o, *w), o.raw(',');
          o.key("text"), o.string(w->text);
        } else if constexpr (std::is_same_v<W, ui::Image>) {
          o.key("kind"), o.string("image"), o.raw(',');
          common(o, *w), o.raw(',');
          o.key("set"), o.string(w->set), o.raw(',');
          o.key("sprite"), o.int64(w->sprite), o.raw(',');
          o.key("fill"), o.real(w->fill), o.raw(',');
          o.key("color"), o.int64(w->color);
        } else if constexpr (std::is_same_v<W, ui::Button>) {
          o.key("kind"), o.string("button"), o.raw(',');
          common(o, *w), o.raw(',');
          o.key("interactable"), o.boolean(w->interactable), o.raw(',');
          o.key("op"), o.string(w->op), o.raw(',');
          o.key("args"), o.raw('[');
          for (std::size_t i = 0; i < w->args.size(); ++i) {
            if (i) o.raw(',');
            o.string(w->args[i]);
          }
          o.raw("],");
          o.key("label"), o.string(w->label);
        } else if constexpr (std::is_same_v<W, ui::Slider>) {
          o.key("kind"), o.string("slider"), o.raw(',');
          common(o, *w), o.raw(',');
          o.key("interactable"), o.boolean(w->interactable), o.raw(',');
          o.key("value"), o.real(w->value), o.raw(',');
          o.key("min"), o.real(w->min), o.raw(',');
          o.key("max"), o.real(w->max), o.raw(',');
          o.key("op"), o.string(w->op);
        } else {
          // Whatever alternative has no branch above lands here and is reported as an input, so a
          // new widget type needs its own branch before this one.
          o.key("kind"), o.string("input"), o.raw(',');
          common(o, *w), o.raw(',');
          o.key("interactable"), o.boolean(w->interactable), o.raw(',');
          o.key("text"), o.string(w->text), o.raw(',');
          o.key("charLimit"), o.int64(w->charLimit), o.raw(',');
          o.key("op"), o.string(w->op);
        }
      },
      ref);
  o.raw('}');
  return o.take();
}

// A button gives its label; a widget that is neither text, button nor input gives an empty string,
// the same as one whose text is empty.
std::string widgetText(const WidgetRef& ref) {
  if (auto t = std::get_if<ui::Text*>(&ref)) return (*t)->text;
  if (auto b = std::get_if<ui::Button*>(&ref)) return (*b)->label;
  if (auto i = std::get_if<ui::InputField*>(&ref)) return (*i)->text;
  return {};
}

const WidgetRef* Inspector::findWidget(const std::string& name) const {
  return widgets_.find(name);
}

// A stored field wins over a computed one of the same name, and `out` is written only when the
// answer is true.
bool Inspector::fieldJson(const std::string& name, std::string& out) const {
  if (const fields::Ref* r = fields_.find(name)) {
    out = r->json();
    return true;
  }
  if (const auto* f = computed_.find(name)) {
    out = (*f)();
    return true;
  }
  // A list registered element by element ("WorkerCH[0]", "WorkerCH[1]", ...) also reads whole,
  // as a JSON array of its elements in order.
  if (name.empty() || name.back() == ']') return false;
  std::string list = "[", element;
  std::size_t n = 0;
  // Each call asks for a name ending in ']', which the check above turns away if it is not
  // registered, so the recursion stops one level down. Counting ends at the first gap: with [0],
  // [1] and [3] registered, the array holds two elements.
  for (; fieldJson(name + "[" + std::to_string(n) + "]", element); ++n)
    list += (n ? "," : "") + element;
  // Without an element [0] the name counts as unknown; an empty array is never returned.
  if (n == 0) return false;
  out = list + "]";
  return true;
}

CatalogToken& CatalogToken::operator=(CatalogToken&& o) noexcept {
  if (this != &o) {
    // Gives up its own registration before taking over the other's, which would otherwise stay in
    // the catalog with no token to remove it. The self check above keeps a token from dropping the
    // registration it is about to keep.
    reset();
    c_ = o.c_;
    name_ = std::move(o.name_);
    table_ = o.table_;
    // Leaves the source empty, so its later reset does not remove the entry that now belongs here.
    o.c_ = nullptr;
  }
  return *this;
}

void CatalogToken::reset() {
  if (c_) c_->remove(name_, table_);
  c_ = nullptr;
}

// Adding the same table again under the same name keeps one entry at its old place in the order.
// The token stores this catalog's address, so the catalog must outlive it.
CatalogToken Catalog::add(const std::string& controller, const Inspector* table) {
  auto& list = tables_[controller];
  if (std::find(list.begin(), list.end(), table) == list.end()) list.push_back(table);
  return {this, controller, table};
}

// An unknown controller or table is ignored, so removing twice does no harm.
void Catalog::remove(const std::string& controller, const Inspector* table) {
  auto it = tables_.find(controller);
  if (it == tables_.end()) return;
  auto& list = it->second;
  list.erase(std::remove(list.begin(), list.end(), table), list.end());
  if (list.empty()) tables_.erase(it);
}

const WidgetRef* Catalog::findWidget(const std::string& controller, const std::string& name) const {
  auto it = tables_.find(controller);
  if (it == tables_.end()) return nullptr;
  // Newest first: a table added later hides equal names in older ones, which show again once it is
  // removed.
  for (auto t = it->second.rbegin(); t != it->second.rend(); ++t)
    if (const WidgetRef* w = (*t)->findWidget(name)) return w;
  return nullptr;
}

bool Catalog::fieldJson(const std::string& controller, const std::string& name,
                        std::string& out) const {
  auto it = tables_.find(controller);
  if (it == tables_.end()) return false;
  // Same order as for widgets. A list read whole comes from a single table; elements spread over
  // two tables are not joined.
  for (auto t = it->second.rbegin(); t != it->second.rend(); ++t)
    if ((*t)->fieldJson(name, out)) return true;
  return false;
}

// Splits at the first dot, so "Confirm.yes" asks "Confirm" for "yes", and "A.b.c" asks "A" for
// "b.c". A name without a dot finds nothing.
const WidgetRef* Catalog::widget(const std::string& dotted) const {
  auto dot = dotted.find('.');
  if (dot == std::string::npos) return nullptr;
  return findWidget(dotted.substr(0, dot), dotted.substr(dot + 1));
}

std::vector<std::string> Catalog::listing() const {
  std::vector<std::string> out;
  for (const auto& [controller, list] : tables_) {
    std::vector<std::string> widgets, fields, computed;
    for (const Inspector* t : list) {
      for (auto& n : t->widgetNames()) widgets.push_back("widget " + controller + "." + n);
      for (auto& n : t->fieldNames()) fields.push_back("field " + controller + "." + n);
      for (auto& n : t->computedNames()) computed.push_back("computed " + controller + "." + n);
    }
    // Keeps widgets, fields and computed values in separate runs for each controller; the pointers
    // let the vectors be sorted in place.
    for (auto* part : {&widgets, &fields, &computed}) {
      // Two tables of one controller may hold the same name, and unique() drops only neighbours,
      // so the sort has to come first. The order is that of text: "[10]" comes before "[2]".
      std::sort(part->begin(), part->end());
      part->erase(std::unique(part->begin(), part->end()), part->end());
      out.insert(out.end(), part->begin(), part->end());
    }
  }
  return out;
}

}  // namespace pf
