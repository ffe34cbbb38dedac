/*
 * Registers the map of a table's terms and reports a term that two files define.
 */
#include "engine/localization/term_table.h"

#include "engine/localization/localization.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {

void TermTable::Describe(TypeTable<TermTable>& type) {
    type.Field("terms", &TermTable::terms);
}

void TermTable::Validate(ContentCheck& check) const {
    for (const auto& [term, texts] : terms.Members()) {
        const Value* first = Localization::TextsOf(term);
        // The definition found may be this very one, so only one from another file counts as a
        // duplicate.
        if (first && first->WrittenAt().File() != texts.WrittenAt().File()) {
            check.FailAt(texts.WrittenAt(),
                         Format("the term '{}' is also defined at {}", term, first->WrittenAt()));
        }
    }
}

} // namespace wenla
