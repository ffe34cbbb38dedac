/// The device's identifier where the system gives out none.
#pragma once

#include <string>

namespace wenla {

class DataFiles;

/// Random, made at the first launch and kept in the data folder, so it tells nothing about the machine.
std::string KeptDeviceId(DataFiles& files);

} // namespace wenla
