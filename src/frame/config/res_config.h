/// A built-in list of resource names.
#pragma once

#include <string>
#include <vector>

namespace wenla {

class IResConfig {
public:
    virtual ~IResConfig() = default;

    virtual const std::vector<std::string>& Cfg() const = 0;
    virtual void Load() = 0;
};

class ResConfig final : public IResConfig {
public:
    const std::vector<std::string>& Cfg() const override { return cfg_; }
    /// From the resource "resConfig"; empty when that is missing or malformed.
    void Load() override;

private:
    std::vector<std::string> cfg_;
};

} // namespace wenla
