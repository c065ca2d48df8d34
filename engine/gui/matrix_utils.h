#pragma once
// MatrixUtils: translation-and-scale transforms of the GUI plane as 4 x 4 matrices.

#include "engine/core/math.h"

namespace engine {

class MatrixUtils {
public:
    static Matrix4x4 Create(float posX, float posY, float scaleX, float scaleY) {
        Matrix4x4 m(1.0f);
        m[0][0] = scaleX;
        m[1][1] = scaleY;
        m[3] = Vector4(posX, posY, 0, 1);
        return m;
    }
    static Vector3 GetPosition(const Matrix4x4& m) { return Vector3(m[3]); }
    static Matrix4x4 SetPosition(Matrix4x4 m, Vector3 value) {
        m[3] = Vector4(value, 1);
        return m;
    }
    // The diagonal, signs kept: these matrices never hold a rotation.
    static Vector3 GetScale(const Matrix4x4& m) { return {m[0][0], m[1][1], m[2][2]}; }
    static Matrix4x4 SetScale(Matrix4x4 m, Vector3 value) {
        m[0][0] = value.x;
        m[1][1] = value.y;
        m[2][2] = value.z;
        return m;
    }
};

}  // namespace engine
