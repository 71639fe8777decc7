// Test helper: a save run as on a full disk. The save runs in a child
// process whose files may not grow past a size, so its writes fail the way
// a full disk makes them fail, whoever runs the test (the superuser too).
#pragma once
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>

// 1 when the save reported a failure, 0 when it reported success, -1 when
// the child could not be run or did not end normally.
inline int SaveFailsUnderSizeLimit(size_t limitBytes, const std::function<bool()>& save) {
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    // Writes past the limit fail with EFBIG instead of stopping the process.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{limitBytes, limitBytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(save() ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}
