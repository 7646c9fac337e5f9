// The write loop against a scripted kernel: for each sequence of answers (partial writes,
// interruptions, errors, no progress), the exact calls it makes and what it reports.
#include <gtest/gtest.h>

#include <cerrno>
#include <string_view>

#include "runtime/io.h"

namespace {

constexpr std::string_view line = "Hello, world! This is a placeholder.\n";
constexpr int fd = 7;

// A call as the loop must make it: where in the bytes it starts and how many it asks for.
struct ask {
  std::size_t offset, count;
  bool operator==(const ask&) const = default;
};

std::ostream& operator<<(std::ostream& os, const ask& a) {
  return os << "{" << a.offset << ", " << a.count << "}";
}

struct answers {
  const char* name;
  std::vector<long> results;  // the kernel's answer to each call, in order
  std::vector<ask> asks;      // the calls the loop must make
  std::size_t count;          // what it must report written
  long error;                 // and refused with
  std::size_t size = line.size();
};

std::ostream& operator<<(std::ostream& os, const answers& a) { return os << a.name; }

const answers cases[] = {
    {"whole_line_at_once", {37}, {{0, 37}}, 37, 0},
    {"partial_then_the_rest", {10, 27}, {{0, 37}, {10, 27}}, 37, 0},
    {"one_byte_at_a_time_at_both_ends", {1, 35, 1}, {{0, 37}, {1, 36}, {36, 1}}, 37, 0},
    {"interrupted_before_any_byte", {-EINTR, -EINTR, 37}, {{0, 37}, {0, 37}, {0, 37}}, 37, 0},
    {"interrupted_after_a_partial", {10, -EINTR, 27}, {{0, 37}, {10, 27}, {10, 27}}, 37, 0},
    {"would_block_is_not_retried", {-EAGAIN}, {{0, 37}}, 0, EAGAIN},
    {"would_block_after_a_partial", {10, -EAGAIN}, {{0, 37}, {10, 27}}, 10, EAGAIN},
    {"bad_descriptor", {-EBADF}, {{0, 37}}, 0, EBADF},
    {"broken_pipe", {-EPIPE}, {{0, 37}}, 0, EPIPE},
    {"device_full_after_a_partial", {5, -ENOSPC}, {{0, 37}, {5, 32}}, 5, ENOSPC},
    {"file_too_large_after_a_partial", {10, -EFBIG}, {{0, 37}, {10, 27}}, 10, EFBIG},
    {"largest_error_number", {-4095}, {{0, 37}}, 0, 4095},
    {"no_progress_stops", {0}, {{0, 37}}, 0, 0},
    {"no_progress_after_a_partial_stops", {10, 0}, {{0, 37}, {10, 27}}, 10, 0},
    {"nothing_to_write_makes_no_call", {}, {}, 0, 0, 0},
};

class loop : public testing::TestWithParam<answers> {};

TEST_P(loop, makes_exactly_the_calls_the_answers_call_for) {
  const answers& a = GetParam();
  fake::script = a.results;
  fake::calls.clear();

  runtime::written w{};
  try {
    w = runtime::write_all(fd, line.data(), a.size);
  } catch (const fake::unscripted& e) {
    ADD_FAILURE() << e.what() << ": the loop went on where it should have stopped";
  }

  std::vector<ask> asked;
  for (const auto& c : fake::calls) {
    EXPECT_EQ(c.number, runtime::nr_write);
    EXPECT_EQ(c.fd, fd);
    asked.push_back({static_cast<std::size_t>(c.pointer - reinterpret_cast<long>(line.data())),
                     static_cast<std::size_t>(c.count)});
  }
  EXPECT_EQ(asked, a.asks);
  EXPECT_EQ(w.count, a.count);
  EXPECT_EQ(w.error, a.error);
}

INSTANTIATE_TEST_SUITE_P(answers, loop, testing::ValuesIn(cases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
