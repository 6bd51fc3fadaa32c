// One table of fields per stored record, and the single walker that writes, reads and inspects it.
//
// A record declares its fields once:
//   PF_RECORD(Cards, PF_FIELD(Cards, creatid), PF_FIELD(Cards, priceid));
// and from that table come its JSON form (writeJson / readJson), and a type-erased Ref that the
// runner and tests use to reach any field by path ("frilanceWork[0].moneyWork").
//
// Supported field types: bool, int32, int64, float, std::string, std::vector<T> and other records.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json.h"

namespace pf {
// A bool that can sit in a std::vector with addressable elements (std::vector<bool> packs bits).
struct Bool {
  bool value = false;
  constexpr Bool(bool b = false) : value(b) {}
  constexpr operator bool() const { return value; }
};
using Bools = std::vector<Bool>;
}  // namespace pf

namespace pf::fields {

template <class T, class M>
struct Field {
  std::string_view name;
  M T::*ptr;
  std::string_view key;  // `,"name":` as the writer puts it down (the first field skips the comma)
};

template <class T, class M>
constexpr Field<T, M> field(std::string_view n, M T::*p, std::string_view key) {
  return {n, p, key};
}

// Specialised per record by PF_RECORD.
template <class T>
struct Table;

template <class T>
concept Record = requires {
  Table<T>::fields;
};

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};

// ---- writing -------------------------------------------------------------------------------

template <class T>
void writeJson(JsonOut& o, const T& v);

