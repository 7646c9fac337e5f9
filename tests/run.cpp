// For the tests: owned descriptors, pipes, and starting a program with chosen standard streams,
// limits and arguments.
#include "run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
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

// Between fork and exec only async-signal-safe calls are made.
[[noreturn]] void become(const char* path, const launch& how, char** argv, char** envp) {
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
  ::execve(path, argv, envp);
  ::_exit(127);
}

}  // namespace

int run(const char* path, const launch& how) {
  auto argv = pointers(how.argv);
  auto envp = pointers(how.envp);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) become(path, how, argv.data(), envp.data());
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  return status;
}

bool emulated() { return emulator[0] != nullptr; }

std::vector<std::string> emulator_words() {
  std::vector<std::string> words;
  for (const char* const* w = emulator; *w; ++w) words.emplace_back(*w);
  return words;
}

int run_command(const launch& how) {
  if (!emulated()) return run(command_path, how);
  if (how.argv.empty()) throw std::invalid_argument("an emulated command needs an argv[0]");
  launch under = how;
  under.argv = emulator_words();
  under.argv.insert(under.argv.end(), {"-0", how.argv[0], command_path});
  under.argv.insert(under.argv.end(), how.argv.begin() + 1, how.argv.end());
  return run(emulator[0], under);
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
