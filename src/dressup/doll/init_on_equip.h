/// For the parts of an item that need to know that it has just been put on.
#pragma once

namespace wenla {

class IInitOnEquip {
public:
    virtual ~IInitOnEquip() = default;
    virtual void OnEquip() = 0;
};

} // namespace wenla
