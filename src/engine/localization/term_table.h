/// The texts of one `*.terms.yaml` file, in every language. The baker sees that none is left untranslated.
#pragma once

#include "engine/assets/asset.h"
#include "engine/core/value.h"

namespace wenla {

class TermTable final : public Asset {
public:
    /// All tables have addresses in this folder.
    static constexpr std::string_view kFolder = "Terms";

    /// Maps each term to a map from language code to text.
    Value terms = Value::Map();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<TermTable>& type);
};

} // namespace wenla
