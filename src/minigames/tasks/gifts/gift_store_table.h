/// The table on which the present is wrapped: each tool that it accepts begins the store's next stage.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class GameItemOnScroll;
class UiText;
struct GraphicsForScene;

/// Its own place is in drawing pixels.
class GiftStoreTable final : public Component {
public:
    /// Its animator has the triggers "Show" and "Hide".
    Ref<SceneObject> PanelChoose;
    /// An inactive button, copied for each choice. The last image on or below it shows the choice.
    Ref<SceneObject> itemFromPanelChoose;
    /// The pictures go below it, and it rises at the end.
    Ref<SceneObject> tableTransform;
    Ref<SceneObject> particleWin;
    /// Shows the counter. May be none.
    Ref<UiText> testText;
    /// The pictures on the table. All but the box go when that is closed.
    std::vector<Ref<SceneObject>> boxElements;
    /// Tools on a page of the tray.
    int countItemOnOneWindow = 1;

    /// How many stages are behind it.
    int nowNeedItemNumber = 0;

    /// The tool that was accepted last may come again. The wallet is ignored.
    void AddItemOnTable(GameItemOnScroll& tool);
    void AddNeedNumber();
    void CreateElement(const GraphicsForScene& graphic);
    void ClearButtons();
    /// Takes away the pictures that need one of the slots which `item` needs.
    void CheckSlots(const SceneObject& item);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<GiftStoreTable>& type);

private:
    bool Accept(const GameItemOnScroll& tool);
    void Use(const GameItemOnScroll& tool);
    void AddButton(const GraphicsForScene& graphic);
    void ShowPanel();
    void CloseBox();
    Routine ShowResult();

    std::vector<Ref<SceneObject>> buttons_;
    TaskHandle panelHiding_;
    bool resultShown_ = false;
};

} // namespace wenla
