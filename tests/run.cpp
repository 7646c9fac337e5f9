// For the tests: owned descriptors, pipes, and starting a program with chosen standard streams,
// limits and arguments.
#include "run.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tested.h"

namespace test {

pipe_ends make_pipe(int flags) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | flags) != 0) throw std::runtime_error("pipe2 failed");
  return {fd(ends[0]), fd(ends[1])};
}

std::string fill(int write_end) {
  const int flags = ::fcntl(write_end, F_GETFL);
  ::fcntl(write_end, F_SETFL, flags | O_NONBLOCK);
  const std::string block(4096, 'x');
  std::string taken;
  ssize_t n;
  while ((n = ::write(write_end, block.data(), block.size())) > 0) {
    taken.append(block, 0, static_cast<size_t>(n));
  }
  ::fcntl(write_end, F_SETFL, flags);
  return taken;
}

fd open_or_throw(const char* path, int flags) {
  fd f(::open(path, flags | O_CLOEXEC, 0600));
  if (f.get() < 0) throw std::runtime_error(std::string("cannot open ") + path);
  return f;
}

namespace {

std::vector<char*> pointers(const std::vector<std::string>& strings) {
  std::vector<char*> result;
  result.reserve(strings.size() + 1);
  for (const auto& s : strings) result.push_back(const_cast<char*>(s.c_str()));
  result.push_back(nullptr);
  return result;
}

// The architecture seccomp reports for this program's own system calls, which are the ones
// a filter is written for: a command that runs natively is built for this same machine.
#if defined(__x86_64__) && !defined(__ILP32__)
constexpr unsigned own_arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned own_arch = AUDIT_ARCH_AARCH64;
#elif defined(__riscv) && __riscv_xlen == 64
constexpr unsigned own_arch = AUDIT_ARCH_RISCV64;
#else
constexpr unsigned own_arch = 0;
#endif

// A filter that answers each refused call with ENOSYS and lets every other one run, as well
// as any call made by another architecture's convention (which the numbers do not name).
std::vector<sock_filter> refusing(const std::vector<long>& refused) {
  constexpr auto load = BPF_LD | BPF_W | BPF_ABS;
  constexpr auto equal = BPF_JMP | BPF_JEQ | BPF_K;
  constexpr auto answer = BPF_RET | BPF_K;
  std::vector<sock_filter> program = {
      BPF_STMT(load, offsetof(seccomp_data, arch)),
      BPF_JUMP(equal, own_arch, 1, 0),
      BPF_STMT(answer, SECCOMP_RET_ALLOW),
      BPF_STMT(load, offsetof(seccomp_data, nr)),
  };
  for (const long nr : refused) {
    program.push_back(BPF_JUMP(equal, static_cast<unsigned>(nr), 0, 1));
    program.push_back(BPF_STMT(answer, SECCOMP_RET_ERRNO | ENOSYS));
  }
  program.push_back(BPF_STMT(answer, SECCOMP_RET_ALLOW));
  return program;
}

// Installs the filter on this process and whatever it executes; no privilege is needed once
// the process has promised never to gain any.
bool install(std::vector<sock_filter>& program) {
  const sock_fprog prog{static_cast<unsigned short>(program.size()), program.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &prog) == 0;
}

// Between fork and exec only async-signal-safe calls are made.
[[noreturn]] void become(const char* path, const launch& how, char** argv, char** envp,
                         std::vector<sock_filter>& filter) {
  const fd* streams[] = {how.in, how.out, how.err};
  // Move every stream out of the way first, so that one dup2 cannot close another.
  int moved[3];
  for (int i = 0; i < 3; ++i) {
    moved[i] =
        streams[i] && streams[i]->get() >= 0 ? ::fcntl(streams[i]->get(), F_DUPFD_CLOEXEC, 10) : -1;
  }
  for (int i = 0; i < 3; ++i) {
    if (moved[i] >= 0) {
      ::dup2(moved[i], i);
    } else {
      ::close(i);
    }
  }

  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &dfl, nullptr);
  sigset_t mask;
  ::sigemptyset(&mask);
  for (const int sig : how.blocked) ::sigaddset(&mask, sig);
  ::sigprocmask(SIG_SETMASK, &mask, nullptr);
  // Pending signals and the mask both survive execve.
  for (const int sig : how.pending) ::kill(::getpid(), sig);

  const rlimit limit{how.file_limit, how.file_limit};
  if (how.file_limit != RLIM_INFINITY) ::setrlimit(RLIMIT_FSIZE, &limit);
  ::alarm(5);
  if (!how.refused.empty() && !install(filter)) ::_exit(126);
  ::execve(path, argv, envp);
  ::_exit(127);
}

}  // namespace

std::string filter_unavailable() {
  if (own_arch == 0) return "no seccomp architecture known for this machine";
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    auto allow_all = refusing({});
    ::_exit(install(allow_all) ? 0 : 1);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "a seccomp filter is refused here";
}

int run(const char* path, const launch& how) {
  auto argv = pointers(how.argv);
  auto envp = pointers(how.envp);
  auto filter = refusing(how.refused);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) become(path, how, argv.data(), envp.data(), filter);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  return status;
}

namespace {

struct tested_build {
  std::string executable;
  std::vector<std::string> emulator;
  std::string unrunnable;
};

// The build named by QUORVANE_TESTED, as its facts say: one NAME=VALUE a line, the emulator
// and its arguments as words, none natively. Read once, when a test first asks.
const tested_build& tested() {
  static const tested_build build = [] {
    const char* folder = std::getenv("QUORVANE_TESTED");
    if (folder == nullptr || *folder == '\0') {
      throw std::runtime_error("QUORVANE_TESTED names no build whose command to test");
    }
    const std::string path = std::string(folder) + "/package/facts";
    std::ifstream facts(path);
    if (!facts) throw std::runtime_error("cannot read " + path);
    tested_build found;
    for (std::string line; std::getline(facts, line);) {
      if (line.starts_with("executable=")) found.executable = line.substr(11);
      if (line.starts_with("unrunnable=")) found.unrunnable = line.substr(11);
      if (line.starts_with("emulator=")) {
        std::istringstream words(line.substr(9));
        for (std::string word; words >> word;) found.emulator.push_back(word);
      }
    }
    if (found.executable.empty()) throw std::runtime_error(path + " names no executable");
    return found;
  }();
  return build;
}

}  // namespace

const std::string& command() { return tested().executable; }

bool emulated() { return !tested().emulator.empty(); }

const std::string& unrunnable() { return tested().unrunnable; }

std::vector<std::string> emulator_words() { return tested().emulator; }

int run_command(const launch& how) {
  if (!emulated()) return run(command().c_str(), how);
  if (how.argv.empty()) throw std::invalid_argument("an emulated command needs an argv[0]");
  launch under = how;
  under.argv = emulator_words();
  under.argv.insert(under.argv.end(), {"-0", how.argv[0], command()});
  under.argv.insert(under.argv.end(), how.argv.begin() + 1, how.argv.end());
  return run(under.argv[0].c_str(), under);
}

std::string read_all(int fd) {
  std::string result;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return result;
    result.append(buffer, static_cast<size_t>(n));
  }
}

std::string describe(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("killed by signal ") + ::strsignal(WTERMSIG(status));
  return "ended with wait status " + std::to_string(status);
}

}  // namespace test
