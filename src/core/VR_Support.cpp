/*
 * Hands the main camera's controller to the hub on waking, then copies the secondary camera's
 * culling mask and depth to the display camera and switches the inventory camera off.
 */
#include "core/VR_Support.h"

#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "debug/GUI_Debug.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"

void VR_Support::Awake() {
  engine::GameObject* cameraObject = engine::GameObject::Find("Camera_Main");
  Camera_Controller* controller = cameraObject ? cameraObject->GetComponent<Camera_Controller>() : nullptr;
  // Without a manager set in the scene, the hub takes the controller.
  if (manager)
    manager->cameraController = controller;
  else if (Manager* hub = Manager::FindHub())
    hub->cameraController = controller;
  // From here the hub replaces a manager set in the scene, even when FindHub() gives null, hence
  // the later test.
  manager = Manager::FindHub();
  if (!VRCamera) {
    engine::Debug::LogError("Missing VR Cams!");
    return;
  }
  if (!controller) return;
  if (controller->secondaryCam) {
    VRCamera->SetCullingMask(controller->secondaryCam->cullingMask());
    VRCamera->SetDepth(controller->secondaryCam->depth());
  }
  if (controller->inventoryCam) controller->inventoryCam->SetEnabled(false);
  if (manager && manager->guiDebug) manager->guiDebug->SetShadowPlaneState();
}
