#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/transform.h"

namespace engine {

namespace {
std::vector<Camera*>& LiveCameras() {  // in the order they were enabled
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::Current() { return LiveCameras().empty() ? nullptr : LiveCameras().front(); }

Matrix4x4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    const Matrix4x4 cameraToWorld = glm::translate(Matrix4x4(1.0f), transform.Position()) *
                                    glm::mat4_cast(transform.Rotation());
    return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(verticalFov), aspect, nearPlane, farPlane);
}

void Camera::OnShown() { LiveCameras().push_back(this); }

void Camera::OnHidden() { std::erase(LiveCameras(), this); }

}  // namespace engine
