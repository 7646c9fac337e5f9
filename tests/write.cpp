// The write loop, driven directly against real file descriptors: it keeps going after a
// partial or interrupted write, and stops at once on any other error.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "run.h"
#include "runtime/io.h"

namespace {

using test::fd;

// A handler without SA_RESTART, so that a signal cuts a blocked write short.
void nothing(int) {}

class write_all : public testing::Test {
 protected:
  void SetUp() override {
    struct sigaction interrupt {};
    interrupt.sa_handler = nothing;
    ::sigaction(SIGUSR1, &interrupt, nullptr);
  }
};

std::string pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 23);
  return s;
}

TEST_F(write_all, delivers_every_byte_when_signals_cut_writes_short) {
  // Many times a pipe's capacity, with the writer signalled after every read, so that
  // writes return part done or interrupted.
  auto p = test::make_pipe();
  const std::string data = pattern(1 << 20);
  const pthread_t writer = ::pthread_self();
  std::string got;
  std::thread reader([&] {
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(p.read.get(), buffer, sizeof buffer)) > 0) {
      got.append(buffer, static_cast<size_t>(n));
      ::pthread_kill(writer, SIGUSR1);
    }
  });

  const auto w = runtime::write_all(p.write.get(), data.data(), data.size());
  p.write.reset();
  reader.join();

  EXPECT_EQ(w.error, 0);
  EXPECT_EQ(w.count, data.size());
  EXPECT_TRUE(got == data) << "received " << got.size() << " of " << data.size() << " bytes";
}

TEST_F(write_all, starts_again_after_a_signal_that_came_before_any_byte) {
  auto p = test::make_pipe();
  const std::string before = test::fill(p.write.get());
  const pthread_t writer = ::pthread_self();
  std::string got;
  std::thread reader([&] {
    // The line cannot fit yet: each signal finds the writer waiting, with nothing written.
    for (int i = 0; i < 5; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      ::pthread_kill(writer, SIGUSR1);
    }
    got = test::read_all(p.read.get());
  });

  const auto w =
      runtime::write_all(p.write.get(), test::placeholder.data(), test::placeholder.size());
  p.write.reset();
  reader.join();

  EXPECT_EQ(w.error, 0);
  EXPECT_EQ(w.count, test::placeholder.size());
  EXPECT_TRUE(got == before + std::string(test::placeholder));
}

TEST_F(write_all, goes_on_after_a_partial_write_and_stops_at_the_error_after_it) {
  // Past the file-size limit the kernel takes what fits, then refuses the rest.
  char path[] = "/tmp/quorvane-test-XXXXXX";
  const fd file(::mkostemp(path, O_CLOEXEC));
  ASSERT_GE(file.get(), 0);
  ::unlink(path);
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &old);
  rlimit limit{}, small{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  small = {10, limit.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &small);

  const auto w = runtime::write_all(file.get(), test::placeholder.data(), test::placeholder.size());

  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::sigaction(SIGXFSZ, &old, nullptr);
  EXPECT_EQ(w.count, 10u);
  EXPECT_EQ(w.error, EFBIG);
  ::lseek(file.get(), 0, SEEK_SET);
  EXPECT_EQ(test::read_all(file.get()), test::placeholder.substr(0, 10));
}

struct refusal {
  const char* name;
  fd (*open)();
  long error;
};

std::ostream& operator<<(std::ostream& os, const refusal& r) { return os << r.name; }

const refusal refusals[] = {
    {"closed_descriptor", [] { return fd(); }, EBADF},
    {"read_only_descriptor", [] { return test::open_or_throw("/dev/null", O_RDONLY); }, EBADF},
    {"full_device", [] { return test::open_or_throw("/dev/full", O_WRONLY); }, ENOSPC},
    {"pipe_without_reader", [] { return std::move(test::make_pipe().write); }, EPIPE},
    {"full_nonblocking_pipe",
     [] {
       static test::pipe_ends p;  // its reader stays, so the pipe is full, not broken
       p = test::make_pipe(O_NONBLOCK);
       test::fill(p.write.get());
       return std::move(p.write);
     },
     EAGAIN},
};

class refused : public testing::TestWithParam<refusal> {};

TEST_P(refused, write_returns_at_once_with_the_kernels_error) {
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
  const fd f = GetParam().open();

  const auto w = runtime::write_all(f.get(), test::placeholder.data(), test::placeholder.size());

  EXPECT_EQ(w.count, 0u);
  EXPECT_EQ(w.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(descriptors, refused, testing::ValuesIn(refusals),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
