// The command's system calls from execve to exit, as strace (or, for a command built for
// another architecture, its emulator) logs them: at most four, a signal-mask call that
// succeeds, exactly one write of the whole line whether or not the kernel takes it, and
// nothing that opens, maps or reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <regex>
#include <sstream>

#include "run.h"
#include "tested.h"

namespace {

using test::fd;

// What the command's standard output is, and how the kernel answers its write there.
struct situation {
  const char* name;
  fd (*open)();          // the command's fd 1: a pipe's write end, or empty for closed
  std::string strace;    // the write's result as strace logs it
  std::string emulator;  // and as the emulator does
};

std::ostream& operator<<(std::ostream& os, const situation& s) { return os << s.name; }

// The pipe's read end, kept so that the line can be read back and the pipe is not broken.
fd pipe_reader;

const situation situations[] = {
    {"stdout_a_pipe",
     [] {
       auto p = test::make_pipe();
       pipe_reader = std::move(p.read);
       return std::move(p.write);
     },
     "= 37", "= 37"},
    // A refused write is tried once and given up: a system-call wrapper that handed back
    // a positive error number would have the loop take it for bytes written and write on.
    {"stdout_closed", [] { return fd(); }, "= -1 EBADF ", "= -1 errno=9 "},
    {"stdout_a_full_device", [] { return test::open_or_throw("/dev/full", O_WRONLY); },
     "= -1 ENOSPC ", "= -1 errno=28 "},
};

// One logged call: its name and the rest of the line after the name.
struct call {
  std::string name, rest;
  std::string line() const { return name + rest; }
};

// How the calls are logged, and how the signal-mask call and the write must read there.
// Both tracers log to their standard error, a file the test opened: with fd 1 closed, a
// log file the tracer opened itself would be given fd 1 and take the command's write
// (qemu's -D LOG does just that). qemu opens the executable on fd 1 too, but closes it
// before the guest starts, so the guest's write finds fd 1 closed: EBADF, not a read-only
// file's EBADF by chance, as qemu's own system calls under strace show.
struct tracer {
  std::vector<std::string> argv;
  std::string mask;   // the signal-mask call, with the result it must have
  std::string write;  // the write, up to its result
  bool logs_execve;
};

tracer choose_tracer() {
  if (test::emulated()) {
    // The emulator logs the guest's calls with their arguments as numbers, and not the
    // execve that started it.
    auto argv = test::emulator_words();
    argv.insert(argv.end(), {"-d", "strace", test::command()});
    return {argv, R"(rt_sigprocmask\(SIG_BLOCK,0x[0-9a-f]+,NULL\) = 0)",
            R"(write\(1,0x[0-9a-f]+,37\) )", false};
  }
  return {{test::strace_path, "-qq", "-s", "64", "--", test::command()},
          R"(rt_sigprocmask\(SIG_BLOCK, \[PIPE XFSZ\], NULL, \d+\)\s+= 0)",
          R"(write\(1, "Hello, world! This is a placeholder.\\n", 37\)\s+)",
          true};
}

// Why strace cannot trace a program here, or "": a machine may forbid ptrace (a container's
// seccomp profile, Yama), and qemu-user, which runs every program of a root made for another
// architecture, emulates no ptrace at all. Tried on `true`, so that a fault of the command's
// own is never taken for one of the machine's.
std::string strace_refused() {
  char path[] = "/tmp/quorvane-strace-XXXXXX";
  const fd log(::mkostemp(path, O_CLOEXEC));
  if (log.get() < 0) return "no temporary file for its log";
  ::unlink(path);
  const fd in = test::open_or_throw("/dev/null", O_RDONLY);
  const fd out = test::open_or_throw("/dev/null", O_WRONLY);
  const int status =
      test::run(test::strace_path, {.argv = {test::strace_path, "-f", "-o", "/dev/null", "true"},
                                    .envp = {"PATH=/usr/bin:/bin"},
                                    .in = &in,
                                    .out = &out,
                                    .err = &log});
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  ::lseek(log.get(), 0, SEEK_SET);
  std::string said = test::read_all(log.get());
  said = said.substr(0, said.find('\n'));
  return "`strace -f true` " + test::describe(status) + (said.empty() ? "" : ": " + said);
}

class budget : public testing::TestWithParam<situation> {};

TEST_P(budget, at_most_four_calls_one_mask_that_succeeds_and_one_write_tried_once) {
  if (const auto& why = test::unrunnable(); !why.empty()) GTEST_SKIP() << why;
  if (!test::emulated()) {
    if (std::string_view(test::strace_path).empty()) {
      GTEST_SKIP() << "strace not found: system calls not counted";
    }
    if (const std::string why = strace_refused(); !why.empty()) {
      GTEST_SKIP() << "strace cannot trace here, system calls not counted: " << why;
    }
  }
  const situation& s = GetParam();
  const tracer how = choose_tracer();
  char path[] = "/tmp/quorvane-budget-XXXXXX";
  const fd log(::mkostemp(path, O_CLOEXEC));
  ASSERT_GE(log.get(), 0);
  ::unlink(path);
  const fd in = test::open_or_throw("/dev/null", O_RDONLY);
  fd out = s.open();

  const int status = test::run(how.argv[0].c_str(),
                               {.argv = how.argv, .envp = {}, .in = &in, .out = &out, .err = &log});
  out.reset();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::describe(status);
  if (pipe_reader.get() >= 0) {
    EXPECT_EQ(test::read_all(pipe_reader.get()), test::placeholder);
    pipe_reader.reset();
  }

  // Lines look like `name(arguments) = result`, after the process id in the emulator's log.
  const std::regex line(R"(^(?:\d+\s+)?(\w+)(\(.*)$)");
  std::vector<call> calls;
  ::lseek(log.get(), 0, SEEK_SET);
  std::istringstream text(test::read_all(log.get()));
  for (std::string l; std::getline(text, l);) {
    std::smatch m;
    if (std::regex_match(l, m, line)) calls.push_back({m[1], m[2]});
  }

  std::string names;
  for (const auto& c : calls) names += c.name + " ";
  SCOPED_TRACE("calls: " + names);
  ASSERT_FALSE(calls.empty());
  if (how.logs_execve) {
    EXPECT_EQ(calls.front().name, "execve");
  }
  EXPECT_LE(calls.size(), 4u);
  EXPECT_EQ(calls.back().name, "exit_group");

  const std::regex mask(how.mask);
  const std::regex write(how.write + (test::emulated() ? s.emulator : s.strace) + ".*");
  int masks = 0, writes = 0;
  for (const auto& c : calls) {
    if (c.name.find("sigprocmask") != std::string::npos) {
      ++masks;
      EXPECT_TRUE(std::regex_match(c.line(), mask)) << c.line();
    }
    if (c.name.find("write") != std::string::npos) {
      ++writes;
      EXPECT_TRUE(std::regex_match(c.line(), write)) << c.line();
    }
    for (const char* banned : {"open", "mmap", "read", "brk", "ioctl", "fstat", "newfstatat"}) {
      EXPECT_EQ(c.name.find(banned), std::string::npos) << c.name;
    }
  }
  EXPECT_EQ(masks, 1);
  EXPECT_EQ(writes, 1);
}

INSTANTIATE_TEST_SUITE_P(stdout, budget, testing::ValuesIn(situations),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
