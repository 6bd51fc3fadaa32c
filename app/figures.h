// Start-up, memory and quitting figures of one window run (--figures), printed as one line that
// scripts/window-figures reads. The bare reference window (bench/bare_window.cpp) prints the
// same line, so the two are measured the same way.
#pragma once

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace pfapp {

struct Figures {
  bool on = false;
  long long firstFrameNs = 0;       // wall clock when the first frame had been presented
  long long quitNs = 0;             // wall clock when the window decided to quit
  long vmHwmKib = 0, vmRssKib = 0;  // resident memory at the last frame: peak and current

  // The wall clock (not a monotonic one): the script compares it with its own clock read just
  // before it started the program.
  static long long wallNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
  }

  void framePresented() {
    if (on && !firstFrameNs) firstFrameNs = wallNs();
  }

  // Reads VmHWM and VmRSS of this process.
  void sampleMemory() {
    if (!on) return;
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      if (std::strncmp(line, "VmHWM:", 6) == 0) vmHwmKib = std::atol(line + 6);
      if (std::strncmp(line, "VmRSS:", 6) == 0) vmRssKib = std::atol(line + 6);
    }
    std::fclose(f);
  }

  void quitting() {
    if (on) quitNs = wallNs();
  }

  // The line, with the processor time of every thread so far: call it last, after teardown.
  void print() const {
    if (!on) return;
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    const long cpuMs = (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000L +
                       (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000L;
    std::fprintf(stderr,
                 "figures: first_frame_ns=%lld quit_ns=%lld vmhwm_kib=%ld vmrss_kib=%ld "
                 "cpu_ms=%ld\n",
                 firstFrameNs, quitNs, vmHwmKib, vmRssKib, cpuMs);
    std::fflush(stderr);
  }
};

}  // namespace pfapp
