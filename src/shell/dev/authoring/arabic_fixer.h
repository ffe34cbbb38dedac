/// Rewrites a table of texts so that the codes inside right-to-left cells stay in one piece.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class ArabicFixer final : public Component {
public:
    /// Files of the data folder, with cells separated by semicolons. They may be the same file.
    std::string tabletPath;
    std::string outPath;

    /// Throws when a file cannot be read or written.
    void RoundSpecSymbolsInTestTasks() const;

    static void Describe(TypeTable<ArabicFixer>& type);
};

} // namespace wenla
