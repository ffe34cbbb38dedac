#include "story/tutorial/tutorial_types.h"

#include "engine/types/type_registry.h"
#include "story/tutorial/skip_tutor_button.h"
#include "story/tutorial/tuto_part.h"
#include "story/tutorial/tuto_part_activator.h"

namespace wenla {

void RegisterTutorialTypes(TypeRegistry& types) {
    types.Add<TutoPart, TutoDoScript, TutoPartActivator, SkipTutorButton, TestTutorRunner>();
}

} // namespace wenla
