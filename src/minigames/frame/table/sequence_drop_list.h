/// The id that ties a stage to its tools, tasks and close-ups.
#pragma once

#include "engine/core/ref.h"
#include "engine/types/describe.h"
#include "minigames/frame/table/sequence_settings.h"
#include "shell/util/string_drop_list.h"

#include <string>
#include <vector>

namespace wenla {

class MiniGamesWithTable;
class ReadContext;
class Value;
enum class WriteStyle;

/// Content writes the id alone: `sequence: wash`.
struct SequenceDropList : StringDropList {
    std::string id;
    /// For authoring tools, which fill them as they list the variants; the game never reads them.
    mutable Ref<SequenceSettings> settings;
    mutable Ref<MiniGamesWithTable> currentMiniGame;

    /// Whether the table is at this stage now.
    bool IsCurrent() const;
    /// The names of the salon's stage ids, or "Empty" when its table has none.
    std::vector<std::string> GetVariants() const override;
    /// The rows behind those names; none without settings.
    std::vector<SequenceSettings::SequenceData> GetDataVariants() const;
};

template <class T>
struct Codec;
template <>
struct Codec<SequenceDropList> {
    static void Read(const Value& value, SequenceDropList& target, ReadContext& context);
    static Value Write(const SequenceDropList& source, WriteStyle style);
};

/// Anything that belongs to one stage. The baker checks that its salon has that stage.
class ISequenceCorresponding {
public:
    virtual ~ISequenceCorresponding() = default;
    virtual const std::string& SequenceID() const = 0;
    virtual void SetSequenceID(const std::string& id) = 0;
    /// An author's number for it; nothing reads it.
    int SequenceNumber() const { return sequenceNumber_; }
    void SetSequenceNumber(int number) { sequenceNumber_ = number; }

    bool IsOfCurrentStage() const;

private:
    int sequenceNumber_ = 0;
};

} // namespace wenla
