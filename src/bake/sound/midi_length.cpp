#include "bake/sound/midi_length.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace wenla {
namespace {

constexpr uint32_t kHighBit = 0x80;
constexpr uint32_t kProgramChange = 0xC0;
constexpr uint32_t kPitchBend = 0xE0;
constexpr uint32_t kSystemExclusive = 0xF0;
constexpr uint32_t kMeta = 0xFF;
constexpr uint32_t kTempo = 0x51;
constexpr uint32_t kDefaultBeatMicroseconds = 500'000;

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : rest_(bytes) {}

    bool Empty() const { return rest_.empty(); }

    Bytes Take(size_t count) {
        if (count > rest_.size()) {
            throw std::runtime_error("the MIDI file is cut short");
        }
        const Bytes taken(rest_.substr(0, count));
        rest_.remove_prefix(count);
        return taken;
    }

    uint32_t Number(size_t size) {
        uint32_t number = 0;
        for (const char byte : Take(size).rest_) {
            number = number << 8 | static_cast<uint8_t>(byte);
        }
        return number;
    }

    /// Seven bits a byte, for as long as the high bit is set.
    uint32_t VariableNumber() {
        uint32_t number = 0;
        uint32_t byte = kHighBit;
        while (byte & kHighBit) {
            byte = Number(1);
            number = number << 7 | (byte & ~kHighBit);
        }
        return number;
    }

    /// A four-letter name, a size and that many bytes.
    Bytes Chunk() {
        Take(4);
        return Take(Number(4));
    }

private:
    std::string_view rest_;
};

/// Returns the track's last tick, and notes its changes of tempo by tick.
uint32_t ReadTrack(Bytes track, std::map<uint32_t, uint32_t>& beatMicroseconds) {
    uint32_t tick = 0;
    size_t messageSize = 2;
    while (!track.Empty()) {
        tick += track.VariableNumber();
        const uint32_t status = track.Number(1);
        if (status == kMeta) {
            const uint32_t kind = track.Number(1);
            Bytes data = track.Take(track.VariableNumber());
            if (kind == kTempo) {
                beatMicroseconds[tick] = data.Number(3);
            }
        } else if (status >= kSystemExclusive) {
            track.Take(track.VariableNumber());
        } else if (status & kHighBit) {
            messageSize = status >= kProgramChange && status < kPitchBend ? 1 : 2;
            track.Take(messageSize);
        } else {
            // The status was left out as a repeat of the last one, so this was already the first data byte.
            track.Take(messageSize - 1);
        }
    }
    return tick;
}

} // namespace

double MidiSeconds(std::string_view file) {
    Bytes bytes(file);
    Bytes header = bytes.Chunk();
    header.Take(4);
    const uint32_t ticksPerBeat = header.Number(2);

    std::map<uint32_t, uint32_t> beatMicroseconds = {{0, kDefaultBeatMicroseconds}};
    uint32_t end = 0;
    while (!bytes.Empty()) {
        end = std::max(end, ReadTrack(bytes.Chunk(), beatMicroseconds));
    }
    // abc2midi ends each track a few ticks after its last bar.
    const uint32_t eighth = std::max(ticksPerBeat / 2, 1u);
    end = (end + eighth / 2) / eighth * eighth;

    double microseconds = 0;
    for (auto change = beatMicroseconds.rbegin(); change != beatMicroseconds.rend(); ++change) {
        const uint32_t start = std::min(change->first, end);
        microseconds += static_cast<double>(end - start) * change->second / ticksPerBeat;
        end = start;
    }
    return microseconds / 1e6;
}

} // namespace wenla
