// Times a whole run of a program, posix_spawn to waitpid with its output to /dev/null, for
// the command, a floor with no C library and /bin/true, and reports each against the floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// The resident memory of one run, read from its page tables at the moment it exits: for
// programs that never give memory back, their peak. (wait4's ru_maxrss would count the
// memory of the process that exec replaced as well.)
double exit_rss_kib(const char* path) {
  char* argv[] = {const_cast<char*>(path), nullptr};
  char* envp[] = {nullptr};
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::execve(path, argv, envp);
    ::_exit(127);
  }
  int status;
  ::waitpid(pid, &status, 0);  // stopped after exec
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT);
  ::ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  ::waitpid(pid, &status, 0);  // stopped at exit, its memory still there
  double kib = 0;
  std::ifstream proc("/proc/" + std::to_string(pid) + "/smaps_rollup");
  for (std::string key; proc >> key;) {
    if (key == "Rss:") {
      proc >> kib;
      break;
    }
  }
  ::ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  ::waitpid(pid, &status, 0);
  return kib;
}

void spawn(benchmark::State& state, const char* path) {
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, null, 1);
  char* argv[] = {const_cast<char*>(path), nullptr};
  char* envp[] = {nullptr};
  // Each pass of the loop is one timed run; its variable is there to be ignored.
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    pid_t pid;
    if (::posix_spawn(&pid, path, &actions, nullptr, argv, envp) != 0) {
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
  // Where the kernel places the stack moves it across page boundaries from run to run.
  std::vector<double> rss;
  rss.reserve(11);
  for (int i = 0; i < 11; ++i) rss.push_back(exit_rss_kib(path));
  std::nth_element(rss.begin(), rss.begin() + 5, rss.end());
  state.counters["peak_rss_KiB"] = rss[5];
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(null);
}

BENCHMARK_CAPTURE(spawn, floor, FLOOR_PATH)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(spawn, quorvane, QUORVANE_PATH)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(spawn, true, "/bin/true")->UseRealTime()->Unit(benchmark::kMicrosecond);

// The console report, then each program's median time per run and peak resident memory
// against the floor's.
class against_floor : public benchmark::ConsoleReporter {
 public:
  against_floor() : ConsoleReporter(::isatty(1) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name != "median") continue;
      auto rss = run.counters.find("peak_rss_KiB");
      std::string name = run.run_name.function_name;
      medians_[name.substr(name.find('/') + 1)] = {
          run.GetAdjustedRealTime(), rss == run.counters.end() ? 0.0 : rss->second.value};
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto floor = medians_.find("floor");
    if (floor == medians_.end()) return;
    std::printf("\n%-16s %14s %10s %14s %10s\n", "program", "median us/run", "vs floor",
                "peak RSS KiB", "vs floor");
    for (const auto& [name, m] : medians_) {
      std::printf("%-16s %14.1f %9.2fx %14.0f %9.2fx\n", name.c_str(), m.time,
                  m.time / floor->second.time, m.rss, m.rss / floor->second.rss);
    }
  }

 private:
  struct median {
    double time, rss;
  };
  std::map<std::string, median> medians_;
};

}  // namespace

// Unless told otherwise: many short repetitions in random order, so that the programs
// are timed side by side through the same noise, and medians rather than means.
int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=30";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char aggregates[] = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  against_floor reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
