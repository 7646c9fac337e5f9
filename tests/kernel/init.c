/*
 * The initramfs's /init under a real kernel, built for that kernel's own ABI: the command's
 * table of situations for each executable /q/ABI named on the kernel's command line
 * (qabis=ABI,ABI...), each result a line "@@ ABI CASE key=value..." on the console that the
 * host checks, never here. At its end it becomes /q/ABI for qpid1=ABI as PID 1, whose exit
 * the kernel reports in its panic. The kernel puts both settings in init's environment.
 * It is built against a C library where Debian has one for the ABI, else against the
 * kernel's own nolibc (-include nolibc.h), which has most of what it needs; the few calls
 * nolibc lacks are made below.
 */
#ifndef NOLIBC
#define _GNU_SOURCE /* pipe2 */
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>
#else
#ifndef O_CLOEXEC
#define O_CLOEXEC 02000000
#endif
#ifndef WTERMSIG
#define WTERMSIG(status) ((status)&0x7f)
#endif
#define RLIMIT_FSIZE 1
struct rlimit64_pair {
  unsigned long long cur, max;
};
static int pipe2(int fds[2], int flags) { return my_syscall2(__NR_pipe2, fds, flags); }
static int limit_file_size(unsigned long long bytes) {
  struct rlimit64_pair limit = {bytes, bytes};
  return my_syscall4(__NR_prlimit64, 0, RLIMIT_FSIZE, &limit, 0);
}
struct utsname {
  char sysname[65], nodename[65], release[65], version[65], machine[65], domainname[65];
};
static int uname(struct utsname *name) { return my_syscall1(__NR_uname, name); }
#endif

#ifndef NOLIBC
static int limit_file_size(unsigned long long bytes) {
  struct rlimit limit = {bytes, bytes};
  return setrlimit(RLIMIT_FSIZE, &limit);
}
#endif

static char **environment;
/* The wchan of a write blocked on a full pipe, as the host says this kernel shows it. */
static const char *blocked_in = "pipe_write";
static unsigned long page;

/* The console's line, built up and written at once. */
static char out[512];
static unsigned used;

static void put(const char *text) {
  while (*text && used < sizeof out - 1) out[used++] = *text++;
}

static void put_number(unsigned long n) {
  char digits[24];
  int i = 0;
  do digits[i++] = (char)('0' + n % 10);
  while ((n /= 10) != 0);
  while (i > 0 && used < sizeof out - 1) out[used++] = digits[--i];
}

static void put_pair(const char *key, const char *value) {
  put(" ");
  put(key);
  put("=");
  put(value);
}

static void put_number_pair(const char *key, unsigned long n) {
  put(" ");
  put(key);
  put("=");
  put_number(n);
}

static void start(const char *abi, const char *name) {
  used = 0;
  put("@@ ");
  put(abi);
  put(" ");
  put(name);
}

static void end(void) {
  unsigned done = 0;
  out[used++] = '\n';
  while (done < used) {
    long n = write(1, out + done, used - done);
    if (n <= 0) break;
    done += (unsigned)n;
  }
}

static unsigned length(const char *text) {
  unsigned n = 0;
  while (text[n]) n++;
  return n;
}

static int same(const char *a, const char *b) {
  while (*a && *a == *b) a++, b++;
  return *a == *b;
}

/* The value of NAME in init's environment, or "". */
static const char *setting(const char *name) {
  unsigned n = length(name);
  for (char **e = environment; *e; e++) {
    unsigned i = 0;
    while (i < n && (*e)[i] == name[i]) i++;
    if (i == n && (*e)[n] == '=') return *e + n + 1;
  }
  return "";
}

