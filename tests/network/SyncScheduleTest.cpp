// When the window syncs next and what its status says, without a server: the back-off after failures
// in a row, the reason said once, and the status's count and last sync.

#include "SyncSchedule.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using std::chrono::seconds;

TEST(SyncSchedule, RetriesAfter30SecondsDoublingTo15MinutesAndSyncsEvery5WhileItSucceeds)
{
    // The delay is 30 s doubled for each further failure in a row and held at 900 s: the fifth
    // gives 30 * 16 = 480, the sixth would give 960 and is cut to 900. The row of 40 checks that
    // the limit still holds where plain doubling would be far past a 32-bit count.
    const struct {
        int failures;
        seconds delay;
    } cases[] = {{0, seconds(300)}, {1, seconds(30)},  {2, seconds(60)},  {3, seconds(120)},
                 {5, seconds(480)}, {6, seconds(900)}, {7, seconds(900)}, {40, seconds(900)}};
    for (const auto& c : cases) {
        TSyncSchedule schedule(0, std::nullopt);
        for (int i = 0; i < c.failures; ++i)
            schedule.Failed("no server answered", 1);
        EXPECT_EQ(schedule.NextDelay(), c.delay) << c.failures << " failures";
        // One success clears the whole row of failures, however long, so the delay returns to 300
        // s at once rather than stepping down.
        schedule.Succeeded("2027-01-04T20:10:02.000Z", 0);
        EXPECT_EQ(schedule.NextDelay(), seconds(300)) << "after " << c.failures << " failures and a success";
    }
}

TEST(SyncSchedule, SaysAFailuresReasonOnceUntilItChangesOrASyncSucceeds)
{
    // All steps run on this one schedule, so their order matters: the last reason equals the one
    // before the success and is said again only because that success cleared it.
    TSyncSchedule schedule(2, std::nullopt);
    const struct {
        const char* reason;  // nothing for a success
        bool said;
    } steps[] = {{"no server answered", true}, {"no server answered", false}, {"no server answered", false},
                 {"the server refused the login", true}, {"the server refused the login", false},
                 {nullptr, false}, {"the server refused the login", true}};
    for (const auto& step : steps) {
        if (!step.reason) {
            schedule.Succeeded("2027-01-04T20:10:02.000Z", 0);
            EXPECT_TRUE(schedule.FailureReason().empty());
            continue;
        }
        const std::optional<QString> said = schedule.Failed(step.reason, 2);
        EXPECT_EQ(said.has_value(), step.said) << step.reason;
        if (said)
            EXPECT_TRUE(said->contains(QString::fromLatin1(step.reason))) << said->toStdString();
        // The reason stays readable on silent repeats too, when Failed returned nothing.
        EXPECT_EQ(schedule.FailureReason(), step.reason);
    }
}

TEST(SyncSchedule, TheStatusSaysHowManyWaitAndWhenTheLastSyncSucceeded)
{
    // The count starts at 3 from the constructor; each later call's second argument replaces it
    // rather than adding to it.
    TSyncSchedule schedule(3, std::nullopt);
    EXPECT_EQ(schedule.StatusText(), "Network: 3 attempts not yet sent, no sync yet");
    schedule.Failed("no server answered", 4);
    EXPECT_TRUE(schedule.StatusText().startsWith("Network: 4 attempts not yet sent, no sync yet"));
    schedule.Succeeded("2027-01-04T20:10:02.000Z", 0);
    // The text is cut before the day's last digit, so 4 January and, in a zone ahead of UTC, 5
    // January both match.
    EXPECT_TRUE(schedule.StatusText().startsWith("Network: 0 attempts not yet sent, last sync 2027-01-0"))
        << schedule.StatusText().toStdString();
    schedule.Failed("no server answered", 1);
    EXPECT_TRUE(schedule.StatusText().startsWith("Network: 1 attempt"))
        << "a failure keeps the last success";
}

}  // namespace
