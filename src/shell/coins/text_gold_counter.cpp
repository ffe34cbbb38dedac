/*
 * Keeps one label in step with the coin balance. Initialising registers it with the counter and
 * settles it on the present balance; after that AddCoins runs a routine that counts to each new
 * value. The settled value changes in Settle alone, so a count that is cut short by another starts
 * again from the last settled value, not from the number on screen.
 */
#include "shell/coins/text_gold_counter.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/tween/ease.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/coins/gold_counter.h"
#include "shell/sound/sound_manager.h"
#include "shell/util/scene_routine_host.h"

namespace wenla {

void TextGoldCounter::Describe(TypeTable<TextGoldCounter>& type) {
    type.Required("mytext", &TextGoldCounter::mytext)
        .Required("ghostText", &TextGoldCounter::ghostText)
        .Operation("SetCount", &TextGoldCounter::SetCount);
}

void TextGoldCounter::OnWake() {
    if (!isInit_) {
        InitTextCounter();
    }
}

void TextGoldCounter::InitTextCounter() {
    if (!mytext) {
        Log::Error("GoldTextisNull");
        return;
    }
    GoldCounter& counter = GoldCounter::Inst();
    counter.Register(*this);
    Settle(counter.CoinsCount());
    isInit_ = true;
}

void TextGoldCounter::AddCoins(int count, float timer) {
    // Two routines at once would write to the same text by turns.
    cor_.Stop();
    const int difference = count - lastCount_;
    // From 1000 to 1250 this reads "+250", and from 1000 to 900 "-100", whose sign comes with the
    // number.
    ghostText->SetText(Format("{}{}", difference > 0 ? "+" : "", difference));
    ghostText->Owner().SetActive(true);
    cor_ = SceneRoutineHost::Current().StartRoutine(AddCoinsCor(count, timer));
}

void TextGoldCounter::SetCount(const std::string& txt) {
    mytext->SetText(txt);
}

bool TextGoldCounter::Shows(int count) const {
    return ParseInt(mytext->Text()).value_or(count) == count;
}

Routine TextGoldCounter::AddCoinsCor(int count, float time) {
    if (Owner().IsActiveInWorld() && SoundManager::Instance) {
        SoundManager::Instance->PlayAudioClip(SoundManager::SharedSounds::money_1,
                                              SoundManager::AudioType::Source);
    }
    const int start = lastCount_;
    for (float elapsed = 0; elapsed <= time;) {
        elapsed += Time::Delta();
        const double share = Eased(Ease::OutQuart, elapsed / time);
        // Fast at first, slow at the end: halfway from 1000 to 1250 the share is 0.9375, and
        // 1234.375 is cut to 1234.
        SetCount(std::to_string(static_cast<int>(start + share * (static_cast<double>(count) - start))));
        co_await NextFrame();
        // The routine runs on the scene's host, so the label may have been destroyed during the
        // wait.
        if (!IsAlive()) {
            co_return;
        }
    }
    Settle(count);
}

void TextGoldCounter::Settle(int count) {
    lastCount_ = count;
    SetCount(std::to_string(count));
    ghostText->Owner().SetActive(false);
}

} // namespace wenla
