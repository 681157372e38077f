#pragma once
// Holds the process at its limit of open files for the object's life: the next open()
// fails (EMFILE), root's included, while the calls that open nothing (stat, rename)
// still work. So a step that has to open a file fails after the steps before it have
// done their work, as it would in a program that has run out of descriptors.
//
// Only a short stretch of the test's own calls should run under it:
//
//   {
//     NoFreeDescriptor full;
//     ASSERT_TRUE(full.held());
//     outcome = platform::renameFile(a, b);
//   }
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

class NoFreeDescriptor {
 public:
  NoFreeDescriptor() {
    if (::getrlimit(RLIMIT_NOFILE, &old_) != 0) return;
    // The next open() takes the lowest free descriptor: a limit at that number leaves
    // it none, while the descriptors open now stay usable.
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (lowestFree < 0) return;
    ::close(lowestFree);
    rlimit limited = old_;
    limited.rlim_cur = static_cast<rlim_t>(lowestFree);
    held_ = ::setrlimit(RLIMIT_NOFILE, &limited) == 0;
  }
  ~NoFreeDescriptor() {
    if (held_) ::setrlimit(RLIMIT_NOFILE, &old_);
  }
  NoFreeDescriptor(const NoFreeDescriptor&) = delete;
  NoFreeDescriptor& operator=(const NoFreeDescriptor&) = delete;

  bool held() const { return held_; }

 private:
  rlimit old_{};
  bool held_ = false;
};
