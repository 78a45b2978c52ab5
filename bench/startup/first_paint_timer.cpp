// Times programs from the moment they are started to their first painted frame, and measures
// their peak memory up to then. Each program runs with the first_paint probe loaded (see
// first_paint_probe.cpp), which reports the frame and ends the process; the programs take turns,
// so a drift of the machine touches them alike, and one round first warms the caches.
// The platform is whatever QT_QPA_PLATFORM (and DISPLAY) say.
// Usage: first_paint_timer <rounds> <program>...
// Prints one tab-separated line per program: name, runs, median, fastest and slowest time to the
// first frame in milliseconds, the median processor time (user and system) the program spent up
// to then in milliseconds, and the median peak resident set size in KiB. Processor time leaves
// out what the program waits for, such as the X server.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kReportDescriptor = 3;
constexpr int kPatienceMilliseconds = 30000;

struct Run {
    double firstPaintMilliseconds = 0;
    double processorMilliseconds = 0;
    long peakRssKib = 0;
};

double milliseconds(const timeval& span) {
    return static_cast<double>(span.tv_sec) * 1e3 + static_cast<double>(span.tv_usec) / 1e3;
}

// The probe's clock.
long long monotonicNanoseconds() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A pipe's ends, closed when they go out of scope.
class Pipe {
  public:
    Pipe() {
        if (pipe2(ends_, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
    }
    ~Pipe() {
        closeWriting();
        close(ends_[0]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int reading() const { return ends_[0]; }
    int writing() const { return ends_[1]; }
    void closeWriting() {
        if (ends_[1] >= 0) {
            close(ends_[1]);
            ends_[1] = -1;
        }
    }

  private:
    int ends_[2] = {-1, -1};
};

// Everything the child writes to the report descriptor until it ends, or nullopt when it does
// not end within the patience.
std::optional<std::string> readReport(int descriptor) {
    std::string report;
    char buffer[256];
    for (;;) {
        pollfd watched{descriptor, POLLIN, 0};
        if (poll(&watched, 1, kPatienceMilliseconds) <= 0) {
            return std::nullopt;
        }
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got <= 0) {
            return report;
        }
        report.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<long long> reportedNanoseconds(std::string_view report) {
    constexpr std::string_view kKey = "first_paint_ns ";
    if (!report.starts_with(kKey)) {
        return std::nullopt;
    }
    report.remove_prefix(kKey.size());
    long long nanoseconds = 0;
    const auto [end, error] =
        std::from_chars(report.data(), report.data() + report.size(), nanoseconds);
    if (error != std::errc() || end == report.data()) {
        return std::nullopt;
    }
    return nanoseconds;
}

Run timeOnce(const std::string& program) {
    Pipe report;
    char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    const long long started = monotonicNanoseconds();
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (child == 0) {
        // Only calls that are safe between fork and exec. dup2 leaves the copy open across exec;
        // a pipe end that already has the number keeps its close-on-exec flag, so clear it.
        const bool reported = report.writing() == kReportDescriptor
                                  ? fcntl(kReportDescriptor, F_SETFD, 0) == 0
                                  : dup2(report.writing(), kReportDescriptor) >= 0;
        if (!reported) {
            _exit(126);
        }
        execv(program.c_str(), arguments);
        _exit(127);
    }
    report.closeWriting();
    const std::optional<std::string> text = readReport(report.reading());
    if (!text) {
        kill(child, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        throw std::runtime_error("cannot wait for " + program);
    }
    const std::optional<long long> painted = text ? reportedNanoseconds(*text) : std::nullopt;
    if (!painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program + " ended without reporting its first frame");
    }
    return {static_cast<double>(*painted - started) / 1e6,
            milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), usage.ru_maxrss};
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void loadTheProbe() {
    const std::string pluginDirectory = FIRST_PAINT_PLUGIN_DIR;
    const char* existing = std::getenv("QT_PLUGIN_PATH");
    const std::string path = existing != nullptr && *existing != '\0'
                                 ? pluginDirectory + ":" + existing
                                 : pluginDirectory;
    setenv("QT_PLUGIN_PATH", path.c_str(), 1);
    setenv("QT_QPA_GENERIC_PLUGINS", "first_paint", 1);
    setenv("FIRST_PAINT_REPORT_FD", std::to_string(kReportDescriptor).c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 0;
    if (argc < 3 ||
        std::from_chars(argv[1], argv[1] + std::char_traits<char>::length(argv[1]), rounds).ec !=
            std::errc() ||
        rounds < 1) {
        std::cerr << "usage: " << argv[0] << " <rounds> <program>...\n";
        return 2;
    }
    const std::vector<std::string> programs(argv + 2, argv + argc);
    loadTheProbe();
    try {
        std::vector<std::vector<Run>> runs(programs.size());
        for (int round = 0; round <= rounds; ++round) {
            for (std::size_t p = 0; p < programs.size(); ++p) {
                const Run run = timeOnce(programs[p]);
                if (round > 0) {
                    runs[p].push_back(run);
                }
            }
        }
        for (std::size_t p = 0; p < programs.size(); ++p) {
            std::vector<double> times;
            std::vector<double> processorTimes;
            std::vector<long> peaks;
            for (const Run& run : runs[p]) {
                times.push_back(run.firstPaintMilliseconds);
                processorTimes.push_back(run.processorMilliseconds);
                peaks.push_back(run.peakRssKib);
            }
            const auto [fastest, slowest] = std::minmax_element(times.begin(), times.end());
            std::printf("%s\t%zu\t%.2f\t%.2f\t%.2f\t%.2f\t%ld\n",
                        std::filesystem::path(programs[p]).filename().c_str(), times.size(),
                        median(times), *fastest, *slowest, median(processorTimes), median(peaks));
        }
    } catch (const std::exception& error) {
        std::cerr << "first_paint_timer: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
