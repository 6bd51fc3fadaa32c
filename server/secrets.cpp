/*
 * Draws random bytes from the kernel and turns them into hex or typed codes, and hashes and
 * compares secrets with OpenSSL.
 */
#include "secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace pfs {

namespace {
// getrandom may hand over fewer bytes than asked, so the loop goes on from where the last call
// stopped.
void fill(unsigned char* out, std::size_t n) {
  std::size_t got = 0;
  while (got < n) {
    const ssize_t r = getrandom(out + got, n - got, 0);
    if (r <= 0) {
      std::fputs("pixelforge-server: the system gives no randomness\n", stderr);
      std::abort();
    }
    got += static_cast<std::size_t>(r);
  }
}

std::string hex(const unsigned char* p, std::size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string s(n * 2, '0');
  for (std::size_t i = 0; i < n; ++i) {
    s[2 * i] = digits[p[i] >> 4];
    s[2 * i + 1] = digits[p[i] & 15];
  }
  return s;
}
}  // namespace

std::string randomHex(std::size_t bytes) {
  std::vector<unsigned char> b(bytes);
  fill(b.data(), bytes);
  return hex(b.data(), bytes);
}

std::string randomCode(std::size_t length) {
  static constexpr char kAlphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";  // 31 characters
  std::string s;
  while (s.size() < length) {
    unsigned char b;
    fill(&b, 1);
    // 248 is 8 times 31, so each character has exactly eight bytes that give it; byte 33, say,
    // gives index 2, a '4'. Without the cut the first eight characters would have nine.
    if (b < 31 * 8) s += kAlphabet[b % 31];  // no bias: bytes past 247 are drawn again
  }
  return s;
}

std::string sha256Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(text.data(), text.size(), digest, &n, EVP_sha256(), nullptr);
  return hex(digest, n);
}

// The length test comes first, so CRYPTO_memcmp never reads past the end of the shorter text.
bool sameSecret(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace pfs