/* SHA-256 of a file and its size, as "size=N sha=HEX". */
static const unsigned k[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

struct sha {
  unsigned h[8];
  unsigned char block[64];
  unsigned filled;
  unsigned long long bytes;
};

static unsigned rotate(unsigned x, int n) { return (x >> n) | (x << (32 - n)); }

static void sha_block(struct sha *s) {
  unsigned w[64], v[8];
  for (int i = 0; i < 16; i++)
    w[i] = (unsigned)s->block[4 * i] << 24 | (unsigned)s->block[4 * i + 1] << 16 |
           (unsigned)s->block[4 * i + 2] << 8 | s->block[4 * i + 3];
  for (int i = 16; i < 64; i++) {
    unsigned s0 = rotate(w[i - 15], 7) ^ rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
    unsigned s1 = rotate(w[i - 2], 17) ^ rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  for (int i = 0; i < 8; i++) v[i] = s->h[i];
  for (int i = 0; i < 64; i++) {
    unsigned t1 = v[7] + (rotate(v[4], 6) ^ rotate(v[4], 11) ^ rotate(v[4], 25)) +
                  ((v[4] & v[5]) ^ (~v[4] & v[6])) + k[i] + w[i];
    unsigned t2 = (rotate(v[0], 2) ^ rotate(v[0], 13) ^ rotate(v[0], 22)) +
                  ((v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]));
    for (int j = 7; j > 0; j--) v[j] = v[j - 1];
    v[4] += t1;
    v[0] = t1 + t2;
  }
  for (int i = 0; i < 8; i++) s->h[i] += v[i];
}

static void sha_byte(struct sha *s, unsigned char c) {
  s->block[s->filled++] = c;
  if (s->filled == 64) {
    sha_block(s);
    s->filled = 0;
  }
}

static void put_digest(const char *path) {
  static const unsigned first[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  struct sha s;
  unsigned char buffer[4096];
  long n;
  int fd = open(path, O_RDONLY, 0);
  for (int i = 0; i < 8; i++) s.h[i] = first[i];
  s.filled = 0;
  s.bytes = 0;
  while (fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0) {
    for (long i = 0; i < n; i++) sha_byte(&s, buffer[i]);
    s.bytes += (unsigned long long)n;
  }
  if (fd >= 0) close(fd);
  unsigned long long bits = s.bytes * 8;
  sha_byte(&s, 0x80);
  while (s.filled != 56) sha_byte(&s, 0);
  for (int i = 7; i >= 0; i--) sha_byte(&s, (unsigned char)(bits >> (8 * i)));
  put_number_pair("size", (unsigned long)s.bytes);
  put(" sha=");
  for (int i = 0; i < 8; i++)
    for (int j = 28; j >= 0; j -= 4)
      out[used < sizeof out - 1 ? used++ : used] = "0123456789abcdef"[(s.h[i] >> j) & 15];
}

/* How a child ended, as a shell says it: its exit status, or 128 and the signal's number. */
static int status_of(int pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return 255;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

enum { keep = -1, shut = -2 };

/* /q/ABI started with OUTPUT as its standard output (keep: the console's; shut: none), its
 * file size limited to LIMIT bytes when not 0. */
static int spawn(const char *path, int output, unsigned long limit) {
  int pid = fork();
  if (pid != 0) return pid;
  if (output == shut)
    close(1);
  else if (output != keep && output != 1)
    dup2(output, 1);
  if (limit) limit_file_size(limit);
  char *argv[] = {(char *)path, 0};
  char *envp[] = {0};
  execve(path, argv, envp);
  exit(127);
}

static int run(const char *path, int output, unsigned long limit) {
  return status_of(spawn(path, output, limit));
}

static int create(const char *path, int flags) {
  return open(path, O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
}

static void fill(int fd, unsigned long n) {
  static const char zeros[4096];
  while (n > 0) {
    long w = write(fd, zeros, n < sizeof zeros ? n : sizeof zeros);
    if (w <= 0) return;
    n -= (unsigned long)w;
  }
}

/* The whole of a small file, at most SIZE - 1 bytes, its last line feed dropped ("" if none). */
static void slurp(const char *path, char *text, unsigned size) {
  int fd = open(path, O_RDONLY, 0);
  long n = fd < 0 ? 0 : read(fd, text, size - 1);
  if (fd >= 0) close(fd);
  if (n < 0) n = 0;
  text[n] = 0;
  if (n > 0 && text[n - 1] == '\n') text[n - 1] = 0;
}

static char state[8], wchan[64];

static void copy(char *into, const char *from) {
  while ((*into++ = *from++) != 0) {
  }
}

/* /proc/PID/WHAT. */
static void proc_path(char *into, int pid, const char *what) {
  char digits[24];
  int i = 0;
  unsigned long n = (unsigned long)pid;
  do digits[i++] = (char)('0' + n % 10);
  while ((n /= 10) != 0);
  copy(into, "/proc/");
  into += 6;
  while (i > 0) *into++ = digits[--i];
  *into++ = '/';
  copy(into, what);
}

/* The state of the process PID (its stat's field after the name) or its wchan: the first
 * word of WHAT's file, "gone" when it has ended. */
static void look(int pid, const char *what, char *into, unsigned size) {
  char path[64], text[1024];
  proc_path(path, pid, what);
  slurp(path, text, sizeof text);
  const char *from = text;
  if (same(what, "stat")) {
    /* The state follows the name in parentheses, which may hold anything. */
    from = "";
    for (const char *c = text; *c; c++)
      if (c[0] == ')' && c[1] == ' ') from = c + 2;
  } else if (from[0] == '.') {
    /* A big-endian ppc64 kernel (ELFv1) names its functions' code with a dot. */
    from++;
  }
  unsigned i = 0;
  while (from[i] && from[i] != ' ' && i < size - 1) {
    into[i] = from[i];
    i++;
  }
  into[i] = 0;
  if (i == 0) copy(into, "gone");
}

/* Until the process PID is in STATE (and WCHAN, unless 0), or has ended (gone, or a zombie
 * not yet waited for): at most 300 s, a bound for a process that never gets there. */
static void wait_for(int pid, const char *want, const char *want_wchan) {
  for (int n = 0; n < 3000; n++) {
    look(pid, "stat", state, sizeof state);
    look(pid, "wchan", wchan, sizeof wchan);
    if (same(state, "gone") || same(state, "Z") || same(state, "X") ||
        (same(state, want) && (!want_wchan || same(wchan, want_wchan))))
      return;
    usleep(100000);
  }
}

/* The lowest address PATH is mapped at in the process PID, in hexadecimal ("gone" if none). */
static void base_of(int pid, const char *path, char *into, unsigned size) {
  static char maps[16384];
  char name[64];
  proc_path(name, pid, "maps");
  slurp(name, maps, sizeof maps);
  unsigned n = length(path);
  for (char *line = maps; *line;) {
    char *eol = line;
    while (*eol && *eol != '\n') eol++;
    if ((unsigned)(eol - line) > n && eol[-1 - (int)n] == ' ') {
      int match = 1;
      for (unsigned i = 0; i < n; i++) match &= eol[(int)i - (int)n] == path[i];
      if (match) {
        unsigned i = 0;
        while (line[i] != '-' && i < size - 1) {
          into[i] = line[i];
          i++;
        }
        into[i] = 0;
        return;
      }
    }
    line = *eol ? eol + 1 : eol;
  }
  copy(into, "gone");
}

/* COUNT runs each blocked in its write to a pipe left full by a reader that never reads,
 * each's state and load base read then; the reader killed, each ends. */
static void blocked(const char *abi, const char *path, const char *name, int count) {
  int p[2], pids[8];
  char seen[8][3][64];
  pipe2(p, O_CLOEXEC);
  int reader = fork();
  if (reader == 0) {
    close(p[1]);
    for (;;) usleep(1000000);
  }
  close(p[0]);
  fill(p[1], 16 * page);
  for (int i = 0; i < count; i++) pids[i] = spawn(path, p[1], 0);
  for (int i = 0; i < count; i++) {
    wait_for(pids[i], "S", blocked_in);
    copy(seen[i][0], state);
    copy(seen[i][1], wchan);
    base_of(pids[i], path, seen[i][2], sizeof seen[i][2]);
  }
  kill(reader, SIGKILL);
  status_of(reader);
  close(p[1]);
  for (int i = 0; i < count; i++) {
    int status = status_of(pids[i]);
    start(abi, name);
    put_number_pair("status", (unsigned long)status);
    put_pair("state", seen[i][0]);
    put_pair("wchan", seen[i][1]);
    put_pair("base", seen[i][2]);
    end();
  }
}

static void randomize(const char *how) {
  int fd = open("/proc/sys/kernel/randomize_va_space", O_WRONLY, 0);
  if (fd >= 0) {
    write(fd, how, 2);
    close(fd);
  }
}

/* Stopped while blocked, continued, and drained: its write restarted and whole. */
static void stopped(const char *abi, const char *path) {
  int p[2], go[2];
  char before[80], stop[8], continued[80];
  pipe2(p, O_CLOEXEC);
  pipe2(go, O_CLOEXEC);
  int reader = fork();
  if (reader == 0) {
    char c, buffer[4096];
    long n;
    close(p[1]);
    close(go[1]);
    read(go[0], &c, 1);
    int fd = create("/tmp/drained", O_TRUNC);
    while ((n = read(p[0], buffer, sizeof buffer)) > 0) write(fd, buffer, (unsigned long)n);
    exit(0);
  }
  close(p[0]);
  close(go[0]);
  fill(p[1], 16 * page);
  int pid = spawn(path, p[1], 0);
  close(p[1]);
  wait_for(pid, "S", blocked_in);
  copy(before, state);
  copy(before + length(before), ":");
  copy(before + length(before), wchan);
  kill(pid, SIGSTOP);
  wait_for(pid, "T", 0);
  copy(stop, state);
  kill(pid, SIGCONT);
  wait_for(pid, "S", blocked_in);
  copy(continued, state);
  copy(continued + length(continued), ":");
  copy(continued + length(continued), wchan);
  write(go[1], "", 1);
  close(go[1]);
  int status = status_of(pid);
  status_of(reader);
  start(abi, "stopped");
  put_number_pair("fill", 16 * page);
  put_number_pair("status", (unsigned long)status);
  put_pair("before", before);
  put_pair("stopped", stop);
  put_pair("continued", continued);
  put(" ");
  put_digest("/tmp/drained");
  end();
}

static void table(const char *abi) {
  char path[80] = "/q/";
  copy(path + 3, abi);
  int status, fd, p[2];

  fd = create("/tmp/out", O_TRUNC);
  status = run(path, fd, 0);
  close(fd);
  start(abi, "plain");
  put_number_pair("status", (unsigned long)status);
  put(" ");
  put_digest("/tmp/out");
  end();

  status = run(path, shut, 0);
  start(abi, "closed");
  put_number_pair("status", (unsigned long)status);
  end();

  fd = open("/dev/full", O_WRONLY | O_CLOEXEC, 0);
  status = fd < 0 ? 255 : run(path, fd, 0);
  close(fd);
  start(abi, "full");
  put_number_pair("status", (unsigned long)status);
  end();

  /* The reader has gone before the command writes. */
  pipe2(p, O_CLOEXEC);
  close(p[0]);
  status = run(path, p[1], 0);
  close(p[1]);
  start(abi, "gone");
  put_number_pair("status", (unsigned long)status);
  end();

  /* One 512-byte block of limit, 12 bytes of room left: the line is cut. */
  fd = create("/tmp/limited", O_TRUNC);
  fill(fd, 500);
  close(fd);
  fd = create("/tmp/limited", O_APPEND);
  status = run(path, fd, 512);
  close(fd);
  start(abi, "limit");
  put_number_pair("status", (unsigned long)status);
  put(" ");
  put_digest("/tmp/limited");
  end();

  blocked(abi, path, "killed", 6);
  randomize("0\n");
  blocked(abi, path, "fixed", 2);
  randomize("2\n");
  stopped(abi, path);

  /* Many runs, each's status counted and all their output kept. */
  int failed = 0, runs = 0;
  fd = create("/tmp/many", O_TRUNC | O_APPEND);
  for (; runs < 100; runs++)
    if (run(path, fd, 0) != 0) failed++;
  close(fd);
  start(abi, "many");
  put_number_pair("runs", (unsigned long)runs);
  put_number_pair("failed", (unsigned long)failed);
  put(" ");
  put_digest("/tmp/many");
  end();
}

int main(int argc, char **argv, char **envp) {
  (void)argc;
  (void)argv;
  /* It mounts over /proc, /dev and /tmp: only as a guest's first process, never on a host. */
  if (getpid() != 1) return 1;
  environment = envp;
  if (*setting("qwchan")) blocked_in = setting("qwchan");
  /* The page size, from the auxiliary vector after the environment (AT_PAGESZ). */
  char **e = envp;
  while (*e) e++;
  for (unsigned long *aux = (unsigned long *)(e + 1); aux[0] != 0; aux += 2)
    if (aux[0] == 6) page = aux[1];
  mount("proc", "/proc", "proc", 0, 0);
  mount("dev", "/dev", "devtmpfs", 0, 0);
  mount("tmp", "/tmp", "tmpfs", 0, 0);
  static struct utsname name;
  uname(&name);
  start("kernel", "");
  used--;
  put_pair("release", name.release);
  put_pair("machine", name.machine);
  put_number_pair("page", page);
  end();

  char abis[256], *abi = abis;
  copy(abis, setting("qabis"));
  while (*abi) {
    char *next = abi;
    while (*next && *next != ',') next++;
    int last = *next == 0;
    *next = 0;
    table(abi);
    abi = last ? next : next + 1;
  }
  start("table", "finished");
  end();
  char path[80] = "/q/";
  copy(path + 3, setting("qpid1"));
  char *pid1[] = {path, 0};
  execve(path, pid1, envp);
  return 127;
}
