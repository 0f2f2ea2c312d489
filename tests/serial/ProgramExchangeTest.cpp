// The programming exchange: its tick-by-tick protocol, each result, and the echo rules.

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include "ExchangeTrace.h"
#include "FarEnd.h"
#include "ProgramExchange.h"
#include "Progress.h"

namespace {

// The sonde's echo of the example setup string: "$", two digits, one more byte per group; two closing.
std::string Echo(const std::string& setup = ReferenceSetup, char fourth = ' ')
{
    // The setup string has 177 characters. The first is not echoed and the other 176 make 88
    // pairs, so the echo is 88 * 4 = 352 bytes plus the two closing ones, 354 in all. The counts
    // and offsets in the tests below come from this sum.
    std::string echo;
    for (std::size_t i = 1; i + 1 < setup.size(); i += 2)
        echo += std::string("$") + setup[i] + setup[i + 1] + fourth;
    return echo + "\r\n";
}

bool Check(const std::string& received)
{
    // The whole string counts as read, so the tests that use this helper are about the bytes
    // alone. The count has its own test further down.
    const TSerialBuffer buffer(received.begin(), received.end());
    return TProgramExchange::CheckEcho(buffer, static_cast<int>(buffer.size()), ReferenceSetup);
}

// An attempt driven tick by tick, with what it reported.
struct TRecordedAttempt {
    // The lambdas below keep `this`, so an attempt must stay where it was built. The exchange is a
    // QObject and cannot be copied, which rules out copying the attempt as well.
    TProgramExchange Exchange;
    std::vector<QString> Actions;
    std::vector<int> Progress;
    // A vector and not a single value, so that the tests can tell one report of the result from
    // two or from none.
    std::vector<TProgramResult> Results;

    TRecordedAttempt()
    {
        QObject::connect(&Exchange, &TProgramExchange::ActionChanged, [this](const QString& text) {
            Actions.push_back(text);
        });
        QObject::connect(&Exchange, &TProgramExchange::ProgressChanged, [this](int percent) {
            Progress.push_back(percent);
        });
        QObject::connect(&Exchange, &TProgramExchange::Finished, [this](TProgramResult result) {
            Results.push_back(result);
        });
    }

    // Ticks until the attempt finishes, at most `limit` ticks; answers the number of ticks.
    int TickToEnd(int limit = 1000)
    {
        int ticks = 0;
        // Any result already stored ends the loop before the first tick, so an attempt used again
        // must have Results cleared first. The limit keeps an exchange that never finishes from
        // hanging the test; the tick count or the result then fails.
        while (Results.empty() && ticks < limit) {
            Exchange.Tick();
            ++ticks;
        }
        return ticks;
    }
};

TSerialPort& PortOn(TSerialPort& port, const TFarEnd& farEnd)
{
    // The port is only set up, not opened, because the exchange opens it itself at its first tick
    // and fails on a port that is already open. The same port is returned so that the call can
    // stand inside Start or Run.
    port.SetBaudRate(TProgramExchange::SondeBaudRate);
    port.SetPort(QString::fromStdString(farEnd.DevicePath()));
    return port;
}

}  // namespace

