/*
 * Draws random faces for a strip of images in two steps. SetFacesStart picks the second image's
 * face, and SetFacesMiddel then picks a different one for both ends. They belong in that order,
 * since only the second step compares the two, through middleFace_.
 */
#include "dressup/show/stage/scroll_enemy_faces_handler.h"

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

void ScrollEnemyFacesHandler::Describe(TypeTable<ScrollEnemyFacesHandler>& type) {
    type.Required("faces", &ScrollEnemyFacesHandler::faces)
        .Required("enemyFaces", &ScrollEnemyFacesHandler::enemyFaces)
        .State("middleFace", &ScrollEnemyFacesHandler::middleFace_)
        .State("downFace", &ScrollEnemyFacesHandler::downFace_)
        .Operation("SetFacesStart", &ScrollEnemyFacesHandler::SetFacesStart)
        .Operation("SetFacesMiddel", &ScrollEnemyFacesHandler::SetFacesMiddel);
}

void ScrollEnemyFacesHandler::Validate(ContentCheck& check) const {
    check.Expect(Count(faces) >= 3 && Count(enemyFaces) >= 2, "a roulette needs three images and two faces");
}

void ScrollEnemyFacesHandler::SetFacesStart() {
    // Index 0 is left out of the draw, so a single face would leave nothing to choose from.
    middleFace_ = Random::Int(1, Count(enemyFaces));
    faces.at(1)->sprite = enemyFaces.at(middleFace_);
}

void ScrollEnemyFacesHandler::SetFacesMiddel() {
    downFace_ = Random::Int(0, Count(enemyFaces));
    if (downFace_ == middleFace_) {
        // Stepping on by one, round the end, saves a second draw: with four faces, a clash at 3
        // gives 0 and a clash at 1 gives 2.
        downFace_ = (downFace_ + 1) % Count(enemyFaces);
    }
    faces.front()->sprite = faces.back()->sprite = enemyFaces.at(downFace_);
}

} // namespace wenla
