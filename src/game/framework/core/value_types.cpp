/*
 * Converts matrices from the platform library's layout and formats colours as text.
 */
#include "game/framework/core/value_types.h"

#include <fmt/format.h>

namespace Tessarine::Core {

const Matrix4x4 Matrix4x4::Identity{};

Matrix4x4 Matrix4x4::From(const platform::Mat4& zMatrix) {
    Matrix4x4 result;
    float* elements = &result.M11;
    for (int row = 0; row < 4; ++row) {
        // With row 0 and column 3, zMatrix[3][0] goes to elements[3], which is M14.
        for (int column = 0; column < 4; ++column) elements[row * 4 + column] = zMatrix[column][row];
    }
    return result;
}

std::string Color::ToString() const { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a); }

}  // namespace Tessarine::Core
