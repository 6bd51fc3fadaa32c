// HTTP in the browser build: the browser's own fetch (Emscripten's fetch API). It cannot block
// the page, so every call is started and its answer comes back on a later frame; the page is
// single-threaded, so the answer runs on the main thread.
#include "services/http_call.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>

#include <cstring>
#include <vector>

namespace pf {

namespace {

// What one call keeps alive while the browser carries it.
struct Request {
  std::function<void(HttpAnswer)> done;
  std::shared_ptr<bool> alive;  // false once the transport is gone: the answer is dropped
  std::string body, auth, ifMatch;
  std::vector<const char*> headers;
};

std::string etagOf(emscripten_fetch_t* fetch) {
  const std::size_t n = emscripten_fetch_get_response_headers_length(fetch);
  if (n == 0) return "";
  std::string all(n + 1, '\0');
  emscripten_fetch_get_response_headers(fetch, all.data(), all.size());
  std::string etag;
  char** pairs = emscripten_fetch_unpack_response_headers(all.c_str());
  for (char** p = pairs; p && p[0] && p[1]; p += 2) {
    if (strcasecmp(p[0], "etag") == 0) etag = p[1];
  }
  if (pairs) emscripten_fetch_free_unpacked_response_headers(pairs);
  const auto b = etag.find_first_not_of(" \t");
  const auto e = etag.find_last_not_of(" \t\r\n");
  return b == std::string::npos ? "" : etag.substr(b, e - b + 1);
}

// Success and failure alike: the browser calls every answer outside 2xx a failure, with its
// status; a status of 0 is no answer at all.
void answered(emscripten_fetch_t* fetch) {
  std::unique_ptr<Request> req(static_cast<Request*>(fetch->userData));
  HttpAnswer a;
  a.status = fetch->status;
  if (a.status == 0) {
    a.error = fetch->statusText[0] ? fetch->statusText : "the browser could not reach the server";
  } else {
    a.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    a.etag = etagOf(fetch);
  }
  emscripten_fetch_close(fetch);
  if (*req->alive) req->done(std::move(a));
}

class FetchTransport final : public HttpTransport {
 public:
  ~FetchTransport() override { *alive_ = false; }

  HttpAnswer perform(const HttpCall&) override {
    HttpAnswer a;
    a.error = "the browser cannot wait for an answer";
    return a;
  }
  bool startsAsync() const override { return true; }

  void start(const HttpCall& call, std::function<void(HttpAnswer)> done) override {
    auto req = std::make_unique<Request>();
    req->done = std::move(done);
    req->alive = alive_;
    req->body = call.body;
    req->headers = {"Content-Type", "application/json"};
    if (!call.secret.empty()) {
      req->auth = "Bearer " + call.secret;
      req->headers.insert(req->headers.end(), {"Authorization", req->auth.c_str()});
    }
    if (!call.ifMatch.empty()) {
      req->ifMatch = call.ifMatch;
      req->headers.insert(req->headers.end(), {"If-Match", req->ifMatch.c_str()});
    }
    req->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, call.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = 15000;  // as the desktop's: a server that is gone reads as offline
    attr.requestHeaders = req->headers.data();
    if (call.method != "GET") {
      attr.requestData = req->body.data();
      attr.requestDataSize = req->body.size();
    }
    attr.onsuccess = answered;
    attr.onerror = answered;
    attr.userData = req.release();
    emscripten_fetch(&attr, call.url.c_str());
  }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<HttpTransport> makeHttpTransport() { return std::make_unique<FetchTransport>(); }

}  // namespace pf

#endif
