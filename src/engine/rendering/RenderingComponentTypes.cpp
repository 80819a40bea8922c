/*
 * Registers the rendering components with the shared ComponentRegistry, pairing each type with a
 * name and the fields listed for it with theirs. A chained Field call ties a text key to a member
 * pointer, and a CustomField supplies its own functions to read and write JSON. Members left out
 * of a chain are not reachable through the fields registered here.
 */
#include "engine/rendering/RenderingComponentTypes.h"

#include "engine/rendering/CameraEffects.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/rendering/ReflectionProbe.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SoftShadowLight.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderingComponentTypes() {
  auto& registry = ComponentRegistry::Instance();
  // The key strings are separate from the C++ names: renaming a member leaves its key alone, while
  // editing a string changes what data has to use.
  registry.Register<Light>("Light")
      .Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("bounceIntensity", &Light::bounceIntensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle)
      .Field("innerSpotAngle", &Light::innerSpotAngle)
      .Field("shadows", &Light::shadows)
      .Field("shadowStrength", &Light::shadowStrength)
      .Field("shadowBias", &Light::shadowBias)
      .Field("shadowNormalBias", &Light::shadowNormalBias)
      .Field("shadowNearPlane", &Light::shadowNearPlane)
      .Field("cookie", &Light::cookie)
      .Field("cookieSize", &Light::cookieSize)
      .Field("cullingMask", &Light::cullingMask)
      .Field("renderMode", &Light::renderMode)
      .Field("useColorTemperature", &Light::useColorTemperature)
      .Field("colorTemperature", &Light::colorTemperature);
  // Only the settings are listed. The render counter is private state and starts at 0 in each new
  // probe.
  registry.Register<ReflectionProbe>("ReflectionProbe")
      .Field("mode", &ReflectionProbe::mode)
      .Field("refreshMode", &ReflectionProbe::refreshMode)
      .Field("timeSlicingMode", &ReflectionProbe::timeSlicingMode)
      .Field("boxProjection", &ReflectionProbe::boxProjection)
      .Field("importance", &ReflectionProbe::importance)
      .Field("resolution", &ReflectionProbe::resolution)
      .Field("intensity", &ReflectionProbe::intensity)
      .Field("blendDistance", &ReflectionProbe::blendDistance)
      .Field("size", &ReflectionProbe::size)
      .Field("center", &ReflectionProbe::center)
      .Field("nearClipPlane", &ReflectionProbe::nearClipPlane)
      .Field("farClipPlane", &ReflectionProbe::farClipPlane)
      .Field("cullingMask", &ReflectionProbe::cullingMask)
      .Field("backgroundColor", &ReflectionProbe::backgroundColor)
      .Field("customBakedTexture", &ReflectionProbe::customBakedTexture)
      .Field("bakedTexture", &ReflectionProbe::bakedTexture);
  // Registered by name alone, so its sharedMesh has to be set by other means.
  registry.Register<MeshFilter>("MeshFilter");
  // These three members are declared in Renderer, so their pointers have a Renderer member type.
  // Naming the field type lets them convert to MeshRenderer members instead of being deduced. The
  // colour is written as drawnColor(), so when the block has no "_Color" the value comes from the
  // first material, or is white.
  registry.Register<MeshRenderer>("MeshRenderer")
      .Field<ShadowCastingMode>("shadowCastingMode", &MeshRenderer::shadowCastingMode)
      .Field<bool>("receiveShadows", &MeshRenderer::receiveShadows)
      .Field<int>("sortingOrder", &MeshRenderer::sortingOrder)
      // The colour it is drawn in: "_Color" of its own property block.
      .CustomField(
          "color", "a colour",
          [](MeshRenderer& r, const Json::Value& j) {
            Color color;
            // A value that is not a colour is refused before the renderer is touched.
            if (!Json::Read(j, color)) return false;
            MaterialPropertyBlock block;
            // SetPropertyBlock replaces the whole block, so the present one is fetched first to
            // keep its other properties. The colour goes into the block and not the material,
            // which other renderers may share.
            r.GetPropertyBlock(block);
            block.SetColor("_Color", color);
            r.SetPropertyBlock(block);
            return true;
          },
          [](const MeshRenderer& r, Json::Value& j) { Json::Write(j, r.drawnColor()); });
  // The first two fields come from Renderer and name their type as above; updateWhenOffscreen
  // belongs to this class and needs no help. The mesh and blend shape weights are not among the
  // fields.
  registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer")
      .Field<ShadowCastingMode>("shadowCastingMode", &SkinnedMeshRenderer::shadowCastingMode)
      .Field<bool>("receiveShadows", &SkinnedMeshRenderer::receiveShadows)
      .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
  // Has no fields here, so data can name the component but set nothing on it through this table.
  registry.Register<CameraPostProcessing>("CameraPostProcessing");
  registry.Register<VideoTapeEffect>("VideoTapeEffect").Field("intensity", &VideoTapeEffect::intensity);
  registry.Register<AmbientOcclusionEffect>("AmbientOcclusionEffect")
      .Field("intensity", &AmbientOcclusionEffect::intensity)
      .Field("radius", &AmbientOcclusionEffect::radius);
  registry.Register<VolumetricLightCamera>("VolumetricLightCamera")
      .Field("resolution", &VolumetricLightCamera::resolution)
      .Field("sampleCount", &VolumetricLightCamera::sampleCount)
      .Field("directionalSampleCount", &VolumetricLightCamera::directionalSampleCount);
  registry.Register<VolumetricLightImageEffect>("VolumetricLightImageEffect");
  registry.Register<SoftShadowLight>("SoftShadowLight")
      .Field("isGlobal", &SoftShadowLight::isGlobal)
      .Field("blockerSampleCount", &SoftShadowLight::blockerSampleCount)
      .Field("filterSampleCount", &SoftShadowLight::filterSampleCount)
      .Field("contactHardening", &SoftShadowLight::contactHardening);
}

}  // namespace engine
