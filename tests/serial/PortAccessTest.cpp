// What a port name opens: the object found when the name is resolved, even if the name changes.

#include <atomic>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "FarEnd.h"
#include "TermiosPort.h"

namespace fs = std::filesystem;

TEST(PortAccess, ANameSwappedDuringTheOpenNeverOpensWhatItNowNames)
{
    TFarEnd farEnd;
    TTempFolder folder;
    const fs::path fifo = folder.Path() / "fifo";
    const fs::path name = folder.Path() / "port";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(farEnd.DevicePath(), name);

    std::atomic<bool> stop{false};
    std::atomic<int> fifoOpened{0};
    std::atomic<int> swaps{0};
    // A writer's open of a FIFO returns only once someone opens it for reading.
    std::thread watcher([&] {
        for (;;) {
            const int fd = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
            if (stop) {
                close(fd);
                return;
            }
            ++fifoOpened;
            close(fd);
        }
    });
    // The name leads to the terminal and to the FIFO in turn, each swap one atomic rename.
    std::thread swapper([&] {
        const fs::path next = folder.Path() / "next";
        for (bool toFifo = true; !stop; toFifo = !toFifo) {
            fs::create_symlink(toFifo ? fifo.string() : farEnd.DevicePath(), next);
            fs::rename(next, name);
            ++swaps;
        }
    });
    // Opens while the name keeps changing: counted in swaps and attempts, not in time.
    while (swaps < 100) {
    }
    int opened = 0;
    for (int attempt = 0; attempt < 2000 || swaps < 20000; ++attempt) {
        TTermiosPort port;
        if (port.Open(name.string(), 1200))
            ++opened;
        else
            EXPECT_TRUE(port.LastError() == peCannotReadState || port.LastError() == peCannotOpen);
    }
    stop = true;
    swapper.join();
    const int releaseWatcher = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    watcher.join();
    close(releaseWatcher);

    EXPECT_EQ(fifoOpened, 0) << "the FIFO was opened";
    EXPECT_GT(opened, 0) << "the terminal behind the name opens";
}
