// A scripted kernel in place of the architecture's system calls, for driving the write loop
// call by call: it records each call and answers with the next result of its script.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace fake {

struct call {
  long number, fd, pointer, count;
};

// Thrown at a call the script has no answer for: the loop went on where it should have
// stopped, and would have spun against a real kernel.
struct unscripted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline std::vector<long> script;  // what each call returns, in order
inline std::vector<call> calls;   // what each call was asked
inline constexpr std::size_t most_calls = 100;

}  // namespace fake

namespace runtime {

inline constexpr long nr_write = 1;

inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long = 0) {
  fake::calls.push_back({number, arg1, arg2, arg3});
  const std::size_t i = fake::calls.size() - 1;
  if (i >= fake::script.size() || i >= fake::most_calls) {
    throw fake::unscripted("call " + std::to_string(i + 1) + " not in the script");
  }
  return fake::script[i];
}

}  // namespace runtime
