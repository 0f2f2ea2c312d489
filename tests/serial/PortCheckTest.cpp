// The port check's verdicts that need no port: the loopback judged from recorded arrival times, the
// advice per process holding the port; and the port finder's looks over a device list the test changes.

#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "PortCheck.h"
#include "PortFinder.h"

namespace {

// The pattern back as sent, byte i arriving at i times `spacingMs`.
std::vector<TArrival> Echoed(const std::string& sent, double spacingMs)
{
    std::vector<TArrival> arrivals;
    for (std::size_t i = 0; i < sent.size(); ++i)
        arrivals.push_back({static_cast<unsigned char>(sent[i]), static_cast<double>(i) * spacingMs});
    return arrivals;
}

}  // namespace

// The pattern's byte values equal their positions, so each expected line can be worked out by
// hand: position 65 holds 0x41 and is reported as byte 66, since the verdict counts from one. The
// damaged copies are all made from one good recording, so each case differs from the passing one
// in a known way.
TEST(LoopbackVerdict, TellsLostChangedAndLateBytesApart)
{
    const std::string sent = LoopbackPattern();
    // These checks stop the test at once if the pattern ever changes, because the positions, byte
    // values and counts in the cases below all rest on it.
    ASSERT_EQ(sent.size(), 256u);
    for (std::size_t i = 0; i < sent.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(sent[i]), i);
    // At 1200 baud a byte takes 8.3 ms; whole milliseconds keep the sums exact.
    const std::vector<TArrival> inTime = Echoed(sent, 8);
    std::vector<TArrival> changed = inTime;
    // Two bytes are changed, on either side of the 70-byte cut made further down. The whole
    // recording then reports 2 differing bytes and the cut one 1, while both name byte 66 as the
    // first.
    changed[65].Byte = 0x43;
    changed[200].Byte = 0x00;
    std::vector<TArrival> late = inTime;
    // Every byte from position 128 on moves by the same 45 ms, so only one gap grows: 8 + 45 = 53
    // ms before byte 129. The gaps after it stay at 8 ms.
    for (std::size_t i = 128; i < late.size(); ++i)
        late[i].AtMs += 45;
    std::vector<TArrival> atTheTick = inTime;
    // Here the one wider gap is 8 + 12 = 20 ms, equal to the tick handed to the judge. It has to
    // pass, which makes the limit inclusive.
    for (std::size_t i = 128; i < atTheTick.size(); ++i)
        atTheTick[i].AtMs += 12;
    std::vector<TArrival> extra = inTime;
    // The last pattern byte came at 255 * 8 = 2040 ms, so this one follows 960 ms later. The
    // expected line still speaks of the count and not of lateness.
    extra.push_back({0x0d, 3000});

    struct Case {
        const char* Name;
        std::vector<TArrival> Received;
        bool Passed;
        QString Line;
    };
    // The cases also fix which finding is told when two apply: a changed byte goes before lost
    // ones, as in the recording cut to 70 bytes, which is both changed and short.
    const Case cases[] = {
        {"unchanged and in time", inTime, true,
         "The 256-byte test pattern came back unchanged, each byte within the 20 ms tick of the one before it."},
        {"a gap of exactly one tick", atTheTick, true,
         "The 256-byte test pattern came back unchanged, each byte within the 20 ms tick of the one before it."},
        {"nothing", {}, false, "Nothing came back of the 256-byte test pattern."},
        {"lost", std::vector<TArrival>(inTime.begin(), inTime.begin() + 100), false,
         "Only 100 of the 256 bytes of the test pattern came back; the rest were lost."},
        {"changed", changed, false,
         "Byte 66 of the test pattern came back changed: sent 0x41, received 0x43; 2 of the 256 bytes that came "
         "back differ."},
        {"changed before lost", std::vector<TArrival>(changed.begin(), changed.begin() + 70), false,
         "Byte 66 of the test pattern came back changed: sent 0x41, received 0x43; 1 of the 70 bytes that came "
         "back differ."},
        {"extra", extra, false, "257 bytes came back for the 256 of the test pattern."},
        {"late", late, false,
         "Byte 129 of the test pattern came back 53 ms after the one before it, later than the 20 ms tick."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TCheckOutcome outcome = JudgeLoopback(sent, c.Received, 20);
        EXPECT_EQ(outcome.Passed, c.Passed);
        EXPECT_EQ(outcome.Line, c.Line);
        // Advice goes with failure: a passing check must give none, and a failing one must give
        // some.
        EXPECT_EQ(outcome.Advice.isEmpty(), c.Passed);
        // The case in which no byte came back is left out of this wording check. It still needs
        // some advice, by the check above, but that advice need not blame a cable or an adapter.
        if (!c.Passed && !std::string(c.Name).starts_with("nothing")) {
            EXPECT_TRUE(outcome.Advice.join(' ').contains("a cable or adapter fault") ||
                        outcome.Advice.join(' ').contains("an adapter fault"))
                << outcome.Advice.join('\n').toStdString();
        }
    }
}

// The process number 4242 shows up only in the advice that ends a single program. Services are
// stopped or removed by name, and another programmer is waited for or closed, so no kill command
// may appear for those.
TEST(HolderAdvice, GivesTheCommandThatStopsEachKnownHolder)
{
    struct Case {
        const char* Name;
        QStringList Advice;
    };
    const Case cases[] = {
        {"brltty", {"brltty, the braille display service, has claimed the adapter; without a braille display, "
                    "remove it:",
                    "   sudo apt remove brltty"}},
        {"ModemManager", {"ModemManager is probing the port for a modem; stop it while you program:",
                          "   sudo systemctl stop ModemManager"}},
        {"gpsd", {"gpsd has taken the port for a GPS receiver; stop it while you program:",
                  "   sudo systemctl stop gpsd.socket gpsd"}},
        {"minicom", {"minicom is a terminal program: close it, or end it:", "   kill 4242"}},
        {"picocom", {"picocom is a terminal program: close it, or end it:", "   kill 4242"}},
        {"nimbrel-k5", {"Another programmer is using the port: wait for its attempt to end, or close it."}},
        // The desktop program's name, cut to the 15 bytes a process name keeps.
        {"nimbrel-k5-prog", {"Another programmer is using the port: wait for its attempt to end, or close it."}},
        {"python3", {"Close that program, or end it:", "   kill 4242"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(HolderAdvice(c.Name, 4242), c.Advice);
    }
}

namespace {

// Devices the test plugs in and pulls out.
class TChangingDevices : public TSerialDeviceSource {
public:
    // The list is read afresh at each call, so a change to Now between two polls is what the
    // finder sees at its next look. The finder is built on a reference to this object, which is
    // therefore declared before it in each test.
    TSerialDeviceList Devices() const override { return Now; }
    bool MakesStableNames() const override { return Udev; }
    TSerialDeviceList Now;
    bool Udev = false;
};

// A source that gives one listing after another, the last one again once they run out.
class TListingSequence : public TSerialDeviceSource {
public:
    // At least one listing is needed: with none, size() - 1 in Devices() wraps round to the
    // largest value and the index has nothing to point at.
    TListingSequence(std::vector<TSerialDeviceList> listings, bool udev) : Listings(std::move(listings)), Udev(udev) {}
    TSerialDeviceList Devices() const override
    {
        // The index stops at the last listing: with four listings the calls read 0, 1, 2, 3, 3 and
        // so on. A case can thus list only the changes and let the final state last for the rest
        // of its looks.
        const TSerialDeviceList& listing = Listings[std::min(Next, Listings.size() - 1)];
        // Every call moves on by one listing, so a case's listings line up with the finder's looks
        // only if the finder asks once at the start and once per poll.
        ++Next;
        return listing;
    }
    bool MakesStableNames() const override { return Udev; }

private:
    std::vector<TSerialDeviceList> Listings;
    bool Udev;
    // Mutable because Devices() is const in the interface but has to count its calls.
    mutable std::size_t Next = 0;
};

TSerialDevice Device(const QString& path, const QString& byId = {})
{
    // Only the path and the by-id name are filled in; the five fields between them stay empty. The
    // values go by position, so a field added to or moved in TSerialDevice has to be followed
    // here.
    return {path, {}, {}, {}, {}, {}, byId};
}

}  // namespace

TEST(PortFinder, SelectsTheDeviceThatCameAfterOneWentByItsStableName)
{
    TChangingDevices devices;
    // The adapter has a by-id name and the built-in port has none, so the result shows whether the
    // finder prefers the stable name to the device node.
    devices.Now = {Device("/dev/ttyS0"), Device("/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI_A50285BI-if00-port0")};
    TPortFinder finder(devices);
    QSignalSpy watching(&finder, &TPortFinder::Watching);
    QSignalSpy went(&finder, &TPortFinder::Went);
    QSignalSpy finished(&finder, &TPortFinder::Finished);
    finder.Start(1000);
    EXPECT_EQ(watching.count(), 1);

    // A device that comes while none has gone is not the cable being plugged in again.
    devices.Now.append(Device("/dev/ttyACM0"));
    finder.Poll();
    EXPECT_EQ(finished.count(), 0);

    // Index 1 is /dev/ttyUSB0; the list now holds ttyS0 and the ttyACM0 added above.
    devices.Now.removeAt(1);
    finder.Poll();
    EXPECT_EQ(went.count(), 0) << "one look may be a listing taken while a device was being removed";
    finder.Poll();
    ASSERT_EQ(went.count(), 1);
    EXPECT_EQ(went.at(0).at(0).toString(), "/dev/ttyUSB0");
    // /dev/ttyACM0 is still listed and was not there at the start, but it came before the adapter
    // went, so it must not be taken for the adapter coming back.
    finder.Poll();
    EXPECT_EQ(finished.count(), 0);

    // The same adapter returns under another node with its by-id name unchanged. The name is
    // already in the listing, so a single look is enough to finish.
    devices.Now.append(Device("/dev/ttyUSB1", "/dev/serial/by-id/usb-FTDI_A50285BI-if00-port0"));
    finder.Poll();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toString(), "/dev/serial/by-id/usb-FTDI_A50285BI-if00-port0");
    EXPECT_FALSE(finder.IsRunning());
}

// The finder's decision over sequences of listings, the first one taken at the start: listings taken
// at the moment of a removal can come back empty or short, and udev makes the by-id name a moment after
// the device is listed.
TEST(PortFinder, DecidesOnTheDevicesThereWereAtTheStart)
{
    const QString byId = "/dev/serial/by-id/usb-QEMU_QEMU_USB_SERIAL_1-0000:00:04.0-4-if00-port0";
    const TSerialDevice s0 = Device("/dev/ttyS0"), s1 = Device("/dev/ttyS1");
    // The bare variants are the same nodes before a by-id name exists; a sequence that goes from
    // usb1Bare to usb1 plays the moment at which udev makes the name.
    const TSerialDevice usb0 = Device("/dev/ttyUSB0", byId), usb0Bare = Device("/dev/ttyUSB0");
    const TSerialDevice usb1 = Device("/dev/ttyUSB1", byId), usb1Bare = Device("/dev/ttyUSB1");
    struct Case {
        const char* Name;
        bool Udev;
        std::vector<TSerialDeviceList> Listings;
        int Looks;
        QStringList Went;
        QStringList Came;
        QString Found;  // empty: the looks ran out
        bool ForArrival = false;  // StartForArrival, as a series waits for its next sonde
    };
    // In each sequence the first listing is the state at the start and the next ones are the
    // polls. A device has gone only after it is missing from two looks: {s0, usb0}, {s0}, {s0,
    // usb0} reports nothing, while a second {s0} before the return reports both the going and the
    // coming.
    const Case cases[] = {
        {"an empty listing in between", false, {{s0, s1, usb0}, {s0, s1, usb0}, {}, {s0, s1, usb0}}, 20, {}, {}, ""},
        {"a short listing in between", false, {{s0, s1, usb0}, {s0}, {s0, s1, usb0}}, 20, {}, {}, ""},
        {"an empty listing while the adapter is out", false,
         {{s0, s1, usb0}, {s0, s1}, {s0, s1}, {}, {s0, s1}, {s0, s1, usb1}}, 20, {"/dev/ttyUSB0"}, {"/dev/ttyUSB1"}, byId},
        {"back under its old name", false, {{s0, usb0}, {s0}, {s0}, {s0}, {s0, usb0}}, 20, {"/dev/ttyUSB0"},
         {"/dev/ttyUSB0"}, byId},
        {"back under its old name after an empty listing", false, {{s0, usb0}, {s0}, {}, {s0}, {s0, usb0}}, 20,
         {"/dev/ttyUSB0"}, {"/dev/ttyUSB0"}, byId},
        {"udev names it two looks later", true, {{s0, usb0}, {s0}, {s0}, {s0, usb1Bare}, {s0, usb1Bare}, {s0, usb1}},
         40, {"/dev/ttyUSB0"}, {"/dev/ttyUSB1"}, byId},
        {"udev never names it", true, {{s0, usb0}, {s0}, {s0}, {s0, usb1Bare}}, 40, {"/dev/ttyUSB0"},
         {"/dev/ttyUSB1"}, "/dev/ttyUSB1"},
        {"no udev: the node at once", false, {{s0, usb0Bare}, {s0}, {s0}, {s0, usb1Bare}, {s0, usb1}}, 40,
         {"/dev/ttyUSB0"}, {"/dev/ttyUSB1"}, "/dev/ttyUSB1"},
        {"for a series: a cable plugged in beside the others", false, {{s0}, {s0}, {s0, usb1Bare}}, 20, {},
         {"/dev/ttyUSB1"}, "/dev/ttyUSB1", true},
        {"for a series: the last sonde's cable out and in again", false, {{s0, usb0}, {s0}, {s0}, {s0, usb0}}, 20,
         {"/dev/ttyUSB0"}, {"/dev/ttyUSB0"}, byId, true},
        {"for a series: a short listing brings nothing", false, {{s0, usb0}, {s0}, {s0, usb0}}, 20, {}, {}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs its own source, because the position in the listings only moves forward.
        TListingSequence devices(c.Listings, c.Udev);
        TPortFinder finder(devices);
        QSignalSpy went(&finder, &TPortFinder::Went);
        QSignalSpy came(&finder, &TPortFinder::Came);
        QSignalSpy finished(&finder, &TPortFinder::Finished);
        if (c.ForArrival)
            finder.StartForArrival(c.Looks);
        else
            finder.Start(c.Looks);
        // The extra polls leave room for the wait for a by-id name to run past the looks. The
        // bound also ends the loop for a finder that never finishes, and the count of finished
        // signals below then fails.
        for (int look = 0; look < c.Looks + TPortFinder::SettleMs / TPortFinder::DefaultPollMs && finder.IsRunning(); ++look)
            finder.Poll();
        QStringList wentPaths, camePaths;
        for (const QList<QVariant>& signal : went)
            wentPaths.append(signal.at(0).toString());
        for (const QList<QVariant>& signal : came)
            camePaths.append(signal.at(0).toString());
        // Whole lists are compared, so a going or coming reported twice fails just like a missing
        // one.
        EXPECT_EQ(wentPaths, c.Went);
        EXPECT_EQ(camePaths, c.Came);
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(0).toString(), c.Found);
    }
}

TEST(PortFinder, SaysWhichNameItGives)
{
    // The second argument is the name the finder gives. When it equals the node there is no stable
    // name, and the text warns that the node may change.
    EXPECT_EQ(FoundNameText("/dev/ttyUSB1", "/dev/serial/by-id/usb-FTDI_A50285BI-if00-port0"),
              "/dev/ttyUSB1 came; its stable name is /dev/serial/by-id/usb-FTDI_A50285BI-if00-port0.");
    EXPECT_EQ(FoundNameText("/dev/ttyUSB1", "/dev/ttyUSB1"),
              "/dev/ttyUSB1 came; the system gives it no stable name, so it may have another name the next time it "
              "is plugged in.");
}

TEST(PortFinder, AGoingAndComingSeenInOneLookFindsThePathWithoutAByIdName)
{
    TChangingDevices devices;
    devices.Now = {Device("/tmp/ports/COM5")};
    TPortFinder finder(devices);
    QSignalSpy finished(&finder, &TPortFinder::Finished);
    finder.Start(1000);
    // The old path goes and the new one comes between two looks. A removal alone needs a second
    // look, but here the new path in the same listing settles it at once.
    devices.Now = {Device("/tmp/ports/COM6")};
    finder.Poll();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toString(), "/tmp/ports/COM6");
}

TEST(PortFinder, EndsWithNothingWhenItsLooksRunOutOrItIsInterrupted)
{
    TChangingDevices devices;
    devices.Now = {Device("/dev/ttyUSB0")};
    TPortFinder finder(devices);
    QSignalSpy finished(&finder, &TPortFinder::Finished);
    // Start takes its listing without using up a look, so all three polls count and the third one
    // ends the search with an empty path.
    finder.Start(3);
    for (int look = 0; look < 3; ++look)
        finder.Poll();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toString(), "");

    // The same finder can be started again after it has finished. Interrupting it gives the same
    // empty path as running out, before Interrupt returns.
    finder.Start(3);
    finder.Interrupt();
    ASSERT_EQ(finished.count(), 2);
    EXPECT_EQ(finished.at(1).at(0).toString(), "");
    EXPECT_FALSE(finder.IsRunning());
}
