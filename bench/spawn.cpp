// Times a whole run of a program, posix_spawn to waitpid with its output to /dev/null, for
// the command, a floor with no C library and what a user would run in its place, and
// reports each against the floor, with its system calls and peak resident memory. Those
// others are looked for where Debian puts them; --true=, --echo=, --busybox= and --dash=
// PATH point one elsewhere, and one absent is left out, saying why.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view line = "Hello, world! This is a placeholder.\n";

// One program timed: its name in the reports, the flag that points it elsewhere (none for
// the floor and the command), how it is started, and what it must write.
struct program {
  std::string name;
  std::string flag;
  std::string path;
  std::vector<std::string> args;  // after argv[0], which is the path
  bool writes_line;
  double syscalls = 0, peak_kib = 0;

  [[nodiscard]] std::vector<char*> argv() const {
    std::vector<char*> v{const_cast<char*>(path.c_str())};
    for (const std::string& arg : args) v.push_back(const_cast<char*>(arg.c_str()));
    v.push_back(nullptr);
    return v;
  }
};

char* no_environment[] = {nullptr};

// Runs it once with its output to a pipe: why it cannot stand beside the command, or "".
std::string misbehaves(const program& p) {
  if (p.path.empty()) return "no path given";
  if (::access(p.path.c_str(), X_OK) != 0) return std::strerror(errno);
  std::array<int, 2> out{};
  if (::pipe2(out.data(), O_CLOEXEC) != 0) return std::strerror(errno);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  pid_t pid = 0;
  std::vector<char*> argv = p.argv();
  const int failed =
      ::posix_spawn(&pid, p.path.c_str(), &actions, nullptr, argv.data(), no_environment);
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string written;
  std::array<char, 256> buffer{};
  for (ssize_t n; !failed && (n = ::read(out[0], buffer.data(), buffer.size())) > 0;) {
    written.append(buffer.data(), static_cast<size_t>(n));
  }
  ::close(out[0]);
  if (failed) return std::strerror(failed);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  if (WEXITSTATUS(status) != 0) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (written != (p.writes_line ? line : std::string_view())) {
    return "wrote " + std::to_string(written.size()) + " bytes, not " +
           (p.writes_line ? "the line" : "nothing");
  }
  return "";
}

// One run traced from its exec to its exit: the system calls it made, execve counted, and
// its peak resident memory (VmHWM, of the image exec made, not of the process it replaced as
// wait4's ru_maxrss would count).
std::pair<double, double> trace(const program& p) {
  std::vector<char*> argv = p.argv();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::execve(p.path.c_str(), argv.data(), no_environment);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);  // stopped after exec
  if (!WIFSTOPPED(status)) return {0, 0};
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
           PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
  double calls = 1, kib = 0;
  bool entering = true;
  int signal = 0;
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, signal);
    signal = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) break;
    if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
      if (entering) ++calls;
      entering = !entering;
    } else if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      std::ifstream proc("/proc/" + std::to_string(pid) + "/status");
      for (std::string key; proc >> key;) {
        if (key == "VmHWM:") {
          proc >> kib;
          break;
        }
      }
    } else {
      signal = WSTOPSIG(status);  // the program's own, delivered as it would be
    }
  }
  return {calls, kib};
}

// Why no process can be traced here, or "": a child asks to be, and exits with the error
// number it met. A kernel may forbid it (a container's seccomp profile, Yama), and qemu-user,
// which runs each process of a foreign architecture's machine, does not emulate ptrace.
std::string untraceable() {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::_exit(::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 ? 0 : errno);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return std::strerror(errno);
  if (!WIFEXITED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return WEXITSTATUS(status) == 0 ? "" : std::strerror(WEXITSTATUS(status));
}

// The median of a few traced runs: where the kernel places the stack moves it across page
// boundaries from run to run.
void measure(program& p) {
  std::vector<double> calls, kib;
  for (int i = 0; i < 11; ++i) {
    auto [c, k] = trace(p);
    calls.push_back(c);
    kib.push_back(k);
  }
  std::nth_element(calls.begin(), calls.begin() + 5, calls.end());
  std::nth_element(kib.begin(), kib.begin() + 5, kib.end());
  p.syscalls = calls[5];
  p.peak_kib = kib[5];
}

void spawn(benchmark::State& state, const program& p) {
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, null, 1);
  std::vector<char*> argv = p.argv();
  // Each pass of the loop is one timed run; its variable is there to be ignored.
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    pid_t pid;
    if (::posix_spawn(&pid, p.path.c_str(), &actions, nullptr, argv.data(), no_environment) != 0) {
      state.SkipWithError("posix_spawn failed");
      break;
    }
    int status;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not exit with status 0");
      break;
    }
  }
  state.counters["syscalls"] = p.syscalls;
  state.counters["peak_rss_KiB"] = p.peak_kib;
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(null);
}

// The console report, then each program's median time per run against the floor's, its
// system calls and peak resident memory, in the order the programs are listed: "-" for what
// was not measured (no floor, or no tracing here), which the lines under the table explain.
class against_floor : public benchmark::ConsoleReporter {
 public:
  against_floor(const std::vector<program>& timed, const std::vector<std::string>& left_out,
                bool traced)
      : ConsoleReporter(::isatty(1) ? OO_ColorTabular : OO_Tabular),
        timed_(timed),
        left_out_(left_out),
        traced_(traced) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // One repetition alone has no aggregates: its time is the median.
      if (run.aggregate_name == "median" ||
          (run.run_type == Run::RT_Iteration && run.repetitions <= 1)) {
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }

