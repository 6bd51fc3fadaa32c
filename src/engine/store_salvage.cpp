// Finding a row (the career, for the game) in the bytes of a store file that no longer opens
// as a database.
//
// A late career is far larger than a page, so its text lies in a table leaf cell that holds
// the first part and a chain of overflow pages that hold the rest. We read the file's page
// size, look at every table leaf page for the cell under the key asked for, and follow its
// chain for as long as the file still has the pages. Nothing here trusts a number it reads:
// every offset is checked against the page and the file, and a chain that loops is cut.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "engine/kv_store.h"

namespace pf {

namespace {

constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr unsigned char kTableLeaf = 0x0D;

struct Bytes {
  std::string_view b;
  bool has(std::size_t at, std::size_t n) const { return at <= b.size() && n <= b.size() - at; }
  unsigned u8(std::size_t at) const { return static_cast<unsigned char>(b[at]); }
  std::uint32_t be(std::size_t at, int n) const {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | u8(at + static_cast<std::size_t>(i));
    return v;
  }
  // A variable-length integer at `at`, no further than `end`; false when it runs past it.
  bool varint(std::size_t& at, std::size_t end, std::uint64_t& out) const {
    out = 0;
    for (int i = 0; i < 9; ++i) {
      if (at >= end || at >= b.size()) return false;
      const unsigned c = u8(at++);
      if (i == 8) {
        out = out << 8 | c;
        return true;
      }
      out = out << 7 | (c & 0x7F);
      if (!(c & 0x80)) return true;
    }
    return true;
  }
};

// The payload of one table leaf cell: its local part and the overflow chain after it.
std::string payload(const Bytes& f, std::size_t pageSize, std::size_t usable, std::size_t leaf,
                    std::size_t cell, std::size_t pageEnd, std::uint64_t& size) {
  std::uint64_t rowid = 0;
  if (!f.varint(cell, pageEnd, size) || !f.varint(cell, pageEnd, rowid)) return {};
  // How much of a payload stays in the cell: the database format's own rule.
  const std::uint64_t maxLocal = usable - 35;
  const std::uint64_t minLocal = (usable - 12) * 32 / 255 - 23;
  std::uint64_t local = size;
  if (size > maxLocal) {
    local = minLocal + (size - minLocal) % (usable - 4);
    if (local > maxLocal) local = minLocal;
  }
  if (!f.has(cell, local) || cell + local > pageEnd) return {};
  std::string out(f.b.substr(cell, local));
  if (local == size) return out;
  if (!f.has(cell + local, 4)) return out;
  std::uint32_t next = f.be(cell + local, 4);
  const std::size_t pages = f.b.size() / pageSize;
  std::vector<bool> seen(pages + 1, false);
  seen[leaf] = true;  // a chain that comes back to its own leaf page would read it twice
  while (next != 0 && out.size() < size) {
    if (next > pages || seen[next]) break;  // cut off here, or a loop
    seen[next] = true;
    const std::size_t at = (static_cast<std::size_t>(next) - 1) * pageSize;
    const std::size_t room = usable - 4;
    const std::size_t take =
        static_cast<std::size_t>(std::min<std::uint64_t>(room, size - out.size()));
    out.append(f.b.substr(at + 4, take));
    next = f.be(at, 4);
  }
  return out;
}

// The key and value of a kv row (two texts) from its payload; false for any other row.
bool kvRow(const std::string& p, std::uint64_t size, PagedRow& row) {
  const Bytes r{p};
  std::size_t at = 0;
  std::uint64_t headerSize = 0, keyType = 0, valueType = 0;
  if (!r.varint(at, p.size(), headerSize) || headerSize > p.size()) return false;
  const std::size_t headerEnd = static_cast<std::size_t>(headerSize);
  if (!r.varint(at, headerEnd, keyType) || !r.varint(at, headerEnd, valueType)) return false;
  if (at != headerEnd) return false;  // a row of two columns has nothing more in its header
  // Texts have odd serial types from 13 on, their length being (type - 13) / 2.
  if (keyType < 13 || keyType % 2 == 0 || valueType < 13 || valueType % 2 == 0) return false;
  const std::uint64_t keyLen = (keyType - 13) / 2, valueLen = (valueType - 13) / 2;
  if (keyLen == 0 || !r.has(headerEnd, keyLen)) return false;
  row.key = p.substr(headerEnd, static_cast<std::size_t>(keyLen));
  const std::size_t valueAt = headerEnd + row.key.size();
  row.value = p.substr(
      valueAt, static_cast<std::size_t>(std::min<std::uint64_t>(valueLen, p.size() - valueAt)));
  row.whole = p.size() == size && row.value.size() == valueLen;
  return true;
}

// Every kv row on the table leaf pages of the file read with `pageSize`.
void scanPages(const Bytes& f, std::size_t pageSize, std::size_t reserved,
               std::vector<PagedRow>& out) {
  if (pageSize <= reserved || pageSize - reserved < 480) return;
  const std::size_t usable = pageSize - reserved;
  const std::size_t pages = f.b.size() / pageSize;
  for (std::size_t n = 1; n <= pages; ++n) {
    const std::size_t page = (n - 1) * pageSize;
    const std::size_t head = n == 1 ? page + 100 : page;  // page 1 starts with the file header
    const std::size_t pageEnd = page + usable;
    if (!f.has(head, 8) || f.u8(head) != kTableLeaf) continue;
    const std::size_t cells = f.be(head + 3, 2);
    for (std::size_t i = 0; i < cells; ++i) {
      const std::size_t ptr = head + 8 + 2 * i;
      if (ptr + 2 > pageEnd) break;
      const std::size_t cell = page + f.be(ptr, 2);
      if (cell < head + 8 || cell >= pageEnd) continue;
      std::uint64_t size = 0;
      const std::string p = payload(f, pageSize, usable, n, cell, pageEnd, size);
      PagedRow row;
      if (!p.empty() && kvRow(p, size, row)) out.push_back(std::move(row));
    }
  }
}

}  // namespace

std::vector<PagedRow> salvageRowsPages(const std::string& bytes) {
  const Bytes f{bytes};
  std::vector<PagedRow> found;
  std::size_t reserved = 0, headerSize = 0;
  if (f.has(0, 100) && f.b.substr(0, kMagic.size()) == kMagic) {
    std::size_t pageSize = f.be(16, 2);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0)
      headerSize = pageSize, reserved = f.u8(20);
  }
  if (headerSize && reserved) scanPages(f, headerSize, reserved, found);
  // The header may be damaged itself: every page size the format allows, without reserved
  // bytes (ours has none). A wrong size finds no cell that fits its page.
  for (std::size_t size = 512; size <= 65536; size *= 2) scanPages(f, size, 0, found);
  return found;
}

std::string salvageValuePages(const std::string& bytes, std::string_view key) {
  std::vector<PagedRow> found;
  for (auto& row : salvageRowsPages(bytes))
    if (row.key == key && !row.value.empty()) found.push_back(std::move(row));
  // A whole value that reads as JSON first (the longest: a record grows), else the longest
  // part of one, which the player may still make something of.
  const PagedRow* best = nullptr;
  for (const PagedRow& c : found) {
    const bool good = c.whole && parseJson(c.value).ok;
    const bool bestGood = best && best->whole && parseJson(best->value).ok;
    if (!best || (good && !bestGood) || (good == bestGood && c.value.size() > best->value.size()))
      best = &c;
  }
  return best ? best->value : std::string();
}

}  // namespace pf
