// HTTP through libcurl: one easy handle per transport (its connection is kept alive between
// calls), short timeouts so that a server that is gone answers "offline" within seconds.
#include "services/http_call.h"

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>

#include <mutex>

namespace pf {

namespace {

// The body may arrive in several pieces, so each is appended. Returning any count other than the
// bytes received would make libcurl abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

// Called for each header line; keeps the ETag value and ignores the rest. The name is compared in
// lower case because header names are case-insensitive. A line `ETag: "a1"` followed by CRLF
// yields `"a1"`, with its quotes, the form an If-Match header takes.
std::size_t header(char* data, std::size_t size, std::size_t n, void* out) {
  const std::string line(data, size * n);
  static const std::string kEtag = "etag:";
  if (line.size() > kEtag.size()) {
    std::string name = line.substr(0, kEtag.size());
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == kEtag) {
      std::string v = line.substr(kEtag.size());
      const auto b = v.find_first_not_of(" \t");
      const auto e = v.find_last_not_of(" \t\r\n");
      *static_cast<std::string*>(out) = b == std::string::npos ? "" : v.substr(b, e - b + 1);
    }
  }
  return size * n;
}

class CurlTransport final : public HttpTransport {
 public:
  CurlTransport() {
    static std::once_flag once;
    // libcurl's global setup must come before the first handle and is done once per process,
    // however many transports are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    curl_ = curl_easy_init();
  }
  ~CurlTransport() override { curl_easy_cleanup(curl_); }

  HttpAnswer perform(const HttpCall& call) override {
    HttpAnswer a;
    if (!curl_) {
      a.error = "no HTTP client";
      return a;
    }
    // Clears the previous call's options but keeps its open connection. Without it, a GET after a
    // PUT would still hold a pointer to the old body.
    curl_easy_reset(curl_);
    curl_easy_setopt(curl_, CURLOPT_URL, call.url.c_str());
    curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, call.method.c_str());
    // Keeps libcurl from using signals for its timeouts, which is needed when transfers run off
    // the main thread.
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, 2000L);
    // Limits the whole exchange, including the two seconds allowed for connecting.
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, 15000L);
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is returned to the caller with its 3xx status.
    curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, 0L);
    if (call.method != "GET") {
      // libcurl keeps this pointer without copying, so call.body must live until perform returns.
      // The explicit size lets the body contain zero bytes.
      curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, call.body.data());
      curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(call.body.size()));
    }
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    std::string auth, match;
    if (!call.secret.empty()) {
      auth = "Authorization: Bearer " + call.secret;
      headers = curl_slist_append(headers, auth.c_str());
    }
    if (!call.ifMatch.empty()) {
      match = "If-Match: " + call.ifMatch;
      headers = curl_slist_append(headers, match.c_str());
    }
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &a.body);
    curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION, header);
    curl_easy_setopt(curl_, CURLOPT_HEADERDATA, &a.etag);
    const CURLcode rc = curl_easy_perform(curl_);
    // The list must outlive the transfer, so it is freed only here, before either return.
    curl_slist_free_all(headers);
    // Covers transport failures only: a 404 is still CURLE_OK and returns with its status and
    // body. On failure the status stays 0 and a partly received body is dropped.
    if (rc != CURLE_OK) {
      a.error = curl_easy_strerror(rc);
      a.body.clear();
      return a;
    }
    long status = 0;
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
    a.status = static_cast<int>(status);
    return a;
  }

 private:
  CURL* curl_ = nullptr;
};

}  // namespace

std::unique_ptr<HttpTransport> makeHttpTransport() { return std::make_unique<CurlTransport>(); }

}  // namespace pf

#endif
