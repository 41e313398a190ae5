#pragma once
// The menu background's look: its shader (a full-screen pass over two cross-fading
// windows of a four-strip texture, with a vignette) and the texture itself, four
// stadium panoramas painted here (day, evening, night, overcast), one per strip.
#include <memory>

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

namespace ScrollyBackgroundArt {

constexpr const char* kShader = "UI/Menu Background";
constexpr const char* kFadingShader = "UI/Menu Background Faded";
constexpr int kTextureSize = 1024;

// Starts painting the panoramas on a thread of their own, so the title's first frame
// does not paint a million pixels; the boot calls it. The picture is the same either way.
void PaintAhead();
// The panoramas, painted once and shared (waiting for the painting PaintAhead started).
std::shared_ptr<engine::Texture2D> StripTexture();
// The opaque material, or the one for a fading canvas.
std::shared_ptr<engine::Material> MakeMaterial(bool fading);

}  // namespace ScrollyBackgroundArt
