/// Real ZIP files for tests, well-formed or hostile.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace wenla {

/// From names and contents. Stored, not deflated, so that a test can find the contents in it.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries);
/// Deflated, as the smallest archives are.
std::string DeflatedZip(const std::vector<std::pair<std::string, std::string>>& entries);
/// Bytes that deflating cannot make smaller, the same in every run.
std::string Noise(std::size_t bytes);

} // namespace wenla
