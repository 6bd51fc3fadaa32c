// One HTTP exchange with the services server, and what carries it: libcurl on the desktop, whose
// transport blocks (the remote platform runs it on a thread of its own, off the frame), and the
// browser's fetch in the web build, which cannot block and answers on a later frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pf {

struct HttpCall {
  std::string method;  // GET, POST, PUT, DELETE
  std::string url;
  std::string body;
  std::string secret;   // sent as "Authorization: Bearer ..." when not empty
  std::string ifMatch;  // sent as If-Match when not empty
};

struct HttpAnswer {
  int status = 0;  // 0: no answer at all (the server cannot be reached)
  std::string body;
  std::string etag;
  std::string error;  // why there is no answer: the transport's words, never the call's secret
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual HttpAnswer perform(const HttpCall& call) = 0;
  // A transport that cannot block is never given `perform`: each call is started here instead
  // and `done` runs on the main thread once its answer is in.
  virtual bool startsAsync() const { return false; }
  virtual void start(const HttpCall& call, std::function<void(HttpAnswer)> done) {
    done(perform(call));
  }
};

// The build's transport.
std::unique_ptr<HttpTransport> makeHttpTransport();

}  // namespace pf
