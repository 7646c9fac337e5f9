// The command's system calls from execve to exit, as strace sees them: few, one write of
// the whole line, and nothing that opens, maps or reads.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <regex>

#include "run.h"

namespace {

// One traced call: its name and the rest of the line after the name.
struct call {
  std::string name, rest;
};

std::vector<call> trace(const std::string& log_path) {
  auto out = test::make_pipe();
  const int status =
      test::run(STRACE_PATH,
                {.argv = {"strace", "-f", "-qq", "-s", "64", "-o", log_path, "--", QUORVANE_PATH},
                 .envp = {},
                 .out = &out.write});
  out.write.reset();
  EXPECT_EQ(test::read_all(out.read.get()), test::placeholder);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::describe(status);

  // Lines look like `PID name(arguments) = result`; exit notes start with +++.
  const std::regex line(R"(^\d+\s+(\w+)(\(.*)$)");
  std::vector<call> calls;
  std::ifstream log(log_path);
  for (std::string text; std::getline(log, text);) {
    std::smatch m;
    if (std::regex_match(text, m, line)) calls.push_back({m[1], m[2]});
  }
  return calls;
}

TEST(budget, at_most_five_system_calls_with_one_write_of_the_whole_line) {
  if (std::string(STRACE_PATH).empty())
    GTEST_SKIP() << "strace not found: system calls not counted";
  const std::string log = testing::TempDir() + "quorvane-budget.strace";
  const auto calls = trace(log);
  std::remove(log.c_str());

  std::string names;
  for (const auto& c : calls) names += c.name + " ";
  SCOPED_TRACE("calls: " + names);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().name, "execve");
  EXPECT_LE(calls.size(), 5u);

  int writes = 0;
  for (const auto& c : calls) {
    if (c.name.find("write") != std::string::npos) {
      ++writes;
      EXPECT_EQ(c.name + c.rest, R"(write(1, "Hello, world! This is a placeholder.\n", 37) = 37)");
    }
    for (const char* banned : {"open", "mmap", "read", "brk", "ioctl", "fstat", "newfstatat"}) {
      EXPECT_EQ(c.name.find(banned), std::string::npos) << c.name;
    }
  }
  EXPECT_EQ(writes, 1);
}

}  // namespace