// The whole attempt takes 429 ticks: one to open, 177 to send one character each, one to turn to
// waiting, and 250 of waiting. Other tests drive the exchange 179 ticks to reach the start of the
// wait, so a change in this table moves them too.
TEST(ProgramExchange, FollowsTheTickTable)
{
    TFarEnd farEnd;
    TSerialPort port;
    TRecordedAttempt attempt;
    attempt.Exchange.Start(ReferenceSetup, PortOn(port, farEnd));
    // Start reports progress 0 by itself, before any tick; the port is opened only by the tick
    // that follows.
    EXPECT_EQ(attempt.Progress, std::vector<int>{0});
    EXPECT_EQ(attempt.Exchange.State(), esOpening);

    attempt.Exchange.Tick();  // tick 1
    EXPECT_EQ(attempt.Actions, std::vector<QString>{"Sending configuration"});
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(attempt.Exchange.State(), esSending);
    EXPECT_EQ(farEnd.Receive(1, std::chrono::milliseconds(20)), "") << "nothing is sent at the open";

    for (int position = 1; position <= 177; ++position) {  // ticks 2 to 178
        attempt.Exchange.Tick();
        // Reading at the far end after each tick shows that exactly this character went with it.
        // Tick 2 sends position 1, which is index 0 of the string.
        ASSERT_EQ(farEnd.Receive(1), ReferenceSetup.substr(position - 1, 1)) << "tick " << position + 1;
        ASSERT_EQ(attempt.Progress.back(), ProgressPercent(position, 177));
    }
    EXPECT_EQ(attempt.Progress.back(), 100);

    attempt.Exchange.Tick();  // tick 179
    EXPECT_EQ(attempt.Actions.back(), "Waiting for response");
    // Progress starts again from 0 for the wait, so a full attempt runs up to 100 twice.
    EXPECT_EQ(attempt.Progress.back(), 0);
    EXPECT_EQ(attempt.Exchange.State(), esWaiting);

    // The complete echo is there from the start of the wait, yet no result may come before the
    // wait's last tick. A good echo does not shorten the wait.
    farEnd.Send(Echo());
    for (int wait = 1; wait < 250; ++wait)  // ticks 180 to 428
        attempt.Exchange.Tick();
    EXPECT_TRUE(attempt.Results.empty());
    // 249 of 250 is 99.6, which rounds to 100, so progress shows 100 one tick before the end. Only
    // the result tells that the attempt is over.
    EXPECT_EQ(attempt.Progress.back(), ProgressPercent(249, 250));

    attempt.Exchange.Tick();  // tick 429
    EXPECT_EQ(attempt.Results, std::vector<TProgramResult>{prSuccess});
    EXPECT_EQ(attempt.Progress.back(), 100);
    EXPECT_EQ(attempt.Actions.size(), 2u);
    // One report from Start, one per character, one for the reset to 0 and one per tick of the
    // wait: 429 in all. A repeated percentage is reported again and not dropped.
    EXPECT_EQ(attempt.Progress.size(), 1u + 177u + 1u + 250u);
    EXPECT_FALSE(attempt.Exchange.IsRunning());
    EXPECT_TRUE(port.IsOpen()) << "the exchange never closes the port";
    EXPECT_EQ(farEnd.Receive(1, std::chrono::milliseconds(50)), "") << "nothing but the setup string";
}