  // As a Markdown table, so that it can go into the README as it is.
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto floor = medians_.find("floor");
    if (!medians_.empty()) {
      std::printf(
          "\n| program | median per run | vs floor | system calls | peak resident memory |\n"
          "|---|---|---|---|---|\n");
      for (const program& p : timed_) {
        const auto median = medians_.find(p.name);
        if (median == medians_.end()) continue;
        const std::string ratio =
            floor == medians_.end() ? "-" : format("%.2fx", median->second / floor->second);
        const std::string calls = traced_ ? format("%.0f", p.syscalls) : "-";
        const std::string memory = traced_ ? format("%.0f KiB", p.peak_kib) : "-";
        std::printf("| %s | %.1f µs | %s | %s | %s |\n", p.name.c_str(), median->second,
                    ratio.c_str(), calls.c_str(), memory.c_str());
      }
    }
    for (const std::string& message : left_out_) std::printf("%s\n", message.c_str());
  }

 private:
  static std::string format(const char* how, double value) {
    std::array<char, 32> text{};
    // Every figure here fits, with room to spare; a longer one would only be cut short.
    static_cast<void>(std::snprintf(text.data(), text.size(), how, value));
    return text.data();
  }

  const std::vector<program>& timed_;
  const std::vector<std::string>& left_out_;
  bool traced_;
  std::map<std::string, double> medians_;
};

// --FLAG=PATH points every program of that flag at PATH; taken out of the arguments.
void take_paths(std::vector<char*>& args, std::vector<program>& programs) {
  for (auto arg = args.begin() + 1; arg != args.end();) {
    const std::string_view given(*arg);
    const auto equals = given.find('=');
    bool taken = false;
    for (program& p : programs) {
      if (!p.flag.empty() && equals != std::string_view::npos &&
          given.substr(0, equals) == "--" + p.flag) {
        p.path = given.substr(equals + 1);
        taken = true;
      }
    }
    arg = taken ? args.erase(arg) : arg + 1;
  }
}

}  // namespace

// Unless told otherwise: many short repetitions in random order, so that the programs
// are timed side by side through the same noise, and medians rather than means; every
// repetition kept for a file report (--benchmark_out), only the aggregates shown.
int main(int argc, char** argv) {
  const std::string line_arg(line.substr(0, line.size() - 1));
  std::vector<program> programs = {
      {"floor", "", FLOOR_PATH, {}, true},
      {"quorvane", "", QUORVANE_PATH, {}, true},
      {"true", "true", "/bin/true", {}, false},
      {"echo LINE", "echo", "/usr/bin/echo", {line_arg}, true},
      {"busybox true", "busybox", "/bin/busybox", {"true"}, false},
      {"busybox echo LINE", "busybox", "/bin/busybox", {"echo", line_arg}, true},
      {"dash -c :", "dash", "/bin/dash", {"-c", ":"}, false},
  };
  std::vector<char*> args(argv, argv + argc);
  take_paths(args, programs);

  std::string command = argv[0];
  for (int i = 1; i < argc; ++i) command += std::string(" ") + argv[i];
  benchmark::AddCustomContext("command", command);
  utsname system{};
  if (::uname(&system) == 0) {
    benchmark::AddCustomContext("kernel", std::string(system.sysname) + " " + system.release);
  }

  // The floor (where this architecture has one) and the command must run; any other program
  // that is absent or does not do its part is left out, and says why.
  std::vector<program> timed;
  std::vector<std::string> left_out;
  const std::string no_tracing = untraceable();
  if (!no_tracing.empty()) {
    const std::string message =
        "system calls and memory not counted: no process can be traced here (" + no_tracing + ")";
    std::cerr << message << "\n";
    left_out.push_back(message);
  }
  for (program& p : programs) {
    if (p.name == "floor" && p.path.empty()) {
      const std::string message = "left out \"floor\" (): " FLOOR_ABSENT;
      std::cerr << message << "\n";
      left_out.push_back(message);
      continue;
    }
    const std::string why = misbehaves(p);
    if (why.empty()) {
      if (no_tracing.empty()) measure(p);
      benchmark::AddCustomContext("program: " + p.name, p.path);
      timed.push_back(p);
      continue;
    }
    const std::string message = "\"" + p.name + "\" (" + p.path + "): " + why;
    if (p.flag.empty()) {
      std::cerr << "cannot time " << message << "\n";
      return 1;
    }
    std::cerr << "left out " << message << "\n";
    left_out.push_back("left out " + message);
  }
  std::string names;
  for (const program& p : timed) {
    names += (names.empty() ? "" : ", ") + p.name;
    benchmark::RegisterBenchmark(p.name.c_str(), spawn, p)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
  }

  benchmark::AddCustomContext("programs", names);

  char repetitions[] = "--benchmark_repetitions=30";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char aggregates[] = "--benchmark_display_aggregates_only=true";
  args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  against_floor reporter(timed, left_out, no_tracing.empty());
  try {
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } catch (const std::exception& e) {
    // The library describes the machine from /proc/cpuinfo before it times anything, and its
    // reader for s390x throws on lines of another machine's file (under qemu-user, the
    // host's): then nothing can be timed here, which the tests take for a skip (77).
    std::cerr << "Google Benchmark cannot run on this machine: " << e.what() << "\n";
    return 77;
  }
  benchmark::Shutdown();
  return 0;
}
