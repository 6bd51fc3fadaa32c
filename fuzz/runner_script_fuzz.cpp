// Any bytes as a runner script: the runner must never crash or hang on one. A bad line ends the
// script with its error (exit code 2), a good script with 0; nothing else may come back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "runner.h"

#ifndef PF_FUZZ_DATA_DIR
#define PF_FUZZ_DATA_DIR "data"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;  // long scripts only repeat what short ones reach
  std::string script(reinterpret_cast<const char*>(data), size);
  // A script may name files to read; here it reads none, so that inputs stay self-contained.
  if (script.find("set-file") != std::string::npos) return 0;
  std::ostringstream out, err;
  pf::Runner::Options opt;
  opt.dataDir = PF_FUZZ_DATA_DIR;
  opt.maxFrames = 300;  // each command stays quick; the limit itself is what is checked
  pf::Runner runner(opt, out);
  std::istringstream in(script);
  const int rc = runner.run(in, err);
  if (rc != 0 && rc != 2) {
    std::fprintf(stderr, "runner script: exit code %d\n", rc);
    std::abort();
  }
  if (rc == 2 && err.str().rfind("error: ", 0) != 0) {
    std::fprintf(stderr, "runner script: a failure without its error line: %s\n",
                 err.str().c_str());
    std::abort();
  }
  return 0;
}
