// history-timing: what the programming history costs, with a history of many attempts.
//
//   history-timing NIMBREL_K5 [ROWS [RUNS]]      (defaults: 100000 rows, 21 runs)
//
// Fills a history in a temporary folder with ROWS finished attempts, then takes the medians of RUNS
// runs each of:
//   - recording one attempt as `program` does: what the attempt waits for at its start (nothing: the
//     row is written beside it), and all of it: open the history, check it, write the row, complete it;
//   - SQLite's quick check of the history, which every recording makes before its first write;
//   - the process `NIMBREL_K5 history --limit 20` beside `NIMBREL_K5 encode --callsign TEST`, run
//     alternately so that a change of machine load hits both alike, from spawn to end;
//   - the process `NIMBREL_K5 history --sonde K5-0042` (one sonde's 20 attempts, spread over the whole
//     history) beside `NIMBREL_K5 history --limit 20`, alternately, from spawn to end;
//   - the history window: from show() (which reads the history afresh) to the list's first paint;
//   - `NIMBREL_K5 history --json` beside `NIMBREL_K5 history --csv` over the whole history, alternately,
//     their output thrown away: the time from spawn to end and the peak resident memory (VmHWM).

#include "HistoryRecorder.h"
#include "HistoryListModel.h"
#include "HistoryWindow.h"
#include "Sqlite.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTableView>
#include <QTemporaryDir>

#include <csignal>
#include <string>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

double Ms(TClock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

struct TFigures {
    double Median = 0, Low = 0, High = 0;
};

TFigures Figures(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples.front(), samples.back()};
}

void Print(const char* what, const TFigures& f)
{
    std::printf("%-40s median %8.2f ms  (%.2f to %.2f)\n", what, f.Median, f.Low, f.High);
}

// `rows` finished attempts, as programmers write them: the table set up by the library, the rows
// added in one transaction; the sondes K5-0000 to K5-4999 in turn, 20 attempts each in 100,000.
void Fill(const std::string& path, int rows)
{
    THistoryWriter(path).End(0, "success", "", {});
    TSqliteDatabase database(path, TSqliteDatabase::TAccess::ReadWrite);
    TSqliteStatement insert(database, R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
        INSERT INTO attempts (started, ended, program, version, port, device, result, message, mode, callsign,
                              identifier, setup, configuration, profile, sonde)
        SELECT strftime('%Y-%m-%dT%H:%M:%fZ', 'now', '-' || (? - i) || ' minutes'),
               strftime('%Y-%m-%dT%H:%M:%fZ', 'now', '-' || (? - i) || ' minutes', '+9 seconds'),
               'command line', '1.1', 'COM1', '/dev/ttyS0', 'success', '', 'radio', 'DL' || i, NULL,
               '/06643A981962027FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0B020032C71B0075000000010000000100000001000000010000000100000001000000010000000100000001000000010000000100000001000000010000000100000001',
               'K5P:TNNNNNNN', '/home/op/site.k5p', printf('K5-%04d', i % 5000) FROM n)");
    insert.Bind(1, std::int64_t{rows});
    insert.Bind(2, std::int64_t{rows});
    insert.Bind(3, std::int64_t{rows});
    database.Execute("BEGIN");
    insert.Step();
    database.Execute("COMMIT");
}

double RunProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    const auto start = TClock::now();
    process.start(program, arguments);
    process.waitForFinished(60000);
    const auto end = TClock::now();
    if (process.exitCode() != 0)
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(arguments.join(' ')), process.readAllStandardError().constData());
    return Ms(end - start);
}

struct TChildRun {
    double Ms = 0;
    double PeakMiB = 0;
};

// The peak resident memory of the process `pid` so far (VmHWM), in MiB.
double PeakMiB(pid_t pid)
{
    std::FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    char line[256];
    double kib = 0;
    while (status != nullptr && std::fgets(line, sizeof line, status) != nullptr)
        if (std::sscanf(line, "VmHWM: %lf kB", &kib) == 1)
            break;
    if (status != nullptr)
        std::fclose(status);
    return kib / 1024.0;
}

// `program` with `arguments`, its standard output thrown away: the time from spawn to end and its peak
// resident memory. The peak is read from the program's own memory just before it ends (traced to stop
// there): the rusage of a child counts the memory of the process it was forked from, this one's.
TChildRun RunMeasured(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const auto start = TClock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, STDOUT_FILENO) < 0 || ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(127);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    TChildRun run;
    int status = 0;
    waitpid(child, &status, 0);  // stopped at its exec
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT);
    ptrace(PTRACE_CONT, child, nullptr, nullptr);
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        int signal = WSTOPSIG(status);
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            run.PeakMiB = PeakMiB(child);
            signal = 0;
        }
        ptrace(PTRACE_CONT, child, nullptr, signal);
    }
    run.Ms = Ms(TClock::now() - start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "%s failed (status %d)\n", program.c_str(), status);
    return run;
}

