// The command's system calls from execve to exit, as strace (or, for a command built for
// another architecture, its emulator) logs them: at most four, one write of the whole line,
// and nothing that opens, maps or reads.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <regex>

#include "run.h"
#include "tested.h"

namespace {

// One logged call: its name and the rest of the line after the name.
struct call {
  std::string name, rest;
};

// How the calls are logged to a file, and how the one write must read there.
struct tracer {
  std::vector<std::string> argv;
  std::regex write;
  bool logs_execve;
};

tracer choose_tracer(const std::string& log) {
  if (test::emulated()) {
    // The emulator logs the guest's calls with their arguments as numbers, and not the
    // execve that started it.
    auto argv = test::emulator_words();
    argv.insert(argv.end(), {"-d", "strace", "-D", log, test::command_path});
    return {argv,
            std::regex(R"(write\(1,0x[0-9a-f]+,37\) = 37)"),
            false};
  }
  return {{test::strace_path, "-f", "-qq", "-s", "64", "-o", log, "--", test::command_path},
          std::regex(R"(write\(1, "Hello, world! This is a placeholder.\\n", 37\) = 37)"),
          true};
}

std::vector<call> trace(const tracer& how, const std::string& log_path) {
  auto out = test::make_pipe();
  const int status =
      test::run(how.argv[0].c_str(), {.argv = how.argv, .envp = {}, .out = &out.write});
  out.write.reset();
  EXPECT_EQ(test::read_all(out.read.get()), test::placeholder);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::describe(status);

  // Lines look like `PID name(arguments) = result`; strace's exit notes start with +++.
  const std::regex line(R"(^\d+\s+(\w+)(\(.*)$)");
  std::vector<call> calls;
  std::ifstream log(log_path);
  for (std::string text; std::getline(log, text);) {
    std::smatch m;
    if (std::regex_match(text, m, line)) calls.push_back({m[1], m[2]});
  }
  return calls;
}

TEST(budget, at_most_four_system_calls_with_one_write_of_the_whole_line) {
  if (!test::emulated() && std::string_view(test::strace_path).empty()) {
    GTEST_SKIP() << "strace not found: system calls not counted";
  }
  const std::string log = testing::TempDir() + "quorvane-budget.log";
  const tracer how = choose_tracer(log);
  const auto calls = trace(how, log);
  std::remove(log.c_str());

  std::string names;
  for (const auto& c : calls) names += c.name + " ";
  SCOPED_TRACE("calls: " + names);
  ASSERT_FALSE(calls.empty());
  if (how.logs_execve) {
    EXPECT_EQ(calls.front().name, "execve");
  }
  EXPECT_LE(calls.size(), 4u);
  EXPECT_EQ(calls.back().name, "exit_group");

  int writes = 0;
  for (const auto& c : calls) {
    if (c.name.find("write") != std::string::npos) {
      ++writes;
      EXPECT_TRUE(std::regex_match(c.name + c.rest, how.write)) << c.name + c.rest;
    }
    for (const char* banned : {"open", "mmap", "read", "brk", "ioctl", "fstat", "newfstatat"}) {
      EXPECT_EQ(c.name.find(banned), std::string::npos) << c.name;
    }
  }
  EXPECT_EQ(writes, 1);
}

}  // namespace
