/*
 * Looks a term's text up at each call, and rejects an unknown key while content is read.
 */
#include "engine/localization/term.h"

#include "engine/core/format.h"
#include "engine/core/text_tools.h"
#include "engine/localization/localization.h"

namespace wenla {

std::string Term::Text() const {
    return Localization::Translate(key);
}

void Codec<Term>::Read(const Value& value, Term& target, ReadContext& context) {
    target.key = value.IsNull() ? "" : value.AsText();
    // An empty key passes, as null is read as one.
    if (target && !context.IsLenient() && !Localization::Has(target.key)) {
        value.Fail(
            Format("unknown term '{}'{}", target.key, Suggestion(target.key, Localization::AllTerms())));
    }
}

} // namespace wenla
