/*
 * Reuses the stored identifier if it is exactly 32 lowercase hexadecimal digits; anything else, a
 * missing file included, is replaced by a new random one.
 */
#include "hosts/common/device_id.h"

#include "engine/device/data_files.h"

#include <random>

namespace wenla {

std::string KeptDeviceId(DataFiles& files) {
    constexpr const char* kFile = "device-id";
    constexpr std::string_view kDigits = "0123456789abcdef";
    constexpr std::size_t kLength = 32;

    std::string id = files.Read(kFile).value_or("");
    if (id.size() == kLength && id.find_first_not_of(kDigits) == std::string::npos) {
        return id;
    }
    std::random_device random;
    id.resize(kLength);
    for (char& digit : id) {
        // Sixteen digits divide the generator's range evenly, so none is favoured.
        digit = kDigits[random() % kDigits.size()];
    }
    files.Write(kFile, id);
    return id;
}

} // namespace wenla
