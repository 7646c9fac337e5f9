// The command, run as a black box: for each situation, the exact bytes that reach the far
// end of its standard output, nothing on standard error, and a normal exit with status 0.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>

#include <stdexcept>

#include "run.h"

namespace {

using test::fd;
using test::open_or_throw;
using test::placeholder;

constexpr std::string_view nothing;

// What the command's standard input is.
enum class input { null_device, closed, silent_pipe, terminal };

// What the command's standard output is.
enum class output {
  pipe,
  file,
  terminal,
  closed,
  read_only_file,
  full_device,
  pipe_without_reader,
  socket_without_peer,
  hung_up_terminal,
  full_nonblocking_pipe,
};

struct situation {
  const char* name;
  output out = output::pipe;
  input in = input::null_device;
  std::vector<std::string> args = {"quorvane"};
  std::vector<std::string> env = {"PATH=/usr/bin:/bin"};
  rlim_t file_limit = RLIM_INFINITY;
  std::vector<int> blocked = {};            // signals the caller has blocked
  std::vector<int> pending = {};            // of those, the ones already sent
  std::string_view expected = placeholder;  // what must reach the far end of stdout
  std::vector<long> refused = {};           // system calls a seccomp filter refuses (natively)
};

std::ostream& operator<<(std::ostream& os, const situation& s) { return os << s.name; }

struct terminal {
  fd master, slave;
};

terminal open_terminal() {
  fd master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (master.get() < 0 || ::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  fd slave(::open(::ptsname(master.get()), O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (slave.get() < 0) throw std::runtime_error("cannot open the terminal's slave side");
  // Raw, so the terminal hands on the bytes as written (no CR before the LF).
  termios mode{};
  ::tcgetattr(slave.get(), &mode);
  ::cfmakeraw(&mode);
  ::tcsetattr(slave.get(), TCSANOW, &mode);
  return {std::move(master), std::move(slave)};
}

// A terminal hands written bytes to its master side a moment later, not at once.
std::string read_terminal(int master, size_t wanted) {
  std::string got;
  pollfd p{master, POLLIN, 0};
  while (got.size() < wanted && ::poll(&p, 1, 2000) == 1 && (p.revents & POLLIN)) {
    char buffer[256];
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<size_t>(n));
  }
  return got;
}

// The command's standard output and where what it wrote can be read back.
struct destination {
  fd child;  // the command's fd 1; empty leaves it closed
  fd back;   // where its bytes are read back from; empty when none can be
  bool is_file = false;
  bool is_terminal = false;
  std::string before;  // what was already there before the run
  terminal tty;        // kept open so the terminal is not hung up before it is read

  std::string read_back(size_t wanted) {
    child.reset();
    if (back.get() < 0) return "";
    if (is_terminal) return read_terminal(back.get(), wanted);
    if (is_file) ::lseek(back.get(), 0, SEEK_SET);
    return test::read_all(back.get());
  }
};

destination make_output(output kind) {
  destination d;
  switch (kind) {
    case output::pipe: {
      auto p = test::make_pipe();
      d.child = std::move(p.write);
      d.back = std::move(p.read);
      break;
    }
    case output::file:
    case output::read_only_file: {
      char path[] = "/tmp/quorvane-test-XXXXXX";
      d.back = fd(::mkostemp(path, O_CLOEXEC));
      if (d.back.get() < 0) throw std::runtime_error("mkostemp failed");
      d.child = open_or_throw(path, kind == output::file ? O_WRONLY : O_RDONLY);
      ::unlink(path);
      d.is_file = true;
      break;
    }
    case output::terminal:
      d.tty = open_terminal();
      d.child = fd(::fcntl(d.tty.slave.get(), F_DUPFD_CLOEXEC, 0));
      d.back = fd(::fcntl(d.tty.master.get(), F_DUPFD_CLOEXEC, 0));
      d.is_terminal = true;
      break;
    case output::closed:
      break;
    case output::full_device:
      d.child = open_or_throw("/dev/full", O_WRONLY);
      break;
    case output::pipe_without_reader:
      d.child = std::move(test::make_pipe().write);
      break;
    case output::socket_without_peer: {
      int ends[2];
      if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::runtime_error("socketpair failed");
      }
      d.child = fd(ends[0]);
      ::close(ends[1]);
      break;
    }
    case output::hung_up_terminal:
      d.child = std::move(open_terminal().slave);  // its master is closed on return
      break;
    case output::full_nonblocking_pipe: {
      auto p = test::make_pipe(O_NONBLOCK);
      d.before = test::fill(p.write.get());
      d.child = std::move(p.write);
      d.back = std::move(p.read);
      break;
    }
  }
  return d;
}

// The command's standard input, and whatever must stay open with the test meanwhile.
struct source {
  fd child;   // the command's fd 0; empty leaves it closed
  fd writer;  // a pipe's write end held open: a read would wait for ever
  terminal tty;
};

source make_input(input kind) {
  source s;
  switch (kind) {
    case input::null_device:
      s.child = open_or_throw("/dev/null", O_RDONLY);
      break;
    case input::closed:
      break;
    case input::silent_pipe: {
      auto p = test::make_pipe();
      s.child = std::move(p.read);
      s.writer = std::move(p.write);
      break;
    }
    case input::terminal:
      s.tty = open_terminal();
      s.child = fd(::fcntl(s.tty.slave.get(), F_DUPFD_CLOEXEC, 0));
      break;
  }
  return s;
}

const situation situations[] = {
    {.name = "no_arguments"},
    {.name = "help_and_version_requests", .args = {"quorvane", "--help", "-h", "--version", "-V"}},
    {.name = "option_like_arguments", .args = {"quorvane", "-n", "-e", "--", "-", "\\c"}},
    {.name = "empty_and_odd_arguments", .args = {"quorvane", "", " ", "\n", "\xff\xfe", "%s%n"}},
    {.name = "many_arguments", .args = std::vector<std::string>(2000, "quorvane")},
    {.name = "huge_argument", .args = {"quorvane", std::string(100000, 'a')}},
    {.name = "no_argv_at_all", .args = {}},
    {.name = "empty_environment", .env = {}},
    {.name = "environment_of_locale_and_options",
     .env = {"LC_ALL=tr_TR.UTF-8", "LANG=ja_JP.SJIS", "POSIXLY_CORRECT=1", "QUORVANE=--help"}},
    {.name = "stdin_closed", .in = input::closed},
    {.name = "stdin_a_pipe_never_written", .in = input::silent_pipe},
    {.name = "stdin_a_terminal", .in = input::terminal},
    {.name = "stdout_a_file", .out = output::file},
    {.name = "stdout_a_terminal", .out = output::terminal},
    {.name = "stdout_closed", .out = output::closed, .expected = nothing},
    {.name = "stdout_open_only_for_reading", .out = output::read_only_file, .expected = nothing},
    {.name = "stdout_a_full_device", .out = output::full_device, .expected = nothing},
    {.name = "stdout_a_pipe_whose_reader_is_gone",
     .out = output::pipe_without_reader,
     .expected = nothing},
    {.name = "stdout_a_socket_whose_peer_is_gone",
     .out = output::socket_without_peer,
     .expected = nothing},
    {.name = "stdout_a_hung_up_terminal", .out = output::hung_up_terminal, .expected = nothing},
    {.name = "stdout_a_full_nonblocking_pipe",
     .out = output::full_nonblocking_pipe,
     .expected = nothing},
    {.name = "stdout_a_file_at_its_size_limit",
     .out = output::file,
     .file_limit = 0,
     .expected = nothing},
    {.name = "stdout_a_file_reaching_its_size_limit_mid_line",
     .out = output::file,
     .file_limit = 10,
     .expected = placeholder.substr(0, 10)},
    // Start-up adds to the signals the caller blocked: one that replaced them would
    // unblock these, and the pending one would end the command before it wrote.
    {.name = "caller_blocked_sigterm_and_sent_it", .blocked = {SIGTERM}, .pending = {SIGTERM}},
    {.name = "caller_blocked_several_signals_two_sent",
     .blocked = {SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGTERM},
     .pending = {SIGINT, SIGUSR1}},
    // An exit_group that comes back must not run on into whatever bytes follow the call.
    {.name = "exit_group_refused", .refused = {SYS_exit_group}},
    {.name = "exit_group_refused_stdout_closed",
     .out = output::closed,
     .expected = nothing,
     .refused = {SYS_exit_group}},
};

class command : public testing::TestWithParam<situation> {};

TEST_P(command, writes_what_fits_and_exits_0_quietly) {
  const situation& s = GetParam();
  if (const auto& why = test::unrunnable(); !why.empty()) GTEST_SKIP() << why;
  if (s.args.empty() && test::emulated()) {
    GTEST_SKIP() << "the emulator needs an argv of its own, so the command cannot be given argc 0";
  }
  if (!s.refused.empty()) {
    // A filter would bind the emulator's own calls, by the host's numbers, not the command's.
    if (test::emulated()) GTEST_SKIP() << "a seccomp filter cannot refuse an emulated call";
    if (const auto why = test::filter_unavailable(); !why.empty()) GTEST_SKIP() << why;
  }
  destination out = make_output(s.out);
  const source in = make_input(s.in);
  auto err = test::make_pipe();

  const int status = test::run_command({.argv = s.args,
                                        .envp = s.env,
                                        .in = &in.child,
                                        .out = &out.child,
                                        .err = &err.write,
                                        .file_limit = s.file_limit,
                                        .blocked = s.blocked,
                                        .pending = s.pending,
                                        .refused = s.refused});
  err.write.reset();

  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::describe(status);
  EXPECT_EQ(test::read_all(err.read.get()), "");
  EXPECT_EQ(out.read_back(out.before.size() + s.expected.size()),
            out.before + std::string(s.expected));
}

INSTANTIATE_TEST_SUITE_P(situations, command, testing::ValuesIn(situations),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(runs, give_the_same_bytes_one_after_another) {
  if (const auto& why = test::unrunnable(); !why.empty()) GTEST_SKIP() << why;
  std::string first;
  for (int i = 0; i < 3; ++i) {
    auto out = test::make_pipe();
    const int status = test::run_command({.argv = {"quorvane"}, .envp = {}, .out = &out.write});
    out.write.reset();
    const std::string got = test::read_all(out.read.get());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::describe(status);
    if (i == 0) first = got;
    EXPECT_EQ(got, first) << "run " << i;
  }
  EXPECT_EQ(first, placeholder);
}

}  // namespace