TEST(ProgramExchange, EndsInTheResultOfWhatTheFarEndDoes)
{
    struct Case {
        const char* Name;
        std::string Answer;
        TProgramResult Result;
    };
    std::string lowercase = Echo();
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold.
    for (char& c : lowercase)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The first dollar decides where the echo starts. Junk without one is skipped, while a stray
    // dollar shifts every group by a byte and spoils the match. The two long cases mark the limit
    // of the read: 146 + 354 = 500 bytes still fit, and one more byte of junk pushes the last
    // closing byte out.
    const Case cases[] = {
        {"valid echo", Echo(), prSuccess},
        {"silence", "", prNoResponse},
        {"letters in lower case", lowercase, prInvalidResponse},
        {"a stray dollar first", "$" + Echo(), prInvalidResponse},
        {"without the closing bytes", Echo().substr(0, 352), prInvalidResponse},
        {"junk without a dollar first", "\r\nOK\r\n" + Echo(), prSuccess},
        {"146 bytes of junk, echo ends at byte 500", std::string(146, '.') + Echo(), prSuccess},
        {"147 bytes of junk, echo ends past byte 500", std::string(147, '.') + Echo(), prInvalidResponse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFarEnd farEnd;
        TSerialPort port;
        TRecordedAttempt attempt;
        attempt.Exchange.Start(ReferenceSetup, PortOn(port, farEnd));
        // One tick for the open, 177 for the characters and one to begin the wait; the answer is
        // sent when the next tick is the first of the wait.
        for (int tick = 0; tick < 179; ++tick)
            attempt.Exchange.Tick();
        farEnd.Send(c.Answer);
        // The wait is 250 ticks whatever came back, be it a good echo, a bad one or nothing.
        EXPECT_EQ(attempt.TickToEnd(), 250);
        EXPECT_EQ(attempt.Results, std::vector<TProgramResult>{c.Result});
    }
}

TEST(ProgramExchange, PortThatDoesNotOpenEndsAtTheFirstTick)
{
    TSerialPort missing;
    missing.SetPort("/dev/pts/no-such-port");
    TRecordedAttempt attempt;
    attempt.Exchange.Start(ReferenceSetup, missing);
    EXPECT_EQ(attempt.TickToEnd(), 1);
    // The open, its failure and the result all fall in the first tick, after the action text has
    // been reported, which is why one action is still expected below.
    EXPECT_EQ(attempt.Results, std::vector<TProgramResult>{prOpenFailed});
    EXPECT_EQ(attempt.Actions, std::vector<QString>{"Sending configuration"});
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(attempt.Exchange.IsRunning());
    ASSERT_TRUE(attempt.Exchange.OpenFailure().has_value());
    EXPECT_STREQ(attempt.Exchange.OpenFailure()->what(), "Cannot open port");
    // The system's error number is kept beside the general message, so that a caller can tell a
    // missing device from other reasons.
    EXPECT_EQ(attempt.Exchange.OpenFailure()->SystemError(), ENOENT);

    // A port handed over open fails too, and stays open.
    TFarEnd farEnd;
    TSerialPort open;
    PortOn(open, farEnd).Open();
    TRecordedAttempt second;
    second.Exchange.Start(ReferenceSetup, open);
    EXPECT_EQ(second.TickToEnd(), 1);
    EXPECT_EQ(second.Results, std::vector<TProgramResult>{prOpenFailed});
    EXPECT_TRUE(open.IsOpen());
    EXPECT_EQ(farEnd.Receive(1, std::chrono::milliseconds(20)), "");
}

TEST(ProgramExchange, FarEndHangingUpMidSendEndsTheAttemptAtOnce)
{
    // The cases cover the first character, the second, one in the middle and the last: after 176
    // characters only the 177th is left to fail.
    for (const int sent : {0, 1, 60, 176}) {
        SCOPED_TRACE(sent);
        TFarEnd farEnd;
        TSerialPort port;
        TRecordedAttempt attempt;
        attempt.Exchange.Start(ReferenceSetup, PortOn(port, farEnd));
        for (int tick = 0; tick < 1 + sent; ++tick)
            attempt.Exchange.Tick();
        // One byte more than expected is asked for, so the read waits out its time and would show
        // a character sent too early.
        EXPECT_EQ(farEnd.Receive(sent + 1, std::chrono::milliseconds(100)), ReferenceSetup.substr(0, sent));
        farEnd.HangUp();

        EXPECT_EQ(attempt.TickToEnd(), 1) << "the next character fails";
        EXPECT_EQ(attempt.Results, std::vector<TProgramResult>{prWriteFailed});
        // The position counts the character whose write failed: after 60 characters went out, it
        // stands at 61.
        EXPECT_EQ(attempt.Exchange.SendPosition(), sent + 1) << "no further character is tried";
        // A write to a terminal whose other side has hung up fails with EIO, and the trace keeps
        // that number as the cause.
        EXPECT_EQ(attempt.Exchange.Trace().LineFailure, (TLineFailure{true, EIO})) << "the line went, and why";
        EXPECT_FALSE(attempt.Exchange.IsRunning());
        EXPECT_TRUE(port.IsOpen());
    }
}

// A line that hangs up while the exchange waits for the echo (an adapter pulled) ends the wait at the
// tick that finds it, judged on what came before: the whole echo is a success, less is no response.
TEST(ProgramExchange, FarEndHangingUpDuringTheWaitEndsItAtOnce)
{
    struct Case {
        const char* Name;
        std::string Answer;
        int WaitedBefore;
        TProgramResult Result;
    };
    // A hang-up makes the judgement differ from that of a full wait: half an echo or junk counts
    // here as no response, where the full wait would call it invalid. Only a complete echo gives
    // the same result in both.
    const Case cases[] = {
        {"silent sonde, at the wait's first tick", "", 0, prNoResponse},
        {"silent sonde, late in the wait", "", 200, prNoResponse},
        {"half the echo", Echo().substr(0, 180), 5, prNoResponse},
        {"junk", "garbage", 5, prNoResponse},
        {"the whole echo", Echo(), 5, prSuccess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFarEnd farEnd;
        TSerialPort port;
        TRecordedAttempt attempt;
        attempt.Exchange.Start(ReferenceSetup, PortOn(port, farEnd));
        // WaitedBefore adds ticks of the wait itself, so that the hang-up is also tried late,
        // after 200 of the 250.
        for (int tick = 0; tick < 179 + c.WaitedBefore; ++tick)
            attempt.Exchange.Tick();
        farEnd.Send(c.Answer);
        // This tick takes the answer in before the line goes, and the count below confirms it.
        // Without it the result would depend on what can still be read after the hang-up.
        attempt.Exchange.Tick();
        ASSERT_EQ(attempt.Exchange.ReceivedCount(), static_cast<int>(c.Answer.size()));
        farEnd.HangUp();

        EXPECT_EQ(attempt.TickToEnd(), 1) << "the wait ends at the tick that finds the line gone";
        EXPECT_EQ(attempt.Results, std::vector<TProgramResult>{c.Result});
        const TExchangeTrace& trace = attempt.Exchange.Trace();
        EXPECT_EQ(trace.Result, c.Result);
        EXPECT_EQ(trace.LineFailure, (TLineFailure{true, EIO}));
        EXPECT_EQ(trace.Received.size(), c.Answer.size());
        EXPECT_TRUE(port.IsOpen()) << "only its owner closes a port";
    }
}

TEST(ProgramExchange, CheckLooksOnlyAtTheCurrentRead)
{
    TFarEnd farEnd;
    TSerialPort port;
    TRecordedAttempt attempt;
    // The same exchange runs twice. If the rest of the first echo were still counted in the second
    // round, its 40 bytes, just ten groups, would look complete and pass.
    for (const auto& [answer, result] : {std::pair{Echo(), prSuccess}, std::pair{Echo().substr(0, 40), prInvalidResponse}}) {
        // The exchange leaves the port open after the first round, and a port handed over open
        // fails with prOpenFailed, so it is closed before each start.
        port.Close();
        // Without this the first round's result would end TickToEnd at once and be compared again.
        attempt.Results.clear();
        attempt.Exchange.Start(ReferenceSetup, PortOn(port, farEnd));
        for (int tick = 0; tick < 179; ++tick)
            attempt.Exchange.Tick();
        farEnd.Send(answer);
        attempt.TickToEnd();
        EXPECT_EQ(attempt.Results, std::vector<TProgramResult>{result});
    }
}

TEST(CheckEcho, FollowsTheEchoRules)
{
    std::string wrongFourth = Echo(ReferenceSetup, '\0');
    std::string missingLaterDollar = Echo();
    // Groups are four bytes long and counted from zero, so 4 * 87 = 348 is the dollar of the last
    // group and 4 * 87 + 2 = 350 its second digit. Faults this near the end show that the
    // comparison does not stop early.
    missingLaterDollar[4 * 87] = '#';
    std::string lastDigitWrong = Echo();
    lastDigitWrong[4 * 87 + 2] = '2';
    std::string lowerLetter = Echo();
    // Offset 10 is the second digit of group 2, an upper-case 'A' in the right echo, so only the
    // case of the letter changes.
    lowerLetter[4 * 2 + 2] = 'a';  // "3A" of the delay
    struct Case {
        const char* Name;
        std::string Received;
        bool Valid;
    };
    // The boundaries are an echo of 354 bytes, which passes, and the same echo cut to 353, which
    // fails although all its groups are right. The fourth byte of a group may be anything, and so
    // may whatever follows the closing bytes.
    const Case cases[] = {
        {"exact echo of 354 bytes", Echo(), true},
        {"the 88 groups and one closing byte", Echo().substr(0, 353), false},
        {"the 88 groups alone", Echo().substr(0, 352), false},
        {"no bytes at all", "", false},
        {"354 bytes without a dollar", std::string(354, '0'), false},
        {"bytes without a dollar before the echo", "xx\r\n" + Echo(), true},
        {"a stray dollar before the echo", "$" + Echo(), false},
        {"a stray dollar after junk", "ab$" + Echo(), false},
        {"any fourth byte", wrongFourth, true},
        {"a later group without its dollar", missingLaterDollar, false},
        {"the last digit of group 87 differs", lastDigitWrong, false},
        {"a hexadecimal letter in the other case", lowerLetter, false},
        {"anything after the echo", Echo() + "$$$garbage", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Check(c.Received), c.Valid);
    }
}

TEST(CheckEcho, CountsOnlyTheBytesRead)
{
    const std::string echo = Echo();
    // The buffer holds the complete echo in both calls; only the count differs. At 353 the last
    // closing byte lies past the count and must not be used, even though it is right.
    const TSerialBuffer buffer(echo.begin(), echo.end());
    EXPECT_TRUE(TProgramExchange::CheckEcho(buffer, 354, ReferenceSetup));
    EXPECT_FALSE(TProgramExchange::CheckEcho(buffer, 353, ReferenceSetup))
        << "the byte past the count is in the buffer but was not read this time";
}

TEST(ProgramExchange, TimerDrivesTheAttemptAtTheGivenInterval)
{
    EXPECT_EQ(TProgramExchange().TickInterval(), 20);
    TFarEnd farEnd;
    TSerialPort port;
    TProgramExchange exchange(1);
    EXPECT_EQ(exchange.TickInterval(), 1);
    // Nobody answers: the whole attempt runs on the timer and ends after its wait.
    EXPECT_EQ(exchange.Run(ReferenceSetup, PortOn(port, farEnd)), prNoResponse);
    // 200 bytes are asked for where 177 are due, so anything sent beyond the setup string would
    // show up in the comparison.
    EXPECT_EQ(farEnd.Receive(200, std::chrono::milliseconds(100)), ReferenceSetup);
    EXPECT_EQ(exchange.WaitTicks(), 250);
    EXPECT_FALSE(exchange.IsRunning());
}

TEST(Progress, RoundsHalvesToEven)
{
    struct Case {
        int Done, Total, Percent;
    };
    // The exact halves go to the even neighbour: 4 of 32 is 12.5 and gives 12, while 12 of 32 is
    // 37.5 and gives 38. Rounding halves up would turn the first into 13. The other rows are
    // ordinary rounding, such as 1 of 250, 0.4, to 0.
    const Case cases[] = {
        {0, 177, 0},  {1, 177, 1},    {2, 177, 1},   {3, 177, 2},   {177, 177, 100}, {1, 250, 0},
        {2, 250, 1},  {3, 250, 1},    {5, 250, 2},   {249, 250, 100}, {4, 32, 12},   {12, 32, 38},
        {20, 32, 62}, {28, 32, 88},   {31, 32, 97},  {32, 32, 100}, {1, 8, 12},      {5, 8, 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Done) + " of " + std::to_string(c.Total));
        EXPECT_EQ(ProgressPercent(c.Done, c.Total), c.Percent);
    }
}

// What the exchange records: every character it sent, every byte that came (also while it was still
// sending), in order with times that never go back, and how it ended.
TEST(ExchangeTrace, RecordsWhatWentAndCameInOrder)
{
    TFarEnd farEnd;
    TSerialPort port;
    TRecordedAttempt attempt;
    attempt.Exchange.Start(ReferenceSetup, PortOn(port, farEnd));
    // 100 ticks are the open and 99 characters, so the two bytes sent next arrive in the middle of
    // sending. The 79 ticks after them complete the 179 that lead to the wait.
    for (int tick = 0; tick < 100; ++tick)
        attempt.Exchange.Tick();
    // 0x11 is XON, which a terminal with output flow control switched on acts on instead of
    // passing on, and 0xff has its top bit set. Both must come through unchanged.
    farEnd.Send("\x11\xff");
    for (int tick = 0; tick < 79; ++tick)
        attempt.Exchange.Tick();
    // 200 bytes are 50 whole groups without the rest, so the result is invalid and the total
    // received is 2 + 200 = 202.
    farEnd.Send(Echo().substr(0, 200));
    attempt.TickToEnd();
    ASSERT_EQ(attempt.Results, std::vector<TProgramResult>{prInvalidResponse});

    const TExchangeTrace& trace = attempt.Exchange.Trace();
    EXPECT_TRUE(trace.Opened);
    EXPECT_EQ(trace.BaudRate, port.BaudRate());
    EXPECT_EQ(trace.Result, prInvalidResponse);
    std::string sent, received;
    std::int64_t before = 0;
    for (const TTracedByte& byte : trace.Sent) {
        // Equal times are allowed, since two characters can fall in the same millisecond; only a
        // step back fails.
        EXPECT_GE(byte.Ms, before);
        before = byte.Ms;
        sent += byte.Byte;
    }
    EXPECT_EQ(sent, ReferenceSetup);
    for (const TTracedByte& byte : trace.Received)
        received += byte.Byte;
    EXPECT_EQ(received, "\x11\xff" + Echo().substr(0, 200));
    EXPECT_LE(trace.Received.front().Ms, trace.Sent.back().Ms) << "taken in while the setup was still going out";
    EXPECT_LE(trace.Received.back().Ms, trace.EndedMs);
    EXPECT_EQ(attempt.Exchange.ReceivedCount(), 202);

    TSerialPort missing;
    missing.SetPort("/dev/pts/no-such-port");
    TRecordedAttempt unopened;
    unopened.Exchange.Start(ReferenceSetup, missing);
    unopened.TickToEnd();
    // The whole record is compared, so an attempt whose port did not open must leave the device
    // name empty, the baud rate 0 and both byte lists empty.
    EXPECT_EQ(unopened.Exchange.Trace(), (TExchangeTrace{false, "", 0, {}, {}, 0, prOpenFailed}));
}

// The echo compared byte by byte: where it starts, what is examined, the first difference and how many.
TEST(CompareEcho, FindsTheFirstDifferenceAndCountsThem)
{
    std::string twoWrong = Echo();
    // The first fault is at offset 10 and the second at 348, a wrong digit and a missing dollar.
    // Both are counted, and only the first is kept with its expected and received byte.
    twoWrong[4 * 2 + 2] = 'a';
    twoWrong[4 * 87] = '#';
    struct Case {
        const char* Name;
        std::string Received;
        std::optional<int> Start;
        int Examined;
        int Differing;
        std::optional<int> First;
        char Expected, Got;
        bool Short;
    };
    // Examined leaves out the fourth byte of each group: 88 * 3 = 264 for a full echo, and 25 * 3
    // = 75 for one cut to 100 bytes. Short also covers missing closing bytes, even with all 264
    // examined. Without a dollar there is no start, nothing is examined and Short stays false.
    const Case cases[] = {
        {"exact echo", Echo(), 0, 264, 0, std::nullopt, 0, 0, false},
        {"fourth bytes are not examined", Echo(ReferenceSetup, '\xff'), 0, 264, 0, std::nullopt, 0, 0, false},
        {"two bytes changed", twoWrong, 0, 264, 2, 10, 'A', 'a', false},
        {"noise before the echo", std::string("\0\r", 2) + Echo(), 2, 264, 0, std::nullopt, 0, 0, false},
        {"cut in group 25", Echo().substr(0, 100), 0, 75, 0, std::nullopt, 0, 0, true},
        {"without the closing bytes", Echo().substr(0, 352), 0, 264, 0, std::nullopt, 0, 0, true},
        {"no dollar", std::string(354, '\0'), std::nullopt, 0, 0, std::nullopt, 0, 0, false},
        {"nothing", "", std::nullopt, 0, 0, std::nullopt, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TEchoComparison echo = CompareEcho(c.Received, ReferenceSetup);
        EXPECT_EQ(echo.Count, static_cast<int>(c.Received.size()));
        EXPECT_EQ(echo.Start, c.Start);
        EXPECT_EQ(echo.Examined, c.Examined);
        EXPECT_EQ(echo.Differing, c.Differing);
        EXPECT_EQ(echo.First, c.First);
        EXPECT_EQ(echo.Expected, c.Expected);
        EXPECT_EQ(echo.Got, c.Got);
        EXPECT_EQ(echo.Short, c.Short);
        // The detailed comparison must agree with the yes or no of CheckEcho in every case, so a
        // change to the rule in one of them has to be made in the other.
        EXPECT_EQ(echo.Matches(), Check(c.Received)) << "one rule with CheckEcho";
    }
}

// The lines a person reads, whole: a changed byte marked where it came, hexadecimal for what is not
// printable, and the verdicts of an echo cut short and of no answer at all.
// A verdict counts the bytes in the form its language has for the count: the catalogue's where one is
// installed, even for one byte, and the English singular where none is.
TEST(ExchangeTrace, VerdictCountsTheBytesInTheFormOfItsLanguage)
{
    struct TRow {
        // Names the translation to load from the program's resources by its language code.
        const char* Catalogue; // nullptr: none installed, the English source
        std::vector<TTracedByte> Received;
        std::string Verdict;
    };
    const TRow rows[] = {
        {nullptr, {{30, '\xff'}}, "None of them is the echo's \"$\": 1 byte came back, the last at 30 ms, beginning \"\\xff\"."},
        {nullptr, {{30, '\xff'}, {40, 'x'}},
         "None of them is the echo's \"$\": 2 bytes came back, the last at 40 ms, beginning \"\\xff\"."},
        {"de", {{30, '\xff'}},
         "Keines davon ist das \"$\" des Echos: 1 Byte kam zur\u00fcck, zuletzt bei 30 ms, beginnend mit \"\\xff\"."},
        {"de", {{30, '\xff'}, {40, 'x'}},
         "Keines davon ist das \"$\" des Echos: 2 Bytes kamen zur\u00fcck, zuletzt bei 40 ms, beginnend mit \"\\xff\"."},
        {"fr", {{30, '\xff'}},
         "Aucun n'est le \"$\" de l'\u00e9cho\u00a0: 1 octet revenu, \u00e0 30 ms, d\u00e9but \"\\xff\"."},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Catalogue ? row.Catalogue : "none");
        // A new translator for each row, so that no catalogue loaded for an earlier row can take
        // part.
        QTranslator catalogue;
        if (row.Catalogue) {
            ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/nimbrel-k5_%1.qm").arg(QLatin1String(row.Catalogue))));
            QCoreApplication::installTranslator(&catalogue);
        }
        // Only the received bytes change from row to row. The verdict takes its time from the last
        // of them, 40 ms in the rows with two bytes, and its quoted beginning from the first.
        const TExchangeTrace noise{true, "/dev/pts/3", 1200, {{20, '/'}}, row.Received, 5060, prInvalidResponse};
        EXPECT_EQ(TraceVerdict(noise), std::vector<std::string>{row.Verdict});
        // The translator is installed for the whole application, so it has to go before the next
        // row and the tests after this one, which expect English text. For a row without a
        // catalogue the call finds nothing to remove.
        QCoreApplication::removeTranslator(&catalogue);
    }
}

TEST(ExchangeTrace, ReadsAsLines)
{
    // The escape character in the device name and the zero byte in the answer must come out in
    // hexadecimal, so that neither reaches the reader's terminal raw. The setup sent is "/0A",
    // which makes "$0A" the expected start of the echo and 'a' the one wrong byte among the three
    // examined.
    const TExchangeTrace changed{true, "/dev/pts/3\x1b", 1200, {{20, '/'}, {40, '0'}, {60, 'A'}},
                                 {{100, '$'}, {100, '0'}, {120, 'a'}, {120, '\0'}}, 500, prInvalidResponse};
    const TTraceText text = TraceText(changed);
    EXPECT_EQ(text.Lines, (std::vector<std::string>{
                              "      0 ms  opened /dev/pts/3\\x1b at 1200 baud, 8N1, as read back",
                              "     20 ms  sent 1: \"/\"",
                              "     40 ms  sent 2: \"0\"",
                              "     60 ms  sent 3: \"A\"",
                              "    100 ms  received 1: \"$\"",
                              "    100 ms  received 2: \"0\"",
                              "    120 ms  received 3: \"a\"  <- the echo differs first here, expected \"A\"",
                              "    120 ms  received 4: \"\\x00\"",
                              "    500 ms  ended: invalid response",
                              "The echo differs first at byte 3: expected \"A\", received \"a\".",
                              "4 bytes came back, the last at 120 ms; 1 of the 3 bytes examined differ; the echo is "
                              "short: 4 of its 354 bytes came from its \"$\" at byte 1 on.",
                          }));
    // The index of the marked line, counted from zero: the open line, three sent lines and two
    // received ones come before it.
    EXPECT_EQ(text.Marked, 6u);

    // With no byte received, the verdict gives the length of the attempt and the time of the last
    // character sent, which are the 5060 ms and 20 ms of this record.
    const TExchangeTrace silent{true, "/dev/pts/3", 1200, {{20, '/'}}, {}, 5060, prNoResponse};
    EXPECT_EQ(TraceVerdict(silent),
              std::vector<std::string>{"Nothing came back in the 5060 ms after the open (the last character went at 20 ms)."});
    const TExchangeTrace noise{true, "/dev/pts/3", 1200, {{20, '/'}}, {{30, '\xff'}}, 5060, prInvalidResponse};
    EXPECT_EQ(TraceVerdict(noise), std::vector<std::string>{
                                       "None of them is the echo's \"$\": 1 byte came back, the last at 30 ms, beginning \"\\xff\"."});
    // A port that did not open gives just these two lines, with no verdict about an echo, because
    // nothing was sent that could have been answered.
    EXPECT_EQ(TraceText({false, "", 0, {}, {}, 0, prOpenFailed}).Lines,
              (std::vector<std::string>{"      0 ms  the port did not open", "      0 ms  ended: open failed"}));
}