// Notes the first paint of the list's viewport.
class TPaintWatch : public QObject {
public:
    bool Painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            Painted = true;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: history-timing NIMBREL_K5 [ROWS [RUNS]]\n");
        return 64;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString cli = QString::fromLocal8Bit(argv[1]);
    const int rows = argc > 2 ? std::atoi(argv[2]) : 100000;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;

    QTemporaryDir folder;
    const std::string path = folder.filePath("history.sqlite").toStdString();
    qputenv("NIMBREL_K5_HISTORY", QByteArray::fromStdString(path));
    const auto filling = TClock::now();
    Fill(path, rows);
    std::printf("history of %d attempts written in %.0f ms\n", rows, Ms(TClock::now() - filling));

    std::vector<double> starting, recording, checking;
    const THistoryAttempt attempt{"command line", "1.1", "COM1", "/dev/ttyS0", "radio", "TEST", std::nullopt,
                                  std::string(177, '0'), "K5P:TNNNNNNN", std::nullopt, {}};
    for (int i = 0; i < runs; ++i) {
        const auto start = TClock::now();
        THistoryRecorder record(path, attempt);
        starting.push_back(Ms(TClock::now() - start));
        record.End(prSuccess, "", {});
        recording.push_back(Ms(TClock::now() - start));
        if (const std::string failure = record.TakeFailure(); !failure.empty())
            std::fprintf(stderr, "%s\n", failure.c_str());
        TSqliteDatabase database(path, TSqliteDatabase::TAccess::ReadOnly);
        const auto check = TClock::now();
        database.Integer("PRAGMA quick_check(1)");
        checking.push_back(Ms(TClock::now() - check));
    }
    Print("the attempt's wait for its recorder", Figures(starting));
    Print("recording one attempt, beside it", Figures(recording));
    Print("of which the quick check", Figures(checking));

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::vector<double> history, encode;
    RunProcess(cli, {"history", "--limit", "20"}, environment);  // fills the file cache
    RunProcess(cli, {"encode", "--callsign", "TEST"}, environment);
    for (int i = 0; i < runs; ++i) {
        history.push_back(RunProcess(cli, {"history", "--limit", "20"}, environment));
        encode.push_back(RunProcess(cli, {"encode", "--callsign", "TEST"}, environment));
    }
    const TFigures historyFigures = Figures(history), encodeFigures = Figures(encode);
    Print("nimbrel-k5 history --limit 20", historyFigures);
    Print("nimbrel-k5 encode --callsign TEST", encodeFigures);
    std::printf("%-40s %.2f\n", "ratio of the medians", historyFigures.Median / encodeFigures.Median);

    std::vector<double> ofSonde, newest;
    for (int i = 0; i < runs; ++i) {
        ofSonde.push_back(RunProcess(cli, {"history", "--sonde", "K5-0042"}, environment));
        newest.push_back(RunProcess(cli, {"history", "--limit", "20"}, environment));
    }
    const TFigures sondeFigures = Figures(ofSonde), newestFigures = Figures(newest);
    Print("nimbrel-k5 history --sonde K5-0042", sondeFigures);
    Print("nimbrel-k5 history --limit 20", newestFigures);
    std::printf("%-40s %.2f\n", "ratio of the medians", sondeFigures.Median / newestFigures.Median);

    THistoryWindow window;
    TPaintWatch watch;
    window.HistoryList->viewport()->installEventFilter(&watch);
    std::vector<double> shown;
    for (int i = 0; i < runs; ++i) {
        watch.Painted = false;
        const auto start = TClock::now();
        window.show();
        while (!watch.Painted)
            QCoreApplication::processEvents();
        shown.push_back(Ms(TClock::now() - start));
        window.hide();
        QCoreApplication::processEvents();
    }
    Print("history window shown and painted", Figures(shown));
    std::printf("%-40s %d\n", "rows in the window's list", window.Model->rowCount());

    // Each run reads the whole history, so fewer runs do.
    const int wholeRuns = std::max(1, runs / 4);
    std::vector<double> jsonMs, csvMs, jsonMiB, csvMiB;
    for (int i = 0; i < wholeRuns; ++i) {
        const TChildRun json = RunMeasured(cli.toStdString(), {"history", "--json"});
        const TChildRun csv = RunMeasured(cli.toStdString(), {"history", "--csv"});
        jsonMs.push_back(json.Ms);
        csvMs.push_back(csv.Ms);
        jsonMiB.push_back(json.PeakMiB);
        csvMiB.push_back(csv.PeakMiB);
    }
    const TFigures jsonFigures = Figures(jsonMs), csvFigures = Figures(csvMs);
    Print("nimbrel-k5 history --json (whole)", jsonFigures);
    Print("nimbrel-k5 history --csv (whole)", csvFigures);
    const double jsonPeak = Figures(jsonMiB).Median, csvPeak = Figures(csvMiB).Median;
    std::printf("%-40s %.1f MiB and %.1f MiB\n", "peak memory, --json and --csv", jsonPeak, csvPeak);
    std::printf("%-40s time %.2f, memory %.2f\n", "--json over --csv", jsonFigures.Median / csvFigures.Median,
                jsonPeak / csvPeak);
    return 0;
}
