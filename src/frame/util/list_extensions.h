/// Small operations on lists and enumerations.
#pragma once

#include "engine/core/enums.h"
#include "engine/core/lists.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/text_tools.h"
#include "frame/scenes/scene_id.h"

#include <algorithm>
#include <array>

namespace wenla {

class ListExtensions {
public:
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return !list || list->empty();
    }

    template <class T>
    static bool IsOneOf(const T& value, const std::vector<T>& list) {
        return Contains(list, value);
    }
    template <class T, std::size_t N>
    static bool IsOneOf(const T& value, const std::array<T, N>& array) {
        return std::find(array.begin(), array.end(), value) != array.end();
    }

    template <class T>
    static T AddTo(T value, std::vector<T>& list) {
        list.push_back(value);
        return value;
    }

    /// An empty list gives an empty value, and draws nothing.
    template <class T>
    static T GetRandomItem(const std::vector<T>& list) {
        return list.empty() ? T() : list[Random::Int(0, Count(list))];
    }

    /// With a generator of its own, so that it does not disturb the game's draws.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int left = Count(list); left > 1; --left) {
            std::swap(list[PerRun<Shuffler>().random.Int(0, left)], list[left - 1]);
        }
    }

    template <NamedEnum TEnum>
    static std::vector<TEnum> GetValues() {
        return EnumValues<TEnum>();
    }

    /// From a member's name, or from any whole number.
    template <NamedEnum TEnum>
    static std::optional<TEnum> TryParse2(std::string_view text) {
        const std::optional<int> number = ParseInt(text);
        return number ? static_cast<TEnum>(*number) : ParseEnum<TEnum>(text);
    }

    static SceneId TryParse3(SceneId sceneId) { return sceneId; }

private:
    struct Shuffler {
        // Seeded from a copy: the order follows the run's seed, yet takes no draw from the game.
        RandomStream random{RandomStream(Random::Stream()).Bits()};
    };
};

} // namespace wenla