template <class T>
void writeValue(JsonOut& o, const T& v) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, Bool>) {
    o.boolean(v);
  } else if constexpr (std::is_integral_v<T>) {
    o.int64(static_cast<std::int64_t>(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    o.real(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    o.string(v);
  } else if constexpr (std::is_same_v<T, std::vector<float>>) {
    o.reals(v.data(), v.size());
  } else if constexpr (std::is_same_v<T, Bools> || std::is_same_v<T, std::vector<bool>>) {
    o.booleans(v);
  } else if constexpr (IsVector<T>::value) {
    o.raw('[');
    bool first = true;
    for (const auto& e : v) {
      if (!first) o.raw(',');
      first = false;
      writeValue<typename T::value_type>(o, e);
    }
    o.raw(']');
  } else {
    static_assert(Record<T>, "field type has no JSON form");
    writeJson(o, v);
  }
}

// The key is a constant of each field (the first without its comma), so that putting it down is
// a copy of a known size.
template <class T, std::size_t I>
void writeField(JsonOut& o, const T& v) {
  constexpr auto& f = std::get<I>(Table<T>::fields);
  constexpr std::string_view key = f.key.substr(I == 0 ? 1 : 0);
  o.raw(key);
  writeValue(o, v.*(f.ptr));
}

template <class T, std::size_t... I>
void writeFields(JsonOut& o, const T& v, std::index_sequence<I...>) {
  (writeField<T, I>(o, v), ...);
}

template <class T>
void writeJson(JsonOut& o, const T& v) {
  o.raw('{');
  writeFields(o, v, std::make_index_sequence<std::tuple_size_v<decltype(Table<T>::fields)>>{});
  o.raw('}');
}

template <class T>
std::string toJson(const T& v) {
  static thread_local std::size_t lastSize = 0;  // records of a kind keep their size
  JsonOut o(lastSize + lastSize / 8 + 256);
  writeJson(o, v);
  lastSize = o.size();
  return o.take();
}

// ---- reading -------------------------------------------------------------------------------
// Reading follows the stored-form rules: a key present replaces the field, an unknown key is
// ignored, a missing key keeps the value already there, an array takes the stored length.
// A value of the wrong kind leaves the field as it was, a number too large for it takes the
// nearest value that fits; the readers return false for both.

template <class T>
bool readValue(simdjson::dom::element e, T& out);

// While a caller asks for them (fromJson's `wrong`), the paths of the fields whose stored value
// had the wrong kind or did not fit ("year", "Studio.ListWorker[2].Money").
struct ReadIssues {
  std::vector<std::string> paths;
  std::vector<std::string> at;  // the path being read, one step per entry
  void note() {
    std::string p;
    for (const auto& step : at) p += (p.empty() || step[0] == '[' ? "" : ".") + step;
    paths.push_back(std::move(p));
  }
};
inline thread_local ReadIssues* tlIssues = nullptr;

// Reads one step of the path, noting it when the value does not fit. The step's text is only
// made while a caller collects the paths.
template <class T>
bool readStep(simdjson::dom::element e, T& out, std::string_view step) {
  if (!tlIssues) return readValue(e, out);
  tlIssues->at.emplace_back(step);
  const bool ok = readValue(e, out);
  if (!ok) tlIssues->note();
  tlIssues->at.pop_back();
  return ok;
}

// A stored key against a field's name, without a call: the names are short, so two overlapping
// loads from each end cover them.
inline bool sameKey(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  if (n >= 8) {
    std::uint64_t x, y;
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      std::memcpy(&x, p + i, 8);
      std::memcpy(&y, q + i, 8);
      if (x != y) return false;
    }
    std::memcpy(&x, p + n - 8, 8);
    std::memcpy(&y, q + n - 8, 8);
    return x == y;
  }
  if (n >= 4) {
    std::uint32_t x0, y0, x1, y1;
    std::memcpy(&x0, p, 4);
    std::memcpy(&y0, q, 4);
    std::memcpy(&x1, p + n - 4, 4);
    std::memcpy(&y1, q + n - 4, 4);
    return x0 == y0 && x1 == y1;
  }
  for (std::size_t i = 0; i < n; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

template <class T>
struct Reader {
  using Fn = bool (*)(simdjson::dom::element, T&, std::string_view);
  struct Entry {
    std::string_view name;
    Fn read;
  };
  static constexpr std::size_t N = std::tuple_size_v<decltype(Table<T>::fields)>;

  template <std::size_t I>
  static bool readField(simdjson::dom::element e, T& rec, std::string_view name) {
    return readStep(e, rec.*(std::get<I>(Table<T>::fields).ptr), name);
  }
  template <std::size_t... I>
  static constexpr std::array<Entry, N> make(std::index_sequence<I...>) {
    return {Entry{std::get<I>(Table<T>::fields).name, &readField<I>}...};
  }
  static constexpr std::array<Entry, N> entries = make(std::make_index_sequence<N>{});

  static bool read(simdjson::dom::element e, T& rec) {
    simdjson::dom::object obj;
    if (e.get_object().get(obj) != simdjson::SUCCESS) return false;
    std::size_t guess = 0;  // stored keys normally come in declaration order
    for (auto kv : obj) {
      std::size_t hit = N;
      if (guess < N && sameKey(entries[guess].name, kv.key)) {
        hit = guess;
      } else {
        for (std::size_t i = 0; i < N; ++i)
          if (sameKey(entries[i].name, kv.key)) {
            hit = i;
            break;
          }
      }
      if (hit == N) continue;
      entries[hit].read(kv.value, rec, kv.key);
      guess = hit + 1;
    }
    return true;
  }
};

template <class T>
bool readValue(simdjson::dom::element e, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    return readBool(e, out);
  } else if constexpr (std::is_same_v<T, Bool>) {
    return readBool(e, out.value);
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return readInt32(e, out);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return readInt64(e, out);
  } else if constexpr (std::is_same_v<T, float>) {
    return readFloat(e, out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return readString(e, out);
  } else if constexpr (IsVector<T>::value) {
    simdjson::dom::array arr;
    if (e.get_array().get(arr) != simdjson::SUCCESS) return false;
    using U = typename T::value_type;
    // Filled in place, so that the vectors and texts already there keep their memory: each
    // element first becomes a fresh element (a copy reuses the capacity), then takes what is
    // stored.
    const std::size_t n = arr.size();
    const std::size_t kept = std::min(n, out.size());
    out.resize(n);
    if constexpr (std::is_trivially_copyable_v<U>) {
      std::fill(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(kept), U{});
    } else {
      static const U fresh{};
      for (std::size_t i = 0; i < kept; ++i) out[i] = fresh;
    }
    std::size_t i = 0;
    for (auto item : arr) {
      if (tlIssues)
        readStep(item, out[i], "[" + std::to_string(i) + "]");
      else
        readValue(item, out[i]);
      ++i;
    }
    return true;
  } else {
    static_assert(Record<T>, "field type has no JSON form");
    return Reader<T>::read(e, out);
  }
}

// Reads a whole record from JSON text into `out`, which should hold the fresh value. `wrong`
// (when given) receives the paths of the fields whose value had the wrong kind or did not fit:
// such a field keeps its fresh value, or the nearest that fits.
template <class T>
bool fromJson(std::string_view text, T& out, std::string* error = nullptr,
              std::vector<std::string>* wrong = nullptr) {
  auto doc = parseJson(text);
  if (!doc.ok) {
    if (error) *error = doc.error;
    return false;
  }
  if (!doc.root.is_object()) {
    if (error) *error = "not a JSON object";
    return false;
  }
  ReadIssues issues;
  if (wrong) tlIssues = &issues;
  const bool ok = readValue(doc.root, out);
  tlIssues = nullptr;
  if (wrong) *wrong = std::move(issues.paths);
  return ok;
}

// ---- type-erased access by path ------------------------------------------------------------

struct Ref;

struct TypeOps {
  void (*write)(JsonOut&, const void*);
  bool (*assign)(simdjson::dom::element, void*);  // replace the value by the JSON given
  bool (*member)(void*, std::string_view, Ref&);  // records: a field by name
  bool (*index)(void*, std::size_t, Ref&);        // arrays: an element
};

struct Ref {
  void* ptr = nullptr;
  const TypeOps* ops = nullptr;
  explicit operator bool() const { return ptr != nullptr; }
  std::string json() const {
    JsonOut o;
    ops->write(o, ptr);
    return o.take();
  }
};

template <class T>
const TypeOps* opsFor();

template <class T>
Ref refTo(T& v) {
  return Ref{&v, opsFor<T>()};
}

template <class T>
const TypeOps* opsFor() {
  static const TypeOps ops{
      [](JsonOut& o, const void* p) { writeValue(o, *static_cast<const T*>(p)); },
      [](simdjson::dom::element e, void* p) {
        T v{};
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                      std::is_same_v<T, Bool>) {
          // scalars keep their kind: a text cannot become a number
          bool kindOk = std::is_same_v<T, bool> || std::is_same_v<T, Bool> ? e.is_bool()
                        : std::is_same_v<T, std::string>                   ? e.is_string()
                                                                           : e.is_number();
          if (!kindOk) return false;
        }
        if (!readValue(e, v)) return false;
        *static_cast<T*>(p) = std::move(v);
        return true;
      },
      [](void* p, std::string_view name, Ref& out) -> bool {
        if constexpr (Record<T>) {
          bool found = false;
          std::apply(
              [&](const auto&... f) {
                ((found || f.name != name
                      ? void()
                      : (out = refTo(static_cast<T*>(p)->*(f.ptr)), found = true, void())),
                 ...);
              },
              Table<T>::fields);
          return found;
        } else {
          (void)p, (void)name, (void)out;
          return false;
        }
      },
      [](void* p, std::size_t i, Ref& out) -> bool {
        if constexpr (IsVector<T>::value) {
          auto& v = *static_cast<T*>(p);
          if (i >= v.size()) return false;
          out = refTo(v[i]);
          return true;
        } else {
          (void)p, (void)i, (void)out;
          return false;
        }
      },
  };
  return &ops;
}

// Walks "a.b[2].c" from `root`. Returns an empty Ref (and a reason) when a step does not exist.
Ref resolve(Ref root, std::string_view path, std::string* reason = nullptr);

}  // namespace pf::fields

#define PF_FIELD(T, name) PF_FIELD_AS(T, name, name)
// A member stored under another name (a C++ keyword as a key).
#define PF_FIELD_AS(T, member, name) ::pf::fields::field(#name, &T::member, ",\"" #name "\":")
#define PF_RECORD(T, ...)                                        \
  template <>                                                    \
  struct pf::fields::Table<T> {                                  \
    static constexpr auto fields = std::make_tuple(__VA_ARGS__); \
  }
