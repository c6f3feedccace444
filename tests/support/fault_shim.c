/* Fault injection for the plug-in's file operations, preloaded
 * (LD_PRELOAD) into sptdc-host by fault_injection_tests.
 *
 * The shim numbers the "steps" of a run: each open or openat for writing
 * (O_WRONLY, O_RDWR, O_CREAT or O_TRUNC) or with O_DIRECTORY; each write,
 * fsync, fdatasync, fchmod and close on a descriptor opened that way; each
 * rename, renameat, unlink and unlinkat. Reading a file, and writing to a
 * descriptor the shim did not see opened (standard output and error), are
 * not steps. The C library's own calls (fopen, remove, opendir) do not pass
 * through here.
 *
 * The environment, read once, says what to do:
 *   SPTDC_FAULT        trace   count only
 *                      enospc  the disk fills up at step SPTDC_FAULT_STEP: a
 *                              write of n >= 2 bytes writes n/2 of them and
 *                              every later write to its descriptor fails; any
 *                              other call fails with ENOSPC without effect,
 *                              except close, which closes and then fails
 *                      kill    the process dies (SIGKILL) right after the
 *                              call of step SPTDC_FAULT_STEP
 *                      nosync  fsync and fdatasync succeed without syncing
 *   SPTDC_FAULT_STEP   the step, counted from 1
 *   SPTDC_FAULT_TRACE  a file to which each step is appended as one line:
 *                      step, call, path (the path a descriptor was opened
 *                      with; both paths of a rename), result ("-1:ENOSPC"
 *                      for a failure), separated by tabs.
 *
 * The host is single-threaded, so the shim takes no locks. */
#undef _FORTIFY_SOURCE
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#define EXPORT __attribute__((visibility("default")))

enum fault { FAULT_NONE, FAULT_TRACE, FAULT_ENOSPC, FAULT_KILL, FAULT_NOSYNC };

/* The descriptors opened for writing, with the path they were opened with. */
#define MAX_TRACKED 1024
struct tracked {
  char path[512];
  int open;
  int full; /* the disk filled up under this descriptor: writes fail */
};

static struct tracked tracked[MAX_TRACKED];
static int ready;
static enum fault fault = FAULT_NONE;
static long fault_step;
static long steps;
static int trace_fd = -1;

static int (*real_open)(const char*, int, ...);
static int (*real_open64)(const char*, int, ...);
static int (*real_openat)(int, const char*, int, ...);
static int (*real_openat64)(int, const char*, int, ...);
static ssize_t (*real_write)(int, const void*, size_t);
static int (*real_fsync)(int);
static int (*real_fdatasync)(int);
static int (*real_fchmod)(int, mode_t);
static int (*real_close)(int);
static int (*real_rename)(const char*, const char*);
static int (*real_renameat)(int, const char*, int, const char*);
static int (*real_unlink)(const char*);
static int (*real_unlinkat)(int, const char*, int);

/* POSIX's way of taking a function from dlsym, which ISO C does not allow
 * as a cast. */
#define RESOLVE(name) *(void**)(&real_##name) = dlsym(RTLD_NEXT, #name)

