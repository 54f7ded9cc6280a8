/* VORFaultPreload: a library the hostile-program tests preload into the real programs to make
 * the system's file calls fail as a failing disk would, on files whose path contains a given
 * text. Every variable is optional:
 *   VOR_FAULT_READ=TEXT:OFFSET    reading byte OFFSET (and later) of such a file fails with EIO
 *   VOR_FAULT_WRITE=TEXT:OFFSET   writing byte OFFSET (and later) of such a file fails with EIO
 *   VOR_FAULT_FSYNC=TEXT          flushing such a file to the disk fails with EIO
 *   VOR_FAULT_RENAME=TEXT         renaming to or from such a path fails with EIO
 * A save writes a temporary file next to its target, so TEXT is best a folder or a stem. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

enum { kMaxFds = 4096 };
enum { kRead = 1, kWrite = 2, kSync = 4 };

static unsigned char g_flags[kMaxFds];
static long long g_offset[kMaxFds];

static int Matches(const char* variable, const char* path, long long* offset)
{
  const char* rule = getenv(variable);
  if (rule == NULL || path == NULL || *rule == '\0') {
    return 0;
  }
  char text[1024];
  strncpy(text, rule, sizeof text - 1);
  text[sizeof text - 1] = '\0';
  char* colon = strrchr(text, ':');
  if (offset != NULL) {
    *offset = 0;
    if (colon != NULL) {
      *colon = '\0';
      *offset = atoll(colon + 1);
    }
  }
  return strstr(path, text) != NULL;
}

static void Track(int fd, const char* path)
{
  if (fd < 0 || fd >= kMaxFds) {
    return;
  }
  long long readAt = 0;
  long long writeAt = 0;
  g_flags[fd] = 0;
  g_offset[fd] = 0;
  if (Matches("VOR_FAULT_READ", path, &readAt)) {
    g_flags[fd] |= kRead;
    g_offset[fd] = readAt;
  }
  if (Matches("VOR_FAULT_WRITE", path, &writeAt)) {
    g_flags[fd] |= kWrite;
    g_offset[fd] = writeAt;
  }
  if (Matches("VOR_FAULT_FSYNC", path, NULL)) {
    g_flags[fd] |= kSync;
  }
}

/* The position a call starts at: the descriptor's offset. */
static long long Position(int fd)
{
  static off_t (*real)(int, off_t, int);
  if (real == NULL) {
    *(void**)&real = dlsym(RTLD_NEXT, "lseek");
  }
  return (long long)real(fd, 0, SEEK_CUR);
}

static int Open(const char* symbol, int dirfd, const char* path, int flags, mode_t mode)
{
  int fd;
  if (dirfd == -1000) {
    int (*real)(const char*, int, ...);
    *(void**)&real = dlsym(RTLD_NEXT, symbol);
    fd = real(path, flags, mode);
  } else {
    int (*real)(int, const char*, int, ...);
    *(void**)&real = dlsym(RTLD_NEXT, symbol);
    fd = real(dirfd, path, flags, mode);
  }
  Track(fd, path);
  return fd;
}

#define VOR_MODE(flags, mode)                                                                     \
  mode_t mode = 0;                                                                                \
  if ((flags) & (O_CREAT | O_TMPFILE)) {                                                          \
    va_list list;                                                                                 \
    va_start(list, flags);                                                                        \
    mode = (mode_t)va_arg(list, int);                                                             \
    va_end(list);                                                                                 \
  }

int open(const char* path, int flags, ...)
{
  VOR_MODE(flags, mode);
  return Open("open", -1000, path, flags, mode);
}
int open64(const char* path, int flags, ...)
{
  VOR_MODE(flags, mode);
  return Open("open64", -1000, path, flags, mode);
}
int openat(int dirfd, const char* path, int flags, ...)
{
  VOR_MODE(flags, mode);
  return Open("openat", dirfd, path, flags, mode);
}
int openat64(int dirfd, const char* path, int flags, ...)
{
  VOR_MODE(flags, mode);
  return Open("openat64", dirfd, path, flags, mode);
}

ssize_t read(int fd, void* buffer, size_t count)
{
  static ssize_t (*real)(int, void*, size_t);
  if (real == NULL) {
    *(void**)&real = dlsym(RTLD_NEXT, "read");
  }
  if (fd >= 0 && fd < kMaxFds && (g_flags[fd] & kRead)) {
    long long at = Position(fd);
    if (at >= g_offset[fd]) {
      errno = EIO;
      return -1;
    }
    if ((long long)count > g_offset[fd] - at) {
      count = (size_t)(g_offset[fd] - at);
    }
  }
  return real(fd, buffer, count);
}

ssize_t write(int fd, const void* buffer, size_t count)
{
  static ssize_t (*real)(int, const void*, size_t);
  if (real == NULL) {
    *(void**)&real = dlsym(RTLD_NEXT, "write");
  }
  if (fd >= 0 && fd < kMaxFds && (g_flags[fd] & kWrite)) {
    long long at = Position(fd);
    if (at >= g_offset[fd]) {
      errno = EIO;
      return -1;
    }
    if ((long long)count > g_offset[fd] - at) {
      count = (size_t)(g_offset[fd] - at);
    }
  }
  return real(fd, buffer, count);
}

static int Sync(const char* symbol, int fd)
{
  int (*real)(int);
  *(void**)&real = dlsym(RTLD_NEXT, symbol);
  if (fd >= 0 && fd < kMaxFds && (g_flags[fd] & kSync)) {
    errno = EIO;
    return -1;
  }
  return real(fd);
}
int fsync(int fd) { return Sync("fsync", fd); }
int fdatasync(int fd) { return Sync("fdatasync", fd); }

int close(int fd)
{
  static int (*real)(int);
  if (real == NULL) {
    *(void**)&real = dlsym(RTLD_NEXT, "close");
  }
  if (fd >= 0 && fd < kMaxFds) {
    g_flags[fd] = 0;
  }
  return real(fd);
}

int rename(const char* from, const char* to)
{
  static int (*real)(const char*, const char*);
  if (real == NULL) {
    *(void**)&real = dlsym(RTLD_NEXT, "rename");
  }
  if (Matches("VOR_FAULT_RENAME", from, NULL) || Matches("VOR_FAULT_RENAME", to, NULL)) {
    errno = EIO;
    return -1;
  }
  return real(from, to);
}
int renameat(int fromDir, const char* from, int toDir, const char* to)
{
  static int (*real)(int, const char*, int, const char*);
  if (real == NULL) {
    *(void**)&real = dlsym(RTLD_NEXT, "renameat");
  }
  if (Matches("VOR_FAULT_RENAME", from, NULL) || Matches("VOR_FAULT_RENAME", to, NULL)) {
    errno = EIO;
    return -1;
  }
  return real(fromDir, from, toDir, to);
}

/* The saves make their temporary files with mkostemp, which opens inside the C library. */
int mkostemp(char* name, int flags)
{
  int (*real)(char*, int);
  *(void**)&real = dlsym(RTLD_NEXT, "mkostemp");
  int fd = real(name, flags);
  Track(fd, name);
  return fd;
}
int mkstemp(char* name)
{
  int (*real)(char*);
  *(void**)&real = dlsym(RTLD_NEXT, "mkstemp");
  int fd = real(name);
  Track(fd, name);
  return fd;
}
