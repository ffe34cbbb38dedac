/// The map's button that leads to the model show, once the story has opened it.
#pragma once

#include "story/map/travel_btn.h"

namespace wenla {

class ModelShowBtn final : public TravelBtn {
public:
    void Travel() override;
    /// While a wardrobe pack is missing it offers the download instead, since the rival may wear anything.
    void GoToModelShow() const;

private:
    void OnStart() override;
};

} // namespace wenla
