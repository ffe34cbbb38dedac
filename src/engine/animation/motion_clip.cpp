/*
 * Loads a clip, settles its length, and answers what a playback needs to know: where in the clip
 * it is, and which events it has just passed. Both answers work from the total seconds played,
 * which for a looping clip go on rising past its length. `OnLoaded` must run before a clip from
 * content is played, as it fits the tracks to the final length.
 */
#include "engine/animation/motion_clip.h"

#include "engine/core/format.h"
#include "engine/types/type_table.h"

#include <algorithm>
#include <cmath>

namespace wenla {

template <>
struct Codec<std::vector<Track>> {
    static void Read(const Value& value, std::vector<Track>& tracks, ReadContext& context) {
        for (const auto& [name, keys] : value.Members()) {
            tracks.emplace_back(name, keys, context);
        }
    }
    // Only the number of tracks is written, not their keys.
    static Value Write(const std::vector<Track>& tracks, WriteStyle) { return Count(tracks); }
};

template <>
struct Codec<std::vector<ClipEvent>> {
    static void Read(const Value& value, std::vector<ClipEvent>& events, ReadContext&) {
        for (const Value::Member& moment : value.Members()) {
            for (const Value& call :
                 moment.value.IsList() ? moment.value.Items() : std::vector{moment.value}) {
                events.push_back(ClipEvent::Read(ReadTime(moment), call));
            }
        }
        // `OnLoaded` takes the last event as the latest, so the order matters. A stable sort keeps
        // calls at the same moment in the order they were written.
        std::stable_sort(events.begin(), events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    static Value Write(const std::vector<ClipEvent>& events, WriteStyle) { return Count(events); }
};

void MotionClip::Describe(TypeTable<MotionClip>& type) {
    type.Field("seconds", &MotionClip::seconds)
        .Field("loop", &MotionClip::loop)
        .Field("ease", &MotionClip::ease)
        .Field("tracks", &MotionClip::tracks)
        .Field("events", &MotionClip::events);
}

void MotionClip::OnLoaded() {
    float last = events.empty() ? 0 : events.back().time;
    for (const Track& track : tracks) {
        last = Max(last, track.LastTime());
    }
    // 0 stands for a length that was not given. A last key at 1.2 then makes the clip 1.2 seconds
    // long, while a written length of 1 with that key is an error.
    if (seconds == 0) {
        seconds = last;
    } else if (last > seconds) {
        throw ContentError(WrittenAt(),
                           Format("the clip has a key or event at {}, after its end at {}", last, seconds));
    }
    // This has to wait for the length. Keys without times can do without a written 'seconds' if
    // another track or an event has supplied one.
    for (Track& track : tracks) {
        if (seconds == 0 && track.IsSpread()) {
            throw ContentError(WrittenAt(),
                               "a clip whose keys have no times needs 'seconds'; a single vector is "
                               "written [[x, y]]");
        }
        track.Fit(seconds, ease);
    }
}

// After 5 seconds, a 2-second clip is at 1 if it loops and at 2 if not. At exactly 2 seconds a
// looping clip is already back at 0.
float MotionClip::TimeAfter(double playedSeconds) const {
    return static_cast<float>(loop && seconds > 0 ? std::fmod(playedSeconds, seconds)
                                                  : std::min<double>(playedSeconds, seconds));
}

std::vector<const ClipEvent*> MotionClip::EventsBetween(double from, double to) const {
    std::vector<const ClipEvent*> passed;
    // The pass before the last is needed because the window may begin before the wrap. From 0.9 to
    // 1.3 in a 1-second loop, an event at 0.95 is found in pass 0 and one at 0.2, as 1.2, in pass
    // 1. Without looping there is only pass 0.
    const double lastPass = loop && seconds > 0 ? std::floor(to / seconds) : 0;
    // A frame that spans many passes makes the calls of only the last two.
    for (double pass = std::max(lastPass - 1, 0.0); pass <= lastPass; ++pass) {
        for (const ClipEvent& event : events) {
            if (const double time = pass * seconds + event.time; from < time && time <= to) {
                passed.push_back(&event);
            }
        }
    }
    return passed;
}

void MotionClip::ValidateOn(SceneObject& root, ContentCheck& check) const {
    for (const Track& track : tracks) {
        track.Validate(root, check);
    }
    for (const ClipEvent& event : events) {
        event.Validate(root, check);
    }
}

} // namespace wenla
