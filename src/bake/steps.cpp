/*
 * Builds the ordered list of bake steps on the first call and hands out that same list by
 * reference afterwards.
 */
#include "bake/bake_step.h"
#include "bake/drawing/drawing_step.h"
#include "bake/sound/sound_steps.h"
#include "bake/text/text_steps.h"

namespace wenla {

const std::vector<std::unique_ptr<BakeStep>>& BakeSteps() {
    static const auto steps = [] {
        // Filled by `push_back` because an initializer list would have to copy its elements, and a
        // `unique_ptr` cannot be copied.
        std::vector<std::unique_ptr<BakeStep>> list;
        list.push_back(std::make_unique<DrawingStep>());
        list.push_back(std::make_unique<EffectsStep>());
        list.push_back(std::make_unique<MusicStep>());
        list.push_back(std::make_unique<FontStep>());
        list.push_back(std::make_unique<ResourceTextStep>());
        list.push_back(std::make_unique<TermsStep>());
        list.push_back(std::make_unique<SceneStep>());
        // Last, since it takes any YAML file.
        list.push_back(std::make_unique<LibraryStep>());
        return list;
    }();
    return steps;
}

} // namespace wenla
