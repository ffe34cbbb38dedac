/// Anything with one colour that can be changed or faded: sprites, lines, particles, interface graphics.
#pragma once

#include "engine/core/color.h"

namespace wenla {

class Tinted {
public:
    virtual ~Tinted() = default;

    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
};

} // namespace wenla