static void init(void) {
  if (ready) return;
  ready = 1;
  RESOLVE(open);
  RESOLVE(open64);
  RESOLVE(openat);
  RESOLVE(openat64);
  RESOLVE(write);
  RESOLVE(fsync);
  RESOLVE(fdatasync);
  RESOLVE(fchmod);
  RESOLVE(close);
  RESOLVE(rename);
  RESOLVE(renameat);
  RESOLVE(unlink);
  RESOLVE(unlinkat);

  const char* kind = getenv("SPTDC_FAULT");
  if (kind && strcmp(kind, "trace") == 0) fault = FAULT_TRACE;
  if (kind && strcmp(kind, "enospc") == 0) fault = FAULT_ENOSPC;
  if (kind && strcmp(kind, "kill") == 0) fault = FAULT_KILL;
  if (kind && strcmp(kind, "nosync") == 0) fault = FAULT_NOSYNC;
  const char* step = getenv("SPTDC_FAULT_STEP");
  if (step) fault_step = strtol(step, NULL, 10);
  const char* trace = getenv("SPTDC_FAULT_TRACE");
  if (trace && *trace) trace_fd = real_open(trace, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

static struct tracked* tracked_fd(int fd) {
  return fd >= 0 && fd < MAX_TRACKED && tracked[fd].open ? &tracked[fd] : NULL;
}

static void track(int fd, const char* path) {
  if (fd < 0 || fd >= MAX_TRACKED) return;
  snprintf(tracked[fd].path, sizeof tracked[fd].path, "%s", path);
  tracked[fd].open = 1;
  tracked[fd].full = 0;
}

static void forget(int fd) {
  if (fd >= 0 && fd < MAX_TRACKED) tracked[fd].open = 0;
}

/* One line of the trace; result is the call's return value, error its errno. */
static void trace(long step, const char* call, const char* path, const char* path2, long result, int error) {
  if (trace_fd < 0) return;
  char line[1200];
  char outcome[64];
  if (result < 0) {
    const char* name = strerrorname_np(error);
    snprintf(outcome, sizeof outcome, "%ld:%s", result, name ? name : "?");
  } else {
    snprintf(outcome, sizeof outcome, "%ld", result);
  }
  int n = path2 ? snprintf(line, sizeof line, "%ld\t%s\t%s\t%s\t%s\n", step, call, path, path2, outcome)
                : snprintf(line, sizeof line, "%ld\t%s\t%s\t%s\n", step, call, path, outcome);
  if (n > (int)sizeof line - 1) n = (int)sizeof line - 1;
  real_write(trace_fd, line, (size_t)n);
}

static int failing_now(long step) { return fault == FAULT_ENOSPC && step == fault_step; }

static void die_if_now(long step) {
  if (fault == FAULT_KILL && step == fault_step) {
    kill(getpid(), SIGKILL);
    _exit(125); /* not reached: SIGKILL cannot be caught */
  }
}

/* Ends a counted call: traces it, dies when this is the step, and gives the
 * result back with the call's errno. */
static long finish(long step, const char* call, const char* path, const char* path2, long result, int error) {
  trace(step, call, path, path2, result, error);
  die_if_now(step);
  errno = error;
  return result;
}

static int counts_open(int flags) {
  return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC | O_DIRECTORY)) != 0;
}

static int takes_mode(int flags) { return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE; }

/* One of the four opens: plain (open, open64) when at is NULL, else at
 * (openat, openat64) with dirfd. */
static int counted_open(const char* call, int (*plain)(const char*, int, ...),
                        int (*at)(int, const char*, int, ...), int dirfd, const char* path, int flags,
                        mode_t mode) {
  if (!counts_open(flags)) return at ? at(dirfd, path, flags, mode) : plain(path, flags, mode);
  long step = ++steps;
  if (failing_now(step)) return (int)finish(step, call, path, NULL, -1, ENOSPC);
  int fd = at ? at(dirfd, path, flags, mode) : plain(path, flags, mode);
  int error = errno;
  if (fd >= 0) track(fd, path);
  return (int)finish(step, call, path, NULL, fd, error);
}

#define MODE_ARGUMENT(flags, mode) \
  do {                             \
    if (takes_mode(flags)) {       \
      va_list args;                \
      va_start(args, flags);       \
      mode = va_arg(args, mode_t); \
      va_end(args);                \
    }                              \
  } while (0)

EXPORT int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  MODE_ARGUMENT(flags, mode);
  init();
  return counted_open("open", real_open, NULL, AT_FDCWD, path, flags, mode);
}

EXPORT int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  MODE_ARGUMENT(flags, mode);
  init();
  return counted_open("open64", real_open64, NULL, AT_FDCWD, path, flags, mode);
}

EXPORT int openat(int dirfd, const char* path, int flags, ...) {
  mode_t mode = 0;
  MODE_ARGUMENT(flags, mode);
  init();
  return counted_open("openat", NULL, real_openat, dirfd, path, flags, mode);
}

