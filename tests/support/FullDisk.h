#pragma once

#include <csignal>

#include <sys/resource.h>

namespace zelmar {

/// While it lives, a write that would take any file past `bytes` is cut short and then fails.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_Before);
    const rlimit limit{bytes, m_Before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Before); }

 private:
  rlimit m_Before{};
};

}  // namespace zelmar
