// window-startup: how long the desktop program takes from process start to its main window shown,
// and its resident memory then, beside a bare Qt Widgets window of the same size started the same
// way.
//
//   window-startup PROGRAMMER_CHILD BARE_CHILD [RUNS]
//
// Each run spawns a child, takes the time from just before the spawn to the child's line "shown
// RSS_KB", and waits for it to end. The two children alternate so that a change of machine load
// hits both alike. Prints the median and the range of each, and their ratios.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct TSample {
    double Ms = 0;
    long RssKb = 0;
};

bool RunOnce(const char* program, TSample& sample)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    const auto shown = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);

    sample.Ms = std::chrono::duration<double, std::milli>(shown - start).count();
    return std::sscanf(line.c_str(), "shown %ld", &sample.RssKb) == 1 && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct TSummary {
    double MedianMs, MinMs, MaxMs;
    long MedianRssKb;
};

TSummary Summarise(const std::vector<TSample>& samples)
{
    std::vector<double> ms;
    std::vector<long> rss;
    for (const TSample& s : samples) {
        ms.push_back(s.Ms);
        rss.push_back(s.RssKb);
    }
    return {Median(ms), *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
            Median(rss)};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: window-startup PROGRAMMER_CHILD BARE_CHILD [RUNS]\n");
        return 64;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    std::vector<TSample> programmer, bare;
    // One run of each first, not counted: it fills the file cache for both alike.
    TSample warmUp;
    if (!RunOnce(argv[1], warmUp) || !RunOnce(argv[2], warmUp)) {
        std::fprintf(stderr, "window-startup: a child did not report its window\n");
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        TSample a, b;
        if (!RunOnce(argv[1], a) || !RunOnce(argv[2], b)) {
            std::fprintf(stderr, "window-startup: a child did not report its window\n");
            return 1;
        }
        programmer.push_back(a);
        bare.push_back(b);
    }
    const TSummary p = Summarise(programmer), b = Summarise(bare);
    std::printf("%-12s %10s %18s %10s\n", "window", "median ms", "range ms", "RSS kB");
    std::printf("%-12s %10.1f %8.1f - %7.1f %10ld\n", "programmer", p.MedianMs, p.MinMs, p.MaxMs, p.MedianRssKb);
    std::printf("%-12s %10.1f %8.1f - %7.1f %10ld\n", "bare", b.MedianMs, b.MinMs, b.MaxMs, b.MedianRssKb);
    std::printf("ratio: time %.2f, memory %.2f (%d runs each)\n", p.MedianMs / b.MedianMs,
                static_cast<double>(p.MedianRssKb) / static_cast<double>(b.MedianRssKb), runs);
    return 0;
}
