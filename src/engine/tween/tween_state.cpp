/*
 * Moves tweens to a given time and ends them. Seek turns the time into a pass and a progress,
 * ShowPass eases that, and the subclass's Show applies it: a value tween calls its step, a
 * sequence seeks its members. End sets its flag before running hooks, so a hook that ends the same
 * tween again changes nothing.
 */
#include "engine/tween/tween_state.h"

#include "engine/core/guard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wenla {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
/// So that sixty frames of a sixtieth make a second, however the sum rounds.
constexpr double kRounding = 1e-5;

} // namespace

bool TweenState::IsActive() const {
    return !ended_ && std::all_of(links.begin(), links.end(), [](const auto& link) { return bool(link); });
}

double TweenState::TotalSeconds() const {
    // The delay counts once, not for each pass: a delay of 1 and 3 passes of 2 seconds make 7.
    return passes == Tween::kForever ? kEndless : delay + static_cast<double>(PassSeconds()) * passes;
}

void TweenState::Seek(double seconds) {
    if (!IsActive()) {
        return Kill();
    }
    const double total = TotalSeconds();
    const bool atEnd = seconds >= total - kRounding;
    // Time without the delay, or -1 before the start. With a delay of 1 and one pass of 2 seconds,
    // 0.5 gives -1, 2 gives 1, and 3 snaps to exactly 2.
    const double time = atEnd ? total - delay : seconds < delay ? -1 : seconds - delay;
    const double before = std::exchange(shown_, time);
    // Without this, a finished member would run its completion hooks on every frame of its
    // sequence, and one that has not begun would rewind and read its start value too early.
    if (time == before) {
        return;
    }

    const bool shown = Guard(target.Get(), "a tween", [&] {
        if (time < 0) {
            pass_ = 0;
            return Rewind();
        }
        const double passesDone = PassSeconds() > 0 ? time / PassSeconds() : 0;
        // At the end the division gives one pass too many: 2 passes of 1 second end at 2, yet the
        // last pass is 1, shown at progress 1. The cap keeps the cast within int.
        const int pass = atEnd ? passes - 1 : static_cast<int>(std::min(passesDone, 1e9));
        if (const int left = std::exchange(pass_, pass); left < pass) {
            // The pass that is left behind gets to its end, and a sequence's last hooks with it.
            ShowPass(left, 1);
            // Puts a sequence's members back before their beginning, so that they and their hooks
            // play again. A yoyo instead runs back from where it stands.
            if (style == LoopStyle::Restart && IsActive()) {
                Rewind();
            }
        }
        ShowPass(pass, atEnd ? 1 : static_cast<float>(passesDone - pass));
    });

    if (!shown || !IsActive()) {
        Kill();
    } else if (atEnd && inSequence) {
        // A member does not end here, since its sequence may loop or run backwards over it again.
        Run(onComplete);
    } else if (atEnd) {
        End(true);
    }
}

void TweenState::Complete() {
    if (TotalSeconds() == kEndless) {
        return Kill();
    }
    Seek(TotalSeconds());
    // A member of a sequence outlasts its own end, and one that is showing its last step has yet to end.
    End(!inSequence);
}

void TweenState::ShowPass(int pass, float progress) {
    if (IsActive()) {
        // Flipped before easing, so the way back retraces the same curve: pass 1 at 0.25 shows
        // Eased(0.75).
        Show(Eased(ease, style == LoopStyle::Yoyo && pass % 2 == 1 ? 1 - progress : progress));
    }
}

void TweenState::End(bool completed) {
    if (std::exchange(ended_, true)) {
        return;
    }
    if (completed) {
        Run(onComplete);
    }
    // Comes before the kill hooks, so a sequence's members have ended by the time its own hooks
    // run.
    Release();
    Run(onKill);
}

// Takes a copy, since a member's completion hooks run before it has ended and may add to the same
// list.
void TweenState::Run(std::vector<Callback<>> hooks) const {
    for (const Callback<>& hook : hooks) {
        Guard(target.Get(), "a tween's hook", hook);
    }
}

void ValueTween::Show(float easedProgress) {
    // Runs at the first Show, which is after the delay. The step is then kept, so later passes
    // reuse the same start values.
    if (!step_ && begin_) {
        step_ = begin_();
    }
    if (step_) {
        step_(easedProgress);
    }
}

bool TweenState::Resizes(const Object& object) const {
    return scales && target == &object && IsActive() && TotalSeconds() != kEndless;
}

void SequenceTween::Add(std::shared_ptr<TweenState> tween, bool together) {
    tween->inSequence = true;
    if (tween->passes == Tween::kForever) {
        // An endless member would put the start of everything after it at infinity.
        tween->passes = 1;
    }
    members_.push_back({std::move(tween), together});
}

std::vector<double> SequenceTween::Timetable() const {
    std::vector<double> times;
    double end = 0;
    for (const Member& member : members_) {
        // For A of 1 second, With B of 2, Then C of 0.5, the times are 0, 0, 2 and last 2.5.
        times.push_back(member.together && !times.empty() ? times.back() : end);
        end = std::max(end, times.back() + member.tween->TotalSeconds());
    }
    times.push_back(end);
    return times;
}

void SequenceTween::Show(float easedProgress) {
    const std::vector<double> times = Timetable();
    // Fixed before the loop to match `times`: a hook may add members, which have no entry there
    // yet.
    const size_t count = members_.size();
    // Where two members share a value, the one nearest to the present has to write last.
    const bool backwards = easedProgress < std::exchange(progress_, easedProgress);
    for (size_t i = 0; i < count && IsActive(); ++i) {
        const size_t index = backwards ? count - 1 - i : i;
        // Each member gets the sequence's time less its own start, so one still to come gets a
        // negative time and stays unbegun.
        members_[index].tween->Seek(Clamp01(easedProgress) * times.back() - times[index]);
    }
}

void SequenceTween::Rewind() {
    progress_ = 0;
    // Last to first, so that where members share a value the earliest one's start value remains.
    for (size_t index = members_.size(); index-- > 0;) {
        members_[index].tween->Seek(-1);
    }
}

void SequenceTween::Release() {
    for (size_t index = 0; index < members_.size(); ++index) {
        members_[index].tween->Kill();
    }
}

bool SequenceTween::Resizes(const Object& object) const {
    // A member that has played its part has not ended, so it counts for as long as the sequence
    // runs.
    return IsActive() && TotalSeconds() != kEndless &&
           std::any_of(members_.begin(), members_.end(),
                       [&](const Member& member) { return member.tween->Resizes(object); });
}

} // namespace wenla
