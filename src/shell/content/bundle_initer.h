/// Downloads everything under one label when its scene starts, and logs the progress.
#pragma once

#include "engine/scene/component.h"

namespace wenla::DynamicLoad {

class BundleIniter final : public Component {
public:
    std::string label;
    bool clearCashOnStart = false;

    static void Describe(TypeTable<BundleIniter>& type);

private:
    void OnStart() override { StartRoutine(Download()); }
    Routine Download();
};

} // namespace wenla::DynamicLoad
