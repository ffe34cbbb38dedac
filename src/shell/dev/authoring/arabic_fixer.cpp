/*
 * Takes a table apart into lines, cells and slash-separated pieces, and puts it together again
 * with brackets around the pieces that hold a # or $. FixEach splits and joins at each level, and
 * is handed the function for the level below.
 */
#include "shell/dev/authoring/arabic_fixer.h"

#include "engine/core/text_tools.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/types/type_table.h"

#include <algorithm>

namespace wenla {

namespace {

bool MarksRightToLeft(char32_t character) {
    const bool isArabic = character >= 0x0600 && character <= 0x06FF;
    const bool isHebrew = character >= 0x05BE && character <= 0x05F4;
    // A cell with a bar counts as right-to-left even when its letters are Latin.
    return isArabic || isHebrew || character == '|';
}

std::string FixEach(std::string_view text, char separator, std::string (*fix)(const std::string&)) {
    std::vector<std::string> pieces = Split(text, separator);
    std::transform(pieces.begin(), pieces.end(), pieces.begin(), fix);
    return Join(pieces, std::string(1, separator));
}

std::string FixPiece(const std::string& piece) {
    // Inner spaces go too: "10 $" becomes "(10$)", while "10" stays as it is.
    return piece.find_first_of("#$") == std::string::npos ? piece : '(' + ReplaceAll(piece, " ", "") + ')';
}

std::string FixCell(const std::string& cell) {
    // The ranges are code points, so the bytes of the text cannot be compared with them directly.
    const std::u32string characters = ToCharacters(cell);
    return std::any_of(characters.begin(), characters.end(), MarksRightToLeft) ? FixEach(cell, '/', FixPiece)
                                                                               : cell;
}

std::string FixLine(const std::string& line) {
    return FixEach(line, ';', FixCell);
}

} // namespace

void ArabicFixer::Describe(TypeTable<ArabicFixer>& type) {
    type.Required("tabletPath", &ArabicFixer::tabletPath)
        .Required("outPath", &ArabicFixer::outPath)
        .Operation("RoundSpecSymbolsInTestTasks", &ArabicFixer::RoundSpecSymbolsInTestTasks);
}

void ArabicFixer::RoundSpecSymbolsInTestTasks() const {
    const std::optional<std::string> table = Device::Files().Read(tabletPath);
    if (!table) {
        throw std::runtime_error("cannot read " + tabletPath);
    }
    // Without the replacement, a carriage return would stay in the last cell of each line and
    // could end up inside its brackets.
    if (!Device::Files().Write(outPath, FixEach(ReplaceAll(*table, "\r\n", "\n"), '\n', FixLine))) {
        throw std::runtime_error("cannot write " + outPath);
    }
}

} // namespace wenla
