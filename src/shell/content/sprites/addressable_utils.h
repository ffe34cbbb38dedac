/// A home for helpers of the catalogue's content; it holds none yet.
#pragma once

namespace wenla {

class AddressableUtils {
public:
    AddressableUtils() = default;
};

} // namespace wenla
