/// The list of a salon's stage ids that its author chooses from; the game compares only the ids themselves.
#pragma once

#include "engine/assets/asset.h"

namespace wenla {

class SequenceSettings final : public Asset {
public:
    struct SequenceData {
        std::string name;
        std::string ID;

        static void Describe(TypeTable<SequenceData>& type);
    };

    std::vector<SequenceData> sequenceDatas;
    int lastId = 0;

    /// The rows' names, in order.
    std::vector<std::string> GetOptions() const;
    const std::vector<SequenceData>& GetData() const { return sequenceDatas; }

    static void Describe(TypeTable<SequenceSettings>& type);
};

} // namespace wenla
