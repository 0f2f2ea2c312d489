// CheckEcho on any bytes against any setup string: it reads only the bytes received (the buffer
// holds exactly those, so a read beyond them is a sanitizer finding), and it accepts only data
// whose first "$" starts the sonde's echo of the setup string.
#include "FuzzSupport.h"
#include "ProgramExchange.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string setup = input.ConsumeBool() ? PrimedGenerator().GetSetupString()
                                                  : input.ConsumeRandomLengthString(200);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const int count = static_cast<int>(std::min<size_t>(bytes.size(), TProgramExchange::ResponseLength));
    TSerialBuffer received(bytes.begin(), bytes.begin() + count);

    if (!TProgramExchange::CheckEcho(received, count, setup))
        return 0;
    const auto first = std::find(received.begin(), received.end(), '$') - received.begin();
    FUZZ_CHECK(count - first >= TProgramExchange::EchoLength);
    for (size_t k = 0; 2 * k + 2 < setup.size(); ++k) {
        FUZZ_CHECK(received[first + 4 * k] == '$');
        FUZZ_CHECK(received[first + 4 * k + 1] == setup[2 * k + 1]);
        FUZZ_CHECK(received[first + 4 * k + 2] == setup[2 * k + 2]);
    }
    return 0;
}
