/*
 * Supplies the current camera and the two matrices that take world points to eye space and then to
 * clip space.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"

namespace engine {

Camera* Camera::Current() { return Live().empty() ? nullptr : Live().front(); }

Matrix4x4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    const Matrix4x4 cameraToWorld = glm::translate(Matrix4x4(1.0f), transform.Position()) *
                                    glm::mat4_cast(transform.Rotation());
    // The flip is applied last, in eye space: a point 5 ahead of the camera goes from z = 5 to z =
    // -5.
    return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(verticalFov), aspect, nearPlane, farPlane);
}

}  // namespace engine