EXPORT int openat64(int dirfd, const char* path, int flags, ...) {
  mode_t mode = 0;
  MODE_ARGUMENT(flags, mode);
  init();
  return counted_open("openat64", NULL, real_openat64, dirfd, path, flags, mode);
}

EXPORT ssize_t write(int fd, const void* bytes, size_t n) {
  init();
  struct tracked* file = tracked_fd(fd);
  if (!file) return real_write(fd, bytes, n);
  long step = ++steps;
  if (file->full) return finish(step, "write", file->path, NULL, -1, ENOSPC);
  if (failing_now(step)) {
    file->full = 1;
    if (n < 2) return finish(step, "write", file->path, NULL, -1, ENOSPC);
    ssize_t written = real_write(fd, bytes, n / 2);
    return finish(step, "write", file->path, NULL, written, errno);
  }
  ssize_t written = real_write(fd, bytes, n);
  return finish(step, "write", file->path, NULL, written, errno);
}

/* fsync and fdatasync: in nosync mode they succeed without syncing. */
static int counted_sync(const char* call, int fd, int (*real)(int)) {
  struct tracked* file = tracked_fd(fd);
  if (!file) return fault == FAULT_NOSYNC ? 0 : real(fd);
  long step = ++steps;
  if (failing_now(step)) return (int)finish(step, call, file->path, NULL, -1, ENOSPC);
  int result = fault == FAULT_NOSYNC ? 0 : real(fd);
  return (int)finish(step, call, file->path, NULL, result, errno);
}

EXPORT int fsync(int fd) {
  init();
  return counted_sync("fsync", fd, real_fsync);
}

EXPORT int fdatasync(int fd) {
  init();
  return counted_sync("fdatasync", fd, real_fdatasync);
}

EXPORT int fchmod(int fd, mode_t mode) {
  init();
  struct tracked* file = tracked_fd(fd);
  if (!file) return real_fchmod(fd, mode);
  long step = ++steps;
  if (failing_now(step)) return (int)finish(step, "fchmod", file->path, NULL, -1, ENOSPC);
  int result = real_fchmod(fd, mode);
  return (int)finish(step, "fchmod", file->path, NULL, result, errno);
}

EXPORT int close(int fd) {
  init();
  struct tracked* file = tracked_fd(fd);
  if (!file) return real_close(fd);
  char path[sizeof file->path];
  memcpy(path, file->path, sizeof path);
  long step = ++steps;
  /* Linux releases the descriptor whatever close returns. */
  int result = real_close(fd);
  int error = errno;
  forget(fd);
  if (failing_now(step)) return (int)finish(step, "close", path, NULL, -1, ENOSPC);
  return (int)finish(step, "close", path, NULL, result, error);
}

EXPORT int rename(const char* from, const char* to) {
  init();
  long step = ++steps;
  if (failing_now(step)) return (int)finish(step, "rename", from, to, -1, ENOSPC);
  int result = real_rename(from, to);
  return (int)finish(step, "rename", from, to, result, errno);
}

EXPORT int renameat(int fromdir, const char* from, int todir, const char* to) {
  init();
  long step = ++steps;
  if (failing_now(step)) return (int)finish(step, "renameat", from, to, -1, ENOSPC);
  int result = real_renameat(fromdir, from, todir, to);
  return (int)finish(step, "renameat", from, to, result, errno);
}

EXPORT int unlink(const char* path) {
  init();
  long step = ++steps;
  if (failing_now(step)) return (int)finish(step, "unlink", path, NULL, -1, ENOSPC);
  int result = real_unlink(path);
  return (int)finish(step, "unlink", path, NULL, result, errno);
}

EXPORT int unlinkat(int dirfd, const char* path, int flags) {
  init();
  long step = ++steps;
  if (failing_now(step)) return (int)finish(step, "unlinkat", path, NULL, -1, ENOSPC);
  int result = real_unlinkat(dirfd, path, flags);
  return (int)finish(step, "unlinkat", path, NULL, result, errno);
}
