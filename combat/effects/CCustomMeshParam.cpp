/*
 * Keeps the stored colour and any existing material's colour in step.
 */
#include "combat/effects/CCustomMeshParam.h"

namespace zt {

void CCustomMeshParam::ChangeColor(const engine::Color& newColor) {
    color = newColor;
    if (material) material->SetColor(ColorProperty, newColor);
}

}  // namespace zt
