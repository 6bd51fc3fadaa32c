// Counts every operator new per thread, for the allocs/frame counters of the game thread.
#include <cstdint>
#include <cstdlib>
#include <new>

namespace pf::bench {
thread_local std::uint64_t g_allocations = 0;
}

// GCC takes the free() in a replaced operator delete for a mismatch with new; it is the pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
  ++pf::bench::g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
