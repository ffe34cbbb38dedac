/// The base of whatever signs its log lines with its name.
#pragma once

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace wenla {

class BaseLogScript : public Object {
public:
    virtual std::string ScriptName() const { return scriptName_; }
    virtual void SetScriptName(std::string name) { scriptName_ = std::move(name); }
    virtual void ScriptLog(std::string_view text) const { Log::Info("{} - {}", ScriptName(), text); }

private:
    std::string scriptName_;
};

} // namespace wenla
